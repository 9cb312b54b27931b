// The sounds of "SOUNDS": short 16-bit mono PCM waves synthesized here, one per event.
#include <QFile>
#include <QString>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "generators.h"
#include "paint_kit.h"

namespace assetgen {

namespace {

constexpr int kRate = 22050;
using Wave = std::vector<double>;

Wave silence(double seconds) {
    return Wave(size_t(seconds * kRate), 0.0);
}

void addAt(Wave& w, const Wave& part, double at, double gain = 1.0) {
    size_t start = size_t(at * kRate);
    if (w.size() < start + part.size()) w.resize(start + part.size(), 0.0);
    for (size_t i = 0; i < part.size(); ++i)
        w[start + i] += gain * part[i];
}

// A resonant band-pass filter (a two-pole biquad).
class BandPass {
  public:
    BandPass(double freq, double q) {
        double w0 = 2 * M_PI * freq / kRate, alpha = std::sin(w0) / (2 * q);
        double a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w0) / a0;
        a2 = (1 - alpha) / a0;
    }
    double operator()(double x) {
        double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }

  private:
    double b0, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// The crack of a card landing: filtered noise that dies in milliseconds, over a soft thump.
Wave snap(Rng& rng, double bright, double decayMs, double thump = 0.5) {
    Wave w = silence(decayMs * 6 / 1000 + 0.02);
    BandPass bp(bright, 1.4);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate;
        double env = std::exp(-t * 1000 / decayMs);
        double noise = rng.range(-1, 1);
        w[i] = 2.5 * bp(noise) * env + thump * std::sin(2 * M_PI * 140 * t) * std::exp(-t * 60);
    }
    return w;
}

// Paper sliding on cloth: noise swelling and fading, its colour gliding between two pitches.
Wave swish(Rng& rng, double seconds, double from, double to, double gain = 1.0) {
    Wave w = silence(seconds);
    double lp = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / w.size();
        double cutoff = from + (to - from) * t;
        double a = std::exp(-2 * M_PI * cutoff / kRate);
        lp = (1 - a) * rng.range(-1, 1) + a * lp;
        double env = std::sin(M_PI * t);
        w[i] = gain * 3 * lp * env * env;
    }
    return w;
}

// A bell-like tone: a few inharmonic partials with their own decays.
Wave bell(double freq, double seconds, double gain = 0.5) {
    Wave w = silence(seconds);
    const double partials[4][3] = {{1, 1, 3}, {2.0, 0.45, 5}, {3.01, 0.25, 8}, {4.2, 0.12, 11}};
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate, v = 0;
        for (auto& p : partials)
            v += p[1] * std::sin(2 * M_PI * freq * p[0] * t) * std::exp(-t * p[2]);
        double attack = std::min(1.0, t * 400);
        w[i] = gain * v * attack;
    }
    return w;
}

// A brass-like note: a few harmonics, a quick swell and a vibrato.
Wave brass(double freq, double seconds, double gain = 0.35) {
    Wave w = silence(seconds);
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / kRate;
        double vib = 1 + 0.004 * std::sin(2 * M_PI * 5.5 * t) * std::min(1.0, t * 4);
        double v = 0;
        for (int h = 1; h <= 6; ++h)
            v += std::sin(2 * M_PI * freq * h * vib * t) / (h * 0.9);
        double env = std::min(1.0, t * 30) * std::min(1.0, (seconds - t) * 12);
        w[i] = gain * v * env * 0.5;
    }
    return w;
}

// A short pitched blip gliding from one pitch to another.
Wave blip(double from, double to, double seconds, double gain = 0.4) {
    Wave w = silence(seconds);
    double phase = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        double t = double(i) / w.size();
        phase += 2 * M_PI * (from + (to - from) * t) / kRate;
        double env = std::sin(M_PI * t);
        w[i] = gain * (std::sin(phase) + 0.3 * std::sin(2 * phase)) * env;
    }
    return w;
}

double note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// A loop that joins without a click: the riffles sit inside it and its ends are silent.
Wave riffleLoop(Rng& rng, double seconds, int clicks) {
    Wave w = silence(seconds);
    for (int i = 0; i < clicks; ++i) {
        double at = (i + 0.5) * seconds / clicks + rng.range(-0.01, 0.01);
        Wave s = snap(rng, rng.range(2200, 3800), rng.range(4, 7), 0.15);
        addAt(w, s, at - 0.005, rng.range(0.35, 0.6));
    }
    // Anything that rang past the end comes round to the start, so the loop stays continuous.
    size_t n = size_t(seconds * kRate);
    for (size_t i = n; i < w.size(); ++i)
        w[i - n] += w[i];
    w.resize(n);
    return w;
}

void normalise(Wave& w, double peak) {
    double m = 1e-9;
    for (double v : w)
        m = std::max(m, std::abs(v));
    for (double& v : w)
        v *= peak / m;
}

bool writeWav(const QString& path, Wave w, double peak, bool fadeEnds = true) {
    normalise(w, peak);
    if (fadeEnds) {
        size_t fade = std::min(w.size() / 2, size_t(kRate / 500));
        for (size_t i = 0; i < fade; ++i) {
            double g = double(i) / fade;
            w[i] *= g;
            w[w.size() - 1 - i] *= g;
        }
    }
    QByteArray data;
    auto put16 = [&](int16_t v) { data.append(char(v & 0xff)).append(char((v >> 8) & 0xff)); };
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            data.append(char((v >> (8 * i)) & 0xff));
    };
    const uint32_t bytes = uint32_t(w.size() * 2);
    data.append("RIFF");
    put32(36 + bytes);
    data.append("WAVEfmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(kRate);
    put32(kRate * 2);
    put16(2);
    put16(16);
    data.append("data");
    put32(bytes);
    for (double v : w)
        put16(int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767)));
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

} // namespace

