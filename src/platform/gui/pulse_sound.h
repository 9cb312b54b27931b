// Sound output straight to the desktop's sound server through the PulseAudio client library
// (PipeWire answers it too). Each sound plays on its own thread, so the window never waits for
// the server. Without a server it stays silent and asks again only now and then, and it never
// starts one.
#pragma once

#include <memory>
#include <string>
#include <vector>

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

  private:
    class Server;
    class Player;
    void waitForEnd(const Player& player, int durationMs);

    std::unique_ptr<Server> server;
    std::unique_ptr<Player> current;
    // Stopped players still letting go of the server; joined once they have.
    std::vector<std::unique_ptr<Player>> stopping;
};

} // namespace kst
