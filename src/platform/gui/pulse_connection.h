// The program's one connection to the desktop's sound server, kept on the client library's own
// thread: one playback stream at a time, closed the moment another sound replaces it, so that
// sounds never pile up on the server however fast they follow each other. Nothing here waits
// for the server: a sound asked for while the connection is still being made starts once it is
// made. Without a server it stays silent and asks again only now and then, and it never starts
// one.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct pa_context;
struct pa_operation;
struct pa_stream;
struct pa_threaded_mainloop;
struct pa_time_event;

namespace kst {

struct WaveSound;

// How far a sound has got on the server: its first samples sent at the server's asking, or the
// server begun to play it.
enum class SoundProgress { FirstSamplesSent, Started };

class PulseConnection {
  public:
    PulseConnection();
    ~PulseConnection();
    PulseConnection(const PulseConnection&) = delete;
    PulseConnection& operator=(const PulseConnection&) = delete;

    // Plays the sound in place of the one playing and returns at once, with the number that
    // names it for `playing`; 0 when no server is there to play it. `name` is what the desktop's
    // mixer shows.
    uint64_t play(std::shared_ptr<const WaveSound> sound, const std::string& name, bool loop);
    // Stops the sound that plays and closes its stream.
    void stop();
    // True until the sound has been heard to its end, or was stopped, replaced or lost with the
    // server.
    bool playing(uint64_t id) const { return id != 0 && current_ == id; }
    // For measuring: called on the library's thread as each sound gets that far.
    void setProgressHook(std::function<void(SoundProgress)> hook);

  private:
    struct Next {
        std::shared_ptr<const WaveSound> sound;
        std::string name;
        bool loop = false;
    };

    bool ensureContext();
    void dropContext();
    void openStream();
    void openPending();
    void closeStream();
    void closingChanged();
    void feed(pa_stream* s, size_t bytes);
    void contextChanged();
    void streamChanged(pa_stream* s);
    void drained(pa_stream* s);
    void answerLimitPassed();

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_time_event* answerLimit_ = nullptr;
    std::chrono::steady_clock::time_point nextLook_{};
    // The sound that plays, or waits for the connection when `pending_`.
    Next next_;
    bool pending_ = false;
    pa_stream* stream_ = nullptr;
    // A replaced stream still waiting for the server to create it, closed once it has.
    pa_stream* closing_ = nullptr;
    pa_operation* drain_ = nullptr;
    size_t at_ = 0;
    bool sent_ = false; // the first samples of the stream
    uint64_t lastId_ = 0;
    std::atomic<uint64_t> current_{0};
    std::function<void(SoundProgress)> progress_;
};

} // namespace kst
