// Sound output straight to the desktop's sound server through the PulseAudio client library
// (PipeWire answers it too), over the one connection the program holds to it. A play returns at
// once; only a waiting play holds the program, and only for as long as the sound lasts.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/gui/pulse_connection.h"
#include "platform/sound_output.h"

namespace kst {

class PulseSoundOutput final : public SoundOutput {
  public:
    PulseSoundOutput();
    ~PulseSoundOutput() override;

    void play(const std::string& path, SoundMode mode) override;
    void stop() override;

    // True when a sound server answers now.
    static bool serverAnswers();
    // For measuring: called on the sound library's thread as each sound gets that far.
    void setProgressHook(std::function<void(SoundProgress)> hook);

  private:
    void waitForEnd(uint64_t id, int durationMs);

    std::unique_ptr<PulseConnection> connection;
};

} // namespace kst