void makeSounds(const QString& dir) {
    Rng rng(2000);
    auto out = [&](const char* name, const Wave& w, double peak = 0.8, bool fade = true) {
        writeWav(dir + "/" + name, w, peak, fade);
    };

    // Cards landing and lifting.
    out("Foundation.wav", snap(rng, 3000, 9, 0.6), 0.8);
    {
        Wave w = snap(rng, 4200, 7, 0.3);
        addAt(w, bell(note(19), 0.12, 0.15), 0.01);
        out("Autoplay.wav", w, 0.7);
    }
    {
        Wave w = swish(rng, 0.07, 1500, 3500, 0.5);
        addAt(w, snap(rng, 2500, 8, 0.5), 0.05);
        out("Tableau.wav", w, 0.75);
    }
    out("Stock.wav", snap(rng, 3600, 6, 0.25), 0.7);
    out(
        "Face_up.wav",
        [&] {
            Wave w = swish(rng, 0.05, 2000, 5000, 0.6);
            addAt(w, snap(rng, 4000, 5, 0.1), 0.035);
            return w;
        }(),
        0.65);
    out("card_up.wav", swish(rng, 0.08, 1200, 4000, 1.0), 0.5);
    out(
        "card_down.wav",
        [&] {
            Wave w = snap(rng, 1800, 12, 0.9);
            return w;
        }(),
        0.6);

    // Shuffling and redealing loop while cards fly, so they must join without a click.
    out("Shuffle.wav", riffleLoop(rng, 0.6, 14), 0.7, false);
    {
        Wave w = silence(0.5);
        for (size_t i = 0; i < w.size(); ++i) {
            double t = double(i) / w.size();
            // Two swells per loop, each whole inside it.
            double env = std::pow(std::sin(2 * M_PI * t), 2);
            w[i] = rng.range(-1, 1) * env;
        }
        BandPass bp(2500, 0.7);
        for (double& v : w)
            v = bp(v);
        out("Redeal.wav", w, 0.45, false);
    }

    // Game events.
    {
        Wave w = riffleLoop(rng, 0.45, 10);
        addAt(w, bell(note(3), 0.35, 0.3), 0.35);
        addAt(w, bell(note(7), 0.35, 0.3), 0.42);
        out("New.wav", w, 0.7);
    }
    {
        Wave w = swish(rng, 0.35, 800, 5000, 0.8);
        addAt(w, bell(note(10), 0.3, 0.4), 0.3);
        out("Restart.wav", w, 0.7);
    }
    out("Undo.wav", blip(880, 520, 0.12), 0.5);
    out("Redo.wav", blip(520, 880, 0.12), 0.5);
    {
        Wave w = bell(note(12), 0.3, 0.4);
        addAt(w, bell(note(19), 0.35, 0.4), 0.08);
        out("Pairing.wav", w, 0.6);
    }
    {
        Wave w = silence(0.05);
        for (int i = 0; i < 3; ++i)
            addAt(w, snap(rng, 3800, 4, 0.1), 0.06 * i);
        out("Reorder.wav", w, 0.6);
    }
    {
        // A swirl: a swish that falls in pitch as it turns.
        Wave w = swish(rng, 0.35, 5000, 600, 0.9);
        addAt(w, blip(900, 300, 0.3, 0.2), 0.02);
        out("Eddy.wav", w, 0.6);
    }

    // Fanfares and chimes.
    {
        // A short brass fanfare: G C E G (held), then the C chord.
        Wave w = silence(0.1);
        const int tune[5] = {-2, 3, 7, 10, 15};
        const double starts[5] = {0.0, 0.16, 0.32, 0.48, 0.72};
        const double lengths[5] = {0.15, 0.15, 0.15, 0.22, 0.9};
        for (int i = 0; i < 5; ++i)
            addAt(w, brass(note(tune[i]), lengths[i]), starts[i]);
        addAt(w, brass(note(7), 0.9, 0.25), 0.72);
        addAt(w, brass(note(3), 0.9, 0.25), 0.72);
        out("Won.wav", w, 0.8);
    }
    {
        Wave w = silence(0.1);
        const int tune[4] = {3, 7, 10, 15};
        for (int i = 0; i < 4; ++i)
            addAt(w, bell(note(tune[i]), 0.6, 0.4), 0.12 * i);
        out("Scores.wav", w, 0.7);
    }
    {
        Wave w = bell(note(10), 0.6, 0.4);
        addAt(w, bell(note(15), 0.6, 0.3), 0.1);
        out("Hi-Scor.wav", w, 0.6);
    }
    {
        Wave w = silence(0.1);
        const int chord[3] = {-9, -5, -2};
        for (int i = 0; i < 3; ++i)
            addAt(w, bell(note(chord[i]), 1.0, 0.3), 0.0);
        addAt(w, bell(note(3), 0.8, 0.25), 0.2);
        out("About.wav", w, 0.6);
    }
    {
        // The opening chime: a rising arpeggio over a shuffle.
        Wave w = riffleLoop(rng, 0.5, 12);
        const int tune[4] = {-9, -5, -2, 3};
        for (int i = 0; i < 4; ++i)
            addAt(w, bell(note(tune[i]), 0.9, 0.45), 0.3 + 0.11 * i);
        out("Splash.wav", w, 0.75);
    }
}

} // namespace assetgen
