#include "platform/gui/pulse_sound.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "platform/program_name.h"
#include "platform/wave_file.h"

namespace kst {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// The longest a waiting play may hold the program, whatever the file says.
constexpr int kLongestWaitMs = 10000;
// Time for the server to start and finish beyond the sound's own length.
constexpr int kWaitMarginMs = 400;
// How long a server may take to answer before it counts as absent.
constexpr auto kAnswerLimit = 2s;

} // namespace

PulseSoundOutput::PulseSoundOutput() : connection(std::make_unique<PulseConnection>()) {}

PulseSoundOutput::~PulseSoundOutput() = default;

bool PulseSoundOutput::serverAnswers() {
    pa_mainloop* loop = pa_mainloop_new();
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), kProgramName);
    bool ready = false;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        const auto deadline = Clock::now() + kAnswerLimit;
        pa_context_state_t state;
        while (PA_CONTEXT_IS_GOOD(state = pa_context_get_state(context)) &&
               state != PA_CONTEXT_READY && Clock::now() < deadline) {
            if (pa_mainloop_prepare(loop, 50000) < 0 || pa_mainloop_poll(loop) < 0 ||
                pa_mainloop_dispatch(loop) < 0)
                break;
        }
        ready = state == PA_CONTEXT_READY;
        pa_context_disconnect(context);
    }
    if (context) pa_context_unref(context);
    pa_mainloop_free(loop);
    return ready;
}

void PulseSoundOutput::setProgressHook(std::function<void(SoundProgress)> hook) {
    connection->setProgressHook(std::move(hook));
}

void PulseSoundOutput::play(const std::string& path, SoundMode mode) {
    auto sound = path.empty() ? std::nullopt : fnReadWave(path);
    if (!sound) return connection->stop();
    const int durationMs = sound->durationMs();
    const uint64_t id =
        connection->play(std::make_shared<const WaveSound>(std::move(*sound)),
                         std::filesystem::path(path).stem().string(), mode == SoundMode::Loop);
    if (mode == SoundMode::Wait) waitForEnd(id, durationMs);
}

void PulseSoundOutput::waitForEnd(uint64_t id, int durationMs) {
    if (!connection->playing(id)) return;
    QEventLoop loop;
    QTimer poll;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A sound played while this one is awaited replaces it, and ends the wait.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!connection->playing(id)) loop.quit();
    });
    poll.start(10);
    deadline.start(std::min(kLongestWaitMs, durationMs + kWaitMarginMs));
    // Paint events go on; the player's input waits until the sound is over.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void PulseSoundOutput::stop() {
    connection->stop();
}

} // namespace kst
