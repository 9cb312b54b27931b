#include "platform/gui/pulse_connection.h"

#include <pulse/context.h>
#include <pulse/rtclock.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>

#include <algorithm>

#include "platform/program_name.h"
#include "platform/wave_file.h"

namespace kst {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long a server may take to answer before it counts as absent.
constexpr pa_usec_t kAnswerLimitUs = 2 * PA_USEC_PER_SEC;
// How soon after finding no server it is asked for again, so that one started later is found.
constexpr auto kAskAgainAfter = 5s;
// The server's buffer: short, so that a sound starts promptly.
constexpr pa_usec_t kBufferUs = 100000;

// The library's thread waits while the program's thread works on what they share.
class Locked {
  public:
    explicit Locked(pa_threaded_mainloop* loop) : loop_(loop) {
        if (loop_) pa_threaded_mainloop_lock(loop_);
    }
    ~Locked() {
        if (loop_) pa_threaded_mainloop_unlock(loop_);
    }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

  private:
    pa_threaded_mainloop* loop_;
};

PulseConnection& self(void* p) {
    return *static_cast<PulseConnection*>(p);
}

} // namespace

PulseConnection::PulseConnection() : loop_(pa_threaded_mainloop_new()) {
    if (loop_ && pa_threaded_mainloop_start(loop_) < 0) {
        pa_threaded_mainloop_free(loop_);
        loop_ = nullptr;
    }
    if (!loop_) return;
    // Connecting now lets the first sound, the splash, start without waiting for it.
    Locked lock(loop_);
    ensureContext();
}

PulseConnection::~PulseConnection() {
    if (!loop_) return;
    {
        Locked lock(loop_);
        closeStream();
        dropContext();
    }
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

uint64_t PulseConnection::play(std::shared_ptr<const WaveSound> sound, const std::string& name,
                               bool loop) {
    if (!loop_) return 0;
    Locked lock(loop_);
    closeStream();
    if (!ensureContext()) return 0;
    next_ = Next{std::move(sound), name, loop};
    const uint64_t id = ++lastId_;
    current_ = id;
    if (pa_context_get_state(context_) == PA_CONTEXT_READY && !closing_)
        openStream();
    else
        pending_ = true;
    return id;
}

void PulseConnection::stop() {
    if (!loop_) return;
    Locked lock(loop_);
    closeStream();
}

void PulseConnection::setProgressHook(std::function<void(SoundProgress)> hook) {
    Locked lock(loop_);
    progress_ = std::move(hook);
}

bool PulseConnection::ensureContext() {
    if (context_ && PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) return true;
    dropContext();
    if (Clock::now() < nextLook_) return false;
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), kProgramName);
    if (!context_) {
        nextLook_ = Clock::now() + kAskAgainAfter;
        return false;
    }
    pa_context_set_state_callback(
        context_, [](pa_context*, void* p) { self(p).contextChanged(); }, this);
    // A server is never started here: where none runs the program stays silent.
    if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0 ||
        !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) {
        dropContext();
        nextLook_ = Clock::now() + kAskAgainAfter;
        return false;
    }
    answerLimit_ = pa_context_rttime_new(
        context_, pa_rtclock_now() + kAnswerLimitUs,
        [](pa_mainloop_api*, pa_time_event*, const timeval*, void* p) {
            self(p).answerLimitPassed();
        },
        this);
    return true;
}

void PulseConnection::dropContext() {
    if (!context_) return;
    if (answerLimit_) pa_threaded_mainloop_get_api(loop_)->time_free(answerLimit_);
    answerLimit_ = nullptr;
    pa_context_set_state_callback(context_, nullptr, nullptr);
    pa_context_disconnect(context_);
    pa_context_unref(context_);
    context_ = nullptr;
}

void PulseConnection::answerLimitPassed() {
    pa_threaded_mainloop_get_api(loop_)->time_free(answerLimit_);
    answerLimit_ = nullptr;
    // Ends the connection, and with it any sound that waited for it (see contextChanged).
    if (pa_context_get_state(context_) != PA_CONTEXT_READY) pa_context_disconnect(context_);
}

void PulseConnection::contextChanged() {
    const pa_context_state_t state = pa_context_get_state(context_);
    if (state == PA_CONTEXT_READY) {
        if (answerLimit_) pa_threaded_mainloop_get_api(loop_)->time_free(answerLimit_);
        answerLimit_ = nullptr;
        openPending();
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        // The context itself is let go by the next play, outside the library's own call.
        closeStream();
        nextLook_ = Clock::now() + kAskAgainAfter;
    }
}

