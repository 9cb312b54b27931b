// The real main window for benchmarks: offscreen unless asked for a display
// (QT_QPA_PLATFORM=xcb with DISPLAY set), started on a program folder of its own, 1280 by 800,
// with the game-won window closed as soon as it opens.
#pragma once

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "app/shared_state.h"
#include "main_window/main_window.h"
#include "platform/ui_services.h"

namespace kst::bench {

inline constexpr int kFreeCell = 1, kKlondike = 2;

struct Window {
    QTemporaryDir dir;
    RecordingUi ui; // answers Yes, shows nothing
    SharedState st;
    std::unique_ptr<TfrmMain> w;
    QTimer closer;

    Window();
    // Deals deal 1234567 of the game without sounds, cards flying at `speed` ms a step.
    void deal(int game, int speed, bool animate);
};

// One window shared by every benchmark of the program; it lives until the process ends.
Window& window();

// The speeds the options offer, slowest first.
void eachSpeed(benchmark::internal::Benchmark* b);

// Foundations from ace to three, each suit's king to four on a tableau pile of its own with the
// four on top, the stock and the waste empty: automatic play takes the 40 cards home.
void fortyCardsToGo(SharedState& st);

} // namespace kst::bench
