#include "bench_window.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>

#include "app/preference_keys.h"
#include "app/settings_record.h"
#include "engine/game_life.h"
#include "engine/piles.h"
#include "main_window/main_menu.h"
#include "main_window/program_start.h"

namespace kst::bench {

namespace {

QApplication& application() {
    static int argc = 1;
    static char name[] = "kestrova_bench";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    return *qApp;
}

} // namespace

Window::Window() {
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
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    closer.start();
}

void Window::deal(int game, int speed, bool animate) {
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

Window& window() {
    static Window* shared = new Window; // lives until the process ends, with the application
    return *shared;
}

void eachSpeed(benchmark::internal::Benchmark* b) {
    for (int speed : {50, 25, 10, 3, 0})
        b->Arg(speed);
}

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

} // namespace kst::bench