void PulseConnection::openStream() {
    const WaveSound& wave = *next_.sound;
    const pa_sample_spec format{wave.bitsPerSample == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE,
                                wave.sampleRate, uint8_t(wave.channels)};
    pa_stream* s = pa_sample_spec_valid(&format) && !wave.samples.empty()
                       ? pa_stream_new(context_, next_.name.c_str(), &format, nullptr)
                       : nullptr;
    if (!s) return closeStream();
    stream_ = s;
    at_ = 0;
    sent_ = false;
    pa_stream_set_state_callback(
        s, [](pa_stream* s, void* p) { self(p).streamChanged(s); }, this);
    pa_stream_set_write_callback(
        s, [](pa_stream* s, size_t bytes, void* p) { self(p).feed(s, bytes); }, this);
    pa_stream_set_started_callback(
        s,
        [](pa_stream*, void* p) {
            if (self(p).progress_) self(p).progress_(SoundProgress::Started);
        },
        this);
    pa_buffer_attr attr;
    attr.maxlength = uint32_t(-1);
    attr.tlength = uint32_t(pa_usec_to_bytes(kBufferUs, &format));
    // Playing starts with the first frame, so a sound shorter than any threshold plays too.
    attr.prebuf = uint32_t(wave.frameBytes());
    attr.minreq = uint32_t(-1);
    attr.fragsize = uint32_t(-1);
    if (pa_stream_connect_playback(s, nullptr, &attr, PA_STREAM_ADJUST_LATENCY, nullptr, nullptr) <
        0)
        closeStream();
}

void PulseConnection::openPending() {
    if (!pending_ || closing_ || !context_ || pa_context_get_state(context_) != PA_CONTEXT_READY)
        return;
    pending_ = false;
    openStream();
}

void PulseConnection::closeStream() {
    pending_ = false;
    next_ = Next{};
    current_ = 0;
    if (!stream_) return;
    if (drain_) {
        pa_operation_cancel(drain_);
        pa_operation_unref(drain_);
        drain_ = nullptr;
    }
    pa_stream_set_write_callback(stream_, nullptr, nullptr);
    pa_stream_set_started_callback(stream_, nullptr, nullptr);
    if (pa_stream_get_state(stream_) == PA_STREAM_CREATING) {
        // A stream is closed by the number the server gives it, and this one has none yet: it
        // closes the moment it gets it, and the next sound waits until then, so that the
        // server never holds two.
        closing_ = stream_;
        pa_stream_set_state_callback(
            closing_, [](pa_stream*, void* p) { self(p).closingChanged(); }, this);
    } else {
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        // The server drops the stream and whatever it still holds of the sound: silence at once.
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    stream_ = nullptr;
}

void PulseConnection::closingChanged() {
    if (pa_stream_get_state(closing_) == PA_STREAM_CREATING) return;
    pa_stream_set_state_callback(closing_, nullptr, nullptr);
    pa_stream_disconnect(closing_);
    pa_stream_unref(closing_);
    closing_ = nullptr;
    openPending();
}

void PulseConnection::feed(pa_stream* s, size_t bytes) {
    if (s != stream_ || drain_) return;
    const std::string& data = next_.sound->samples;
    const size_t frame = size_t(next_.sound->frameBytes());
    while (bytes > 0) {
        if (at_ == data.size()) {
            if (!next_.loop) break;
            at_ = 0;
        }
        // Whole frames only; the buffer takes a frame beyond what it asked for.
        size_t n = std::min(bytes, data.size() - at_);
        n = std::max(n - n % frame, frame);
        if (pa_stream_write(s, data.data() + at_, n, nullptr, 0, PA_SEEK_RELATIVE) < 0)
            return closeStream();
        at_ += n;
        bytes -= std::min(bytes, n);
        if (!sent_ && progress_) progress_(SoundProgress::FirstSamplesSent);
        sent_ = true;
    }
    // All of it is with the server: the stream closes once the server has played it.
    if (!next_.loop && at_ == data.size())
        drain_ = pa_stream_drain(
            s, [](pa_stream* s, int, void* p) { self(p).drained(s); }, this);
}

void PulseConnection::drained(pa_stream* s) {
    if (s != stream_ || !drain_) return;
    // The library finishes the operation itself once this returns.
    pa_operation_unref(drain_);
    drain_ = nullptr;
    closeStream();
}

void PulseConnection::streamChanged(pa_stream* s) {
    if (s == stream_ && !PA_STREAM_IS_GOOD(pa_stream_get_state(s))) closeStream();
}

} // namespace kst
