// Sounds as the player hears them, on the desktop's sound server: how soon a sound starts (from
// the play call to the server beginning to play it, a sound still playing being replaced each
// time; beside it, the time until its first samples were sent at the server's asking), how soon
// the server has closed the stream of a sound that was stopped, and what the server holds while
// automatic play takes 40 cards home in Klondike with every sound on, at each speed of the
// options: the most playback streams open at any moment (the goal: at most 2) and the
// connections opened meanwhile. Needs a running sound server that is otherwise quiet.
// Without sound hardware a pipe sink clocked like a sound card stands in well:
//   pulseaudio -n --daemonize --load=module-native-protocol-unix
//     --load="module-pipe-sink file=/tmp/sink use_system_clock_for_timing=yes"
//   cat /tmp/sink >/dev/null &   (the FIFO's reader, once the sink has made it)
// (a null sink plays in blocks of two seconds, and so starts every sound up to two seconds
// late). Without a server each benchmark says so and stops.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/preference_keys.h"
#include "app/settings_record.h"
#include "bench_window.h"
#include "main_window/main_menu.h"
#include "platform/gui/pulse_sound.h"
#include "support/gui/pulse_watch.h"

using namespace kst;
using namespace kst::bench;

namespace {

using Clock = std::chrono::steady_clock;

const std::string kAutoplay = KESTROVA_PROGRAM_DIR "/SOUNDS/Autoplay.wav";
const std::string kShuffle = KESTROVA_PROGRAM_DIR "/SOUNDS/Shuffle.wav";

// When sounds got how far on the server, for the thread that waits on them.
struct Progress {
    std::mutex mutex;
    std::condition_variable told;
    int sent = 0, started = 0;
    Clock::time_point lastSent;

    void hook(PulseSoundOutput& out) {
        out.setProgressHook([this](SoundProgress p) {
            std::lock_guard lock(mutex);
            if (p == SoundProgress::Started) {
                ++started;
            } else {
                ++sent;
                lastSent = Clock::now();
            }
            told.notify_all();
        });
    }
    // True when a start after the `before`th came within two seconds.
    bool waitPast(int before) {
        std::unique_lock lock(mutex);
        return told.wait_for(lock, std::chrono::seconds(2), [&] { return started > before; });
    }
};

// The time to the server's start; beside it, the time to the first samples sent at its asking.
void BM_PlayToFirstSample(benchmark::State& state) {
    if (!PulseSoundOutput::serverAnswers()) return state.SkipWithError("no sound server");
    PulseSoundOutput out;
    Progress progress;
    progress.hook(out);
    out.play(kAutoplay, SoundMode::Async); // the connection is made
    if (!progress.waitPast(0)) return state.SkipWithError("the server plays nothing");
    double sentMs = 0;
    for (auto _ : state) {
        const int before = progress.started;
        const auto asked = Clock::now();
        out.play(kAutoplay, SoundMode::Async);
        if (!progress.waitPast(before)) return state.SkipWithError("a sound never started");
        const auto started = Clock::now();
        state.SetIterationTime(std::chrono::duration<double>(started - asked).count());
        std::lock_guard lock(progress.mutex);
        sentMs += std::chrono::duration<double, std::milli>(progress.lastSent - asked).count();
    }
    state.counters["first_samples_sent_ms"] =
        benchmark::Counter(sentMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayToFirstSample)->UseManualTime()->Unit(benchmark::kMillisecond);

// A sound stopped while it plays: the time until the server has closed its stream.
void BM_StopToStreamClosed(benchmark::State& state) {
    test::PulseWatch watch;
    if (!watch.watching()) return state.SkipWithError("no sound server");
    PulseSoundOutput out;
    const auto until = [&](int streams) {
        const auto deadline = Clock::now() + std::chrono::seconds(2);
        while (watch.streams() != streams && Clock::now() < deadline)
            std::this_thread::yield();
        return watch.streams() == streams;
    };
    for (auto _ : state) {
        out.play(kShuffle, SoundMode::Loop);
        if (!until(1)) return state.SkipWithError("the server opened no stream");
        const auto asked = Clock::now();
        out.stop();
        if (!until(0)) return state.SkipWithError("the stream stayed open");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - asked).count());
    }
}
BENCHMARK(BM_StopToStreamClosed)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_StreamsDuringAutoplayFinish(benchmark::State& state) {
    test::PulseWatch watch;
    if (!watch.watching()) return state.SkipWithError("no sound server");
    Window& win = window();
    PulseSoundOutput out;
    Progress progress;
    progress.hook(out);
    SoundOutput* before = win.st.sound;
    win.st.sound = &out;
    int most = 0, connections = 0, started = 0;
    for (auto _ : state) {
        state.PauseTiming();
        win.deal(kKlondike, int(state.range(0)), false);
        fnSetPrefField(win.st.prefs, pref::SoundsEnabled, pref::SoundsEnabledW, "Y");
        fnSetPrefField(win.st.prefs, pref::SoundsAutoplay, pref::SoundsAutoplayW, "Y");
        fortyCardsToGo(win.st);
        win.w->fnRedrawTable();
        QApplication::processEvents();
        watch.reset();
        const int startedBefore = progress.started;
        state.ResumeTiming();
        win.w->runCommand(Command::Autoplay);
        state.PauseTiming();
        // The last sound plays to its end before the next round.
        QElapsedTimer t;
        t.start();
        while (watch.streams() > 0 && t.elapsed() < 3000)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        most = std::max(most, watch.mostStreams());
        connections = std::max(connections, watch.clientsConnected());
        started = progress.started - startedBefore;
        state.ResumeTiming();
    }
    win.st.sound = before;
    state.counters["most_streams"] = most;
    state.counters["new_connections"] = connections;
    state.counters["sounds_started"] = started;
}
BENCHMARK(BM_StreamsDuringAutoplayFinish)
    ->Apply(eachSpeed)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
