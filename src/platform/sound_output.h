// What the program asks of the sound device: play one wave file at a time, or stop. The window
// side plays through the desktop's sound server; tests use a silent or recording stand-in.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace kst {

enum class SoundMode {
    Async, // returns at once
    Wait,  // returns when the sound has ended (or a time limit has passed)
    Loop   // repeats until stopped or replaced
};

class SoundOutput {
  public:
    virtual ~SoundOutput() = default;
    // Plays the file, replacing whatever plays. An empty path stops the sound and plays nothing.
    virtual void play(const std::string& path, SoundMode mode) = 0;
    virtual void stop() = 0;
};

class SilentSoundOutput final : public SoundOutput {
  public:
    void play(const std::string&, SoundMode) override {}
    void stop() override {}
};

// Remembers what was asked of it.
class RecordingSoundOutput final : public SoundOutput {
  public:
    std::vector<std::pair<std::string, SoundMode>> played;
    int stops = 0;
    void play(const std::string& path, SoundMode mode) override { played.emplace_back(path, mode); }
    void stop() override { ++stops; }
};

} // namespace kst
