// A game's life as the window shows it: the table prepared for a game, a new deal drawn (under
// the input block), the items that need a running game, the win celebrated, and the chooser.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTimer>

#include "app/game_catalogue.h"
#include "app/game_def_words.h"
#include "app/game_selection.h"
#include "app/pile_geometry.h"
#include "app/shared_state.h"
#include "app/sound_service.h"
#include "app/text_utils.h"
#include "drawing/appearance.h"
#include "drawing/table_drawing.h"
#include "drawing/table_prefs.h"
#include "engine/game_life.h"
#include "engine/piles.h"
#include "layout/table_setup.h"
#include "main_window/card_counter.h"
#include "main_window/input_filter.h"
#include "main_window/main_window.h"
#include "platform/gui/waits.h"
#include "record_windows/game_won_dialog.h"

namespace kst {

void TfrmMain::showNewDeal(bool animate) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    gfx_.keepsPositionWithoutGame = false;
    if (counter_ && counter_->isVisible()) {
        counter_->fnCardCounterPrepare();
        counter_->repaint();
    }
    const auto on = [this](int position) { return prefText(st, position, 1) == "Y"; };
    if (on(pref::RandomBackground) || on(pref::RandomCard) || on(pref::RandomDeck))
        fnRandomizeAppearance(
            gfx_, [this](const std::string& name) { return library_.bitmap(name); }, false);
    fnMakeJitterTables(st, st.Random);
    fnHideTableScrollBar();
    fnLayoutTable();
    fnPaintBackgroundFromSettings(gfx_, Canvas::Table);
    if (!animate || !gfx_.dealAnimation) {
        fnDrawTable(gfx_, Canvas::Table, false);
        fnPaintTableFromBuffer(gfx_);
    } else {
        fnPaintTableFromBuffer(gfx_);
        RunningLoop busy(*this);
        filter_->runBlocked([this] { fnDrawTable(gfx_, Canvas::Window, true); });
    }
    QApplication::restoreOverrideCursor();
}

void TfrmMain::gameRunningChanged(bool running) {
    setItemEnabled(Command::Pause, running);
    setItemEnabled(Command::QuitGame, running);
    if (!running) panels_.pnlPilesSize->hide();
}

void TfrmMain::endFinishedGame() {
    if (!st.GameRunning) return;
    gfx_.keepsPositionWithoutGame = true;
    fnGameOver(st);
}

void TfrmMain::celebrateWin(int style, bool sound) {
    RunningLoop busy(*this);
    // The wait and the animation take input: a key or a button ends the celebration.
    const InputHoldSuspended open(*filter_);
    fnDelayProcessMessages(200);
    // A key or a button press ends the celebration; a close asked meanwhile waits for its end.
    filter_->setMode(InputFilterMode::StopAnimation);
    fnPlaySound(st, "Won", sound);
    if (victoryAnimation && st.VictoryAnimationRunning) victoryAnimation(style);
    filter_->restore();
}

void TfrmMain::showGameWon() {
    // The dialog takes input whatever stretch of the table's input filter it ends.
    const InputFilterMode before = filter_->mode();
    filter_->restore();
    const InputHoldSuspended open(*filter_);
    fnShowGameWon(st, recordHost());
    filter_->setMode(before);
}

void TfrmMain::closeFromEngine() {
    // Asked again once the winning animation's loop has returned.
    QTimer::singleShot(0, this, [this] { close(); });
}

void TfrmMain::demoModeChanged() {
    // A replay playing by itself ends with its demonstration; a new one starts still.
    panels_.pnlDemo->fnDemoReleasePlayStop();
    gfx_.keepsPositionWithoutGame = !st.DemoMode;
    placePanels();
    fnRedrawTable();
}

void TfrmMain::showDemoPosition(int position, int last) {
    QScrollBar* bar = panels_.pnlDemo->scbDemoMove;
    {
        const QSignalBlocker quiet(bar);
        bar->setMaximum(std::max(1, last));
        bar->setValue(position);
    }
    panels_.pnlDemo->showCount();
}

void TfrmMain::fnDrawStockMark(bool armed) {
    const auto& w = st.GameDef;
    const auto empty = [&](int slot) { return fnPileCount(st.StockPiles, slot) == 0; };
    int slot = -1;
    if (w[gd::StockOnTable] == 1 && empty(0))
        slot = 0;
    else if (w[gd::WasteOnTable] == 1 && empty(1))
        slot = 1;
    if (slot >= 0)
        fnBlitCardSizedBitmap(gfx_, gfx_.pics.sign(armed ? "005" : "022"), fnStockX(st, slot),
                              fnStockY(st, slot), Canvas::Window);
    if (armed) {
        st.PlayState[ps::StockHintShown] = 1;
    } else {
        RunningLoop busy(*this);
        fnDelay(50);
    }
}

} // namespace kst
