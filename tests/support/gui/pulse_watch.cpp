#include "support/gui/pulse_watch.h"

#include <pulse/context.h>
#include <pulse/introspect.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace kst::test {

namespace {

// Asks `done` under the library's lock until it holds, for two seconds at most.
template <typename Done> bool waitFor(pa_threaded_mainloop* loop, Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;) {
        pa_threaded_mainloop_lock(loop);
        const bool ok = done();
        pa_threaded_mainloop_unlock(loop);
        if (ok) return true;
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// True once the operation is over; it is let go then.
bool finished(pa_operation*& op) {
    if (op && pa_operation_get_state(op) != PA_OPERATION_RUNNING) {
        pa_operation_unref(op);
        op = nullptr;
    }
    return !op;
}

} // namespace

PulseWatch::PulseWatch() : loop_(pa_threaded_mainloop_new()) {
    if (!loop_ || pa_threaded_mainloop_start(loop_) < 0) return;
    pa_threaded_mainloop_lock(loop_);
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "stream watch");
    const bool connecting =
        context_ && pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0;
    pa_threaded_mainloop_unlock(loop_);
    if (!connecting || !waitFor(loop_, [this] {
            return !PA_CONTEXT_IS_GOOD(pa_context_get_state(context_)) ||
                   pa_context_get_state(context_) == PA_CONTEXT_READY;
        }))
        return;
    pa_threaded_mainloop_lock(loop_);
    const bool ready = pa_context_get_state(context_) == PA_CONTEXT_READY;
    pa_operation* list = nullptr;
    if (ready) {
        // The streams open before the watch began.
        list = pa_context_get_sink_input_info_list(
            context_,
            [](pa_context*, const pa_sink_input_info* info, int eol, void* p) {
                auto& self = *static_cast<PulseWatch*>(p);
                if (!eol && info) self.opened(info->index);
            },
            this);
        pa_context_set_subscribe_callback(
            context_,
            [](pa_context*, pa_subscription_event_type_t t, uint32_t index, void* p) {
                static_cast<PulseWatch*>(p)->counted(t, index);
            },
            this);
    }
    pa_operation* subscribe =
        ready ? pa_context_subscribe(context_,
                                     pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK_INPUT |
                                                            PA_SUBSCRIPTION_MASK_CLIENT),
                                     nullptr, nullptr)
              : nullptr;
    pa_threaded_mainloop_unlock(loop_);
    watching_ = ready && waitFor(loop_, [&] { return finished(list) && finished(subscribe); });
}

PulseWatch::~PulseWatch() {
    if (!loop_) return;
    pa_threaded_mainloop_lock(loop_);
    if (context_) {
        pa_context_set_subscribe_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    pa_threaded_mainloop_unlock(loop_);
    pa_threaded_mainloop_stop(loop_);
    pa_threaded_mainloop_free(loop_);
}

void PulseWatch::reset() {
    mostStreams_ = int(streams_);
    clientsConnected_ = 0;
}

void PulseWatch::opened(uint32_t index) {
    open_.insert(index);
    streams_ = int(open_.size());
    if (streams_ > mostStreams_) mostStreams_ = int(streams_);
}

void PulseWatch::counted(unsigned event, uint32_t index) {
    const unsigned what = event & PA_SUBSCRIPTION_EVENT_TYPE_MASK;
    switch (event & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) {
    case PA_SUBSCRIPTION_EVENT_SINK_INPUT:
        if (what == PA_SUBSCRIPTION_EVENT_NEW) {
            opened(index);
        } else if (what == PA_SUBSCRIPTION_EVENT_REMOVE) {
            // A stream never announced was open, for a moment, beside all that are.
            if (!open_.erase(index))
                mostStreams_ = std::max(int(mostStreams_), int(open_.size()) + 1);
            streams_ = int(open_.size());
        }
        break;
    case PA_SUBSCRIPTION_EVENT_CLIENT:
        if (what == PA_SUBSCRIPTION_EVENT_NEW) ++clientsConnected_;
        break;
    default:
        break;
    }
}

} // namespace kst::test
