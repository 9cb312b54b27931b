// Wave files as the sound device plays them: uncompressed PCM, 8 or 16 bits, mono or stereo, at
// any rate. Anything else (float, compressed, more channels, not a wave at all) reads as nothing,
// so it plays nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kst {

struct WaveSound {
    int bitsPerSample = 0; // 8: unsigned samples; 16: signed little-endian
    int channels = 0;      // 1 or 2, interleaved
    uint32_t sampleRate = 0;
    std::string samples; // whole frames only

    int frameBytes() const { return channels * bitsPerSample / 8; }
    int durationMs() const;
};

// The sound in a wave file's bytes. A data chunk cut short by the file's end keeps the frames
// that are there.
std::optional<WaveSound> fnParseWave(std::string_view bytes);
// The sound in a wave file; nothing when it is no file we can play. A huge file keeps only its
// first minutes.
std::optional<WaveSound> fnReadWave(const std::string& path);
// How long the wave file plays, in milliseconds; -1 when it is no file we can play.
int fnWaveDurationMs(const std::string& path);

} // namespace kst
