#include "platform/gui/pulse_sound.h"

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/simple.h>

#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

#include "app/text_utils.h"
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
// How soon after finding no server it is asked for again, so that one started later is found.
constexpr auto kAskAgainAfter = 5s;
// The server's buffer: short, so that a sound starts promptly.
constexpr pa_usec_t kBufferUs = 100000;
// One write: short, so that a stop is heard at once.
constexpr pa_usec_t kWriteUs = 20000;

// The address of the server that answers, or "" when none does in time. Unlike the simple
// interface, this asks without starting a server where none runs.
std::string answeringServer(const std::atomic<bool>& cancelled) {
    pa_mainloop* loop = pa_mainloop_new();
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), kProgramName);
    std::string address;
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0) {
        const auto deadline = Clock::now() + kAnswerLimit;
        pa_context_state_t state;
        while (PA_CONTEXT_IS_GOOD(state = pa_context_get_state(context)) &&
               state != PA_CONTEXT_READY && !cancelled && Clock::now() < deadline) {
            if (pa_mainloop_prepare(loop, 50000) < 0 || pa_mainloop_poll(loop) < 0 ||
                pa_mainloop_dispatch(loop) < 0)
                break;
        }
        const char* server = state == PA_CONTEXT_READY ? pa_context_get_server(context) : nullptr;
        if (server) address = server;
        pa_context_disconnect(context);
    }
    if (context) pa_context_unref(context);
    pa_mainloop_free(loop);
    return address;
}

} // namespace

// What the players know of the server: its address once found, or when to look again.
class PulseSoundOutput::Server {
  public:
    // False while a recent look found no server: a play is silent then, at once.
    bool worthTrying() {
        std::lock_guard lock(mutex);
        return !address.empty() || Clock::now() >= nextLook;
    }

    // A playback stream for the sound, or none. A named server is never started by the library.
    pa_simple* open(const std::string& name, const pa_sample_spec& format,
                    const pa_buffer_attr& attr, const std::atomic<bool>& cancelled) {
        std::string to = known();
        if (to.empty()) to = answeringServer(cancelled);
        if (cancelled) return nullptr;
        pa_simple* stream =
            to.empty() ? nullptr
                       : pa_simple_new(to.c_str(), kProgramName, PA_STREAM_PLAYBACK, nullptr,
                                       name.c_str(), &format, nullptr, &attr, nullptr);
        std::lock_guard lock(mutex);
        address = stream ? to : std::string();
        if (!stream) nextLook = Clock::now() + kAskAgainAfter;
        return stream;
    }

  private:
    std::string known() {
        std::lock_guard lock(mutex);
        return address;
    }

    std::mutex mutex;
    std::string address;
    Clock::time_point nextLook{};
};

// One sound playing on its own thread until it ends or is cancelled.
class PulseSoundOutput::Player {
  public:
    Player(Server& server, WaveSound sound, std::string name, bool loop)
        : sound(std::move(sound)), name(std::move(name)), loop(loop), thread([this, &server] {
              play(server);
              done = true;
          }) {}
    ~Player() {
        cancel();
        thread.join();
    }

    void cancel() { cancelled = true; }
    bool finished() const { return done; }

  private:
    void play(Server& server);

    const WaveSound sound;
    const std::string name; // what the desktop's mixer shows
    const bool loop;
    std::atomic<bool> cancelled{false};
    std::atomic<bool> done{false};
    std::thread thread; // last: it starts once the rest is ready
};

void PulseSoundOutput::Player::play(Server& server) {
    const std::string& data = sound.samples;
    if (data.empty()) return;
    const pa_sample_spec format{sound.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
                                sound.sampleRate, uint8_t(sound.channels)};
    const size_t frame = size_t(sound.frameBytes());
    const size_t chunk = std::max(pa_usec_to_bytes(kWriteUs, &format), frame);
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(pa_usec_to_bytes(kBufferUs, &format));
    // Playing starts with the first frame, so a sound shorter than any threshold plays too.
    attr.prebuf = uint32_t(frame);
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    pa_simple* stream = server.open(name, format, attr, cancelled);
    if (!stream) return;

    bool written = true;
    for (size_t at = 0; !cancelled;) {
        if (at == data.size()) {
            if (!loop) break;
            at = 0;
        }
        const size_t n = std::min(chunk, data.size() - at);
        if (pa_simple_write(stream, data.data() + at, n, nullptr) < 0) {
            written = false;
            break;
        }
        at += n;
    }
    // The server still holds the end of the sound: wait until it has been heard.
    if (written && !cancelled) {
        const pa_usec_t left = pa_simple_get_latency(stream, nullptr);
        const auto deadline = Clock::now() + std::chrono::microseconds(left) + 1s;
        for (pa_usec_t l = left;
             !cancelled && l != pa_usec_t(-1) && l > 1000 && Clock::now() < deadline;
             l = pa_simple_get_latency(stream, nullptr))
            std::this_thread::sleep_for(std::chrono::microseconds(std::min(l, kWriteUs)));
    }
    if (cancelled) pa_simple_flush(stream, nullptr);
    pa_simple_free(stream);
}

PulseSoundOutput::PulseSoundOutput() : server(std::make_unique<Server>()) {}

PulseSoundOutput::~PulseSoundOutput() {
    current.reset();
    stopping.clear();
}

bool PulseSoundOutput::serverAnswers() {
    const std::atomic<bool> never{false};
    return !answeringServer(never).empty();
}

void PulseSoundOutput::play(const std::string& path, SoundMode mode) {
    stop();
    if (path.empty() || !server->worthTrying()) return;
    auto sound = fnReadWave(path);
    if (!sound) return;
    const int durationMs = sound->durationMs();
    current = std::make_unique<Player>(*server, std::move(*sound),
                                       std::filesystem::path(path).stem().string(),
                                       mode == SoundMode::Loop);
    if (mode == SoundMode::Wait) waitForEnd(*current, durationMs);
}

void PulseSoundOutput::waitForEnd(const Player& player, int durationMs) {
    QEventLoop loop;
    QTimer poll;
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A sound played while this one is awaited replaces it, and ends the wait.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (current.get() != &player || player.finished()) loop.quit();
    });
    poll.start(10);
    deadline.start(std::min(kLongestWaitMs, durationMs + kWaitMarginMs));
    // Paint events go on; the player's input waits until the sound is over.
    if (!player.finished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void PulseSoundOutput::stop() {
    if (current) {
        current->cancel();
        stopping.push_back(std::move(current));
    }
    std::erase_if(stopping, [](const auto& p) { return p->finished(); });
}

} // namespace kst
