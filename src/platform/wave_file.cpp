#include "platform/wave_file.h"

#include "platform/outside_file.h"

namespace kst {

namespace {

// More than any sound effect needs: about three minutes of CD-quality stereo.
constexpr uint64_t kLongestFileBytes = 32 << 20;

constexpr uint16_t kFormatPcm = 1;
// The extensible header: the real format is the first two bytes of its sub-format.
constexpr uint16_t kFormatExtensible = 0xFFFE;

uint32_t le(std::string_view b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | uint8_t(b[at + i]);
    return v;
}

} // namespace

int WaveSound::durationMs() const {
    return int(uint64_t(samples.size() / frameBytes()) * 1000 / sampleRate);
}

std::optional<WaveSound> fnParseWave(std::string_view b) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return {};
    WaveSound w;
    for (size_t at = 12; at + 8 <= b.size();) {
        const std::string_view id = b.substr(at, 4);
        const uint32_t len = le(b, at + 4, 4);
        const size_t body = at + 8;
        if (id == "fmt ") {
            if (len < 16 || body + 16 > b.size()) return {};
            uint16_t format = le(b, body, 2);
            if (format == kFormatExtensible && len >= 40 && body + 26 <= b.size())
                format = le(b, body + 24, 2);
            w.channels = int(le(b, body + 2, 2));
            w.sampleRate = le(b, body + 4, 4);
            w.bitsPerSample = int(le(b, body + 14, 2));
            const bool playable = format == kFormatPcm && (w.channels == 1 || w.channels == 2) &&
                                  (w.bitsPerSample == 8 || w.bitsPerSample == 16) &&
                                  w.sampleRate >= 1000 && w.sampleRate <= 384000 &&
                                  le(b, body + 12, 2) == uint32_t(w.frameBytes());
            if (!playable) return {};
        } else if (id == "data") {
            if (w.channels == 0) return {}; // data before its format
            const size_t bytes = std::min<size_t>(len, b.size() - body);
            w.samples = b.substr(body, bytes - bytes % w.frameBytes());
            return w;
        }
        at = body + len + (len & 1);
    }
    return {};
}

std::optional<WaveSound> fnReadWave(const std::string& path) {
    auto bytes = fnReadOutsideFile(path, kLongestFileBytes);
    if (!bytes || bytes->empty()) return {};
    return fnParseWave(*bytes);
}

int fnWaveDurationMs(const std::string& path) {
    const auto w = fnReadWave(path);
    return w ? w->durationMs() : -1;
}

} // namespace kst
