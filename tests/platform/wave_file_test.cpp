#include <gtest/gtest.h>

#include <filesystem>

#include "platform/wave_file.h"

using namespace kst;

namespace {

std::string le(uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i)
        s += char(v >> (8 * i) & 0xFF);
    return s;
}

std::string chunk(std::string_view id, std::string_view body, uint32_t statedLength) {
    return std::string(id) + le(statedLength, 4) + std::string(body);
}
std::string chunk(std::string_view id, std::string_view body) {
    return chunk(id, body, uint32_t(body.size())) + std::string(body.size() % 2, '\0');
}

// A format chunk; a sub-format given makes it the extensible kind.
std::string format(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits,
                   int subFormat = -1) {
    const uint16_t align = uint16_t(channels * bits / 8);
    std::string body = le(subFormat < 0 ? tag : 0xFFFE, 2) + le(channels, 2) + le(rate, 4) +
                       le(rate * align, 4) + le(align, 2) + le(bits, 2);
    if (subFormat >= 0)
        body +=
            le(22, 2) + le(bits, 2) + le(0, 4) + le(uint32_t(subFormat), 2) + std::string(14, 'g');
    return chunk("fmt ", body);
}

std::string riff(const std::string& chunks) {
    return "RIFF" + le(uint32_t(chunks.size() + 4), 4) + "WAVE" + chunks;
}

} // namespace

TEST(WaveFile, ReadsPcmOfEitherWidthAndRefusesEveryOtherFormat) {
    const std::string samples(8820, '\x10');
    struct Case {
        const char* what;
        std::string bytes;
        int bits, channels, durationMs; // bits 0: refused
        size_t sampleBytes = 0;
    };
    const Case cases[] = {
        {"PCM 16 stereo 44100", riff(format(1, 2, 44100, 16) + chunk("data", samples)), 16, 2, 50,
         8820},
        {"PCM 8 mono 11025", riff(format(1, 1, 11025, 8) + chunk("data", samples)), 8, 1, 800,
         8820},
        {"PCM 16 mono 22050 after an odd-length chunk",
         riff(chunk("LIST", "abc") + format(1, 1, 22050, 16) + chunk("data", samples)), 16, 1, 200,
         8820},
        {"extensible PCM", riff(format(0, 2, 48000, 16, 1) + chunk("data", samples)), 16, 2, 45,
         8820},
        // the chunk claims more than the file holds: the whole frames that are there play
        {"truncated data",
         riff(format(1, 2, 22050, 16) + chunk("data", samples.substr(0, 4411), 88200)), 16, 2, 49,
         4408},
        {"float", riff(format(3, 1, 44100, 32) + chunk("data", samples)), 0, 0, -1},
        {"extensible float", riff(format(0, 2, 44100, 32, 3) + chunk("data", samples)), 0, 0, -1},
        {"ADPCM", riff(format(2, 1, 22050, 4) + chunk("data", samples)), 0, 0, -1},
        {"PCM 24", riff(format(1, 1, 44100, 24) + chunk("data", samples)), 0, 0, -1},
        {"six channels", riff(format(1, 6, 44100, 16) + chunk("data", samples)), 0, 0, -1},
        {"rate 0", riff(format(1, 1, 0, 16) + chunk("data", samples)), 0, 0, -1},
        {"data before the format", riff(chunk("data", samples) + format(1, 1, 22050, 16)), 0, 0,
         -1},
        {"no data", riff(format(1, 1, 22050, 16)), 0, 0, -1},
        {"format cut short", riff(format(1, 1, 22050, 16).substr(0, 20)), 0, 0, -1},
        {"no wave", "RIFF....WAVEdata", 0, 0, -1},
        {"not RIFF", "MThd" + samples, 0, 0, -1},
        {"empty", "", 0, 0, -1},
    };
    for (const Case& c : cases) {
        const auto w = fnParseWave(c.bytes);
        ASSERT_EQ(w.has_value(), c.bits != 0) << c.what;
        if (!w) continue;
        EXPECT_EQ(w->bitsPerSample, c.bits) << c.what;
        EXPECT_EQ(w->channels, c.channels) << c.what;
        EXPECT_EQ(w->samples.size(), c.sampleBytes) << c.what;
        EXPECT_EQ(w->durationMs(), c.durationMs) << c.what;
    }
}

TEST(WaveFile, EveryOwnSoundPlaysAndLastsWhatItShould) {
    const std::filesystem::path sounds = KESTROVA_PROGRAM_DIR "/SOUNDS";
    int count = 0;
    for (const auto& f : std::filesystem::directory_iterator(sounds)) {
        const auto w = fnReadWave(f.path().string());
        ASSERT_TRUE(w) << f.path();
        EXPECT_GT(w->durationMs(), 0) << f.path();
        ++count;
    }
    EXPECT_GE(count, 10);
    const int won = fnWaveDurationMs((sounds / "Won.wav").string());
    EXPECT_TRUE(won > 1000 && won < 3000) << won;
    EXPECT_LT(fnWaveDurationMs((sounds / "Stock.wav").string()), 200);
    EXPECT_EQ(fnWaveDurationMs((sounds / "none.wav").string()), -1);
    EXPECT_EQ(fnWaveDurationMs(sounds.string()), -1); // a folder
}
