// Cards in flight on the real window (offscreen, 1280 by 800): one step of a flight (the band it
// uncovers, the picture where it stands, both painted on the screen at once) must stay under a
// millisecond; and how long the player watches a FreeCell deal and a 40-card finish of
// automatic play in Klondike at each speed of the options (milliseconds a step: 50, 25, 10, 3,
// 0). Run it once more with QT_SCALE_FACTOR=2 for a screen of ratio 2 (the step's label says the
// scale it ran at), and with QT_QPA_PLATFORM=xcb on a display to count the display server in.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench_window.h"
#include "drawing/card_flight.h"
#include "main_window/main_menu.h"

using namespace kst;
using namespace kst::bench;

namespace {

void BM_FlightStep(benchmark::State& state) {
    Window& win = window();
    win.deal(kKlondike, 0, false);
    TableGfx& g = win.w->gfx();
    MovingPicture picture;
    picture.image = g.pics.CardFaceBitmaps[0].image();
    const QPoint a(300, 300), b(340, 320);
    picture.moveTo(g, a);
    bool there = false;
    for (auto _ : state) {
        picture.moveTo(g, there ? a : b);
        there = !there;
    }
    picture.hide(g);
    state.SetLabel("scale " + std::to_string(g.scale));
}
BENCHMARK(BM_FlightStep)->Unit(benchmark::kMicrosecond);

// The deal flies fast and without pauses whatever the speed: the speed is shown to prove it.
void BM_FreeCellDealAnimation(benchmark::State& state) {
    Window& win = window();
    for (auto _ : state)
        win.deal(kFreeCell, int(state.range(0)), true);
}
BENCHMARK(BM_FreeCellDealAnimation)->Apply(eachSpeed)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_KlondikeAutoplayFinish(benchmark::State& state) {
    Window& win = window();
    for (auto _ : state) {
        state.PauseTiming();
        win.deal(kKlondike, int(state.range(0)), false);
        fortyCardsToGo(win.st);
        win.w->fnRedrawTable();
        QApplication::processEvents();
        state.ResumeTiming();
        win.w->runCommand(Command::Autoplay);
    }
}
BENCHMARK(BM_KlondikeAutoplayFinish)
    ->Apply(eachSpeed)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace
