// Cards in flight on the real window (offscreen, 1280 by 800): one step of a flight (the band it
// uncovers, the picture where it stands, both painted on the screen at once) must stay under a
// millisecond; and how long the player watches a FreeCell deal and a 40-card finish of
// automatic play in Klondike at each speed of the options (milliseconds a step: 50, 25, 10, 3,
// 0). Run it once more with QT_SCALE_FACTOR=2 for a screen of ratio 2 (the step's label says the
// scale it ran at), and with QT_QPA_PLATFORM=xcb on a display to count the display server in.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/settings_record.h"
#include "app/shared_state.h"
#include "engine/cards.h"
#include "engine/game_life.h"
#include "engine/piles.h"
#include "platform/ui_services.h"
#include "table/card_flight.h"
#include "table/main_menu.h"
#include "table/main_window.h"
#include "table/program_start.h"

using namespace kst;

namespace {

constexpr int kFreeCell = 1, kKlondike = 2;

QApplication& application() {
    static int argc = 1;
    static char name[] = "kestrova_bench";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        // Offscreen unless asked for a display (QT_QPA_PLATFORM=xcb with DISPLAY set).
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    return *qApp;
}

// The program started on a folder of its own, its window 1280 by 800.
struct Window {
    QTemporaryDir dir;
    RecordingUi ui; // answers Yes, shows nothing
    SharedState st;
    std::unique_ptr<TfrmMain> w;

    Window() {
        application();
        const QDir built(QStringLiteral(KESTROVA_PROGRAM_DIR));
        for (const char* name : {"KST.RGF", "Images", "SOUNDS", "GAMES.DAT", "Demos"})
            QFile::link(built.absoluteFilePath(name), dir.filePath(name));
        fnGlobalsCreate(st, dir.path().toStdString() + "/");
        st.ui = &ui;
        w = fnStartProgram(st);
        // No game chooser and no tip: the benchmark deals what it measures.
        w->flags.FirstActivationPending = false;
        w->showNormal();
        w->resize(1280, 800);
        QApplication::processEvents();
        // The game-won window of a finished game closes at once.
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        closer.start();
    }
    QTimer closer;
    void deal(int game, int speed, bool animate) {
        st.records = nullptr;
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, std::to_string(game));
        fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, "1234567");
        fnSetPrefField(st.prefs, pref::SpeedMoveCard, pref::SpeedMoveCardW, std::to_string(speed));
        fnSetPrefField(st.prefs, pref::WinningAnimation, pref::WinningAnimationW, "N");
        fnSetPrefField(st.prefs, pref::DealAnimation, pref::DealAnimationW, animate ? "Y" : "N");
        fnSetPrefField(st.prefs, pref::SoundsEnabled, pref::SoundsEnabledW, "N");
        if (w->autoplayOn()) w->runCommand(Command::Autoplay);
        fnGameOver(st);
        fnPrepareTableForGame(st);
        fnStartNewGame(st, true, animate, 1, false);
        QApplication::processEvents();
    }
};

Window& window() {
    static Window* shared = new Window; // lives until the process ends, with the application
    return *shared;
}

// The speeds the options offer, slowest first.
void eachSpeed(benchmark::internal::Benchmark* b) {
    for (int speed : {50, 25, 10, 3, 0})
        b->Arg(speed);
}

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

// Foundations from ace to three, each suit's king to four on a tableau pile of its own with the
// four on top, the stock and the waste empty: automatic play takes the 40 cards home.
void fortyCardsToGo(SharedState& st) {
    for (auto& pile : st.StockPiles)
        pile.clear();
    for (auto& pile : st.TableauPiles)
        pile.clear();
    for (auto& pile : st.FoundationPiles)
        pile.clear();
    for (int suit = 0; suit < 4; ++suit) {
        for (int rank = 1; rank <= 3; ++rank)
            fnAppendCardToList(st, st.FoundationPiles, suit, 13 * suit + rank, "1");
        for (int rank = 13; rank >= 4; --rank)
            fnAppendCardToList(st, st.TableauPiles, suit, 13 * suit + rank, "1");
    }
}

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
