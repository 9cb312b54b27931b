// A game's start and end as the window runs them: confirming, dealing, drawing the new deal,
// starting and stopping the clock, enabling the items that need a running game.
#include <QAction>
#include <QApplication>
#include <QLabel>

#include "app/game_catalogue.h"
#include "app/game_def_words.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "engine/deal_layout.h"
#include "engine/deal_number.h"
#include "engine/piles.h"
#include "engine/score.h"
#include "platform/gui/waits.h"
#include "records/game_result.h"
#include "table/appearance.h"
#include "table/card_counter.h"
#include "table/card_places.h"
#include "table/input_filter.h"
#include "table/main_window.h"
#include "table/table_drawing.h"
#include "table/table_prefs.h"

namespace kst {

bool TfrmMain::fnConfirmQuitGame(const std::string& text) {
    if (flags.VictoryAnimationRunning) return false;
    if (prefText(st, pref::ConfirmQuitGame, pref::ConfirmQuitGameW) == "N") return true;
    bool allowed = true;
    if (st.GameRunning && !st.GameWonFlag)
        allowed = st.ui->ask(text.empty() ? "Quit this game?" : text, "", Buttons::OkCancel) ==
                  Answer::Ok;
    fnRefreshMainWindow();
    return allowed;
}

void TfrmMain::fnStartNewGame(bool newDeal, bool animate, int dealMode, bool keepScreen) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    fnRefreshMainWindow();
    fnUpdateMainCaption();
    st.PlayState[ps::MovesSinceDeal] = 0;
    st.PlayState[ps::StockHintShown] = 0;
    st.CountedEvents = 0;
    fnClearTable(st, false, newDeal);
    fnSetPrefField(st.prefs, pref::UndoUsed, pref::UndoUsedW, "0");
    fnSetPrefField(st.prefs, pref::RedoUsed, pref::RedoUsedW, "0");
    if (newDeal) {
        if (st.GameDef[gd::CardCount] == 0) fnPrepareTableForGame();
        flags.ClockRunning = false;
        panels_.lblTempo->setText("0:00:00");
        st.PlayState[ps::PassNumber] = 1;
        fnSetPrefField(st.prefs, pref::Score, pref::ScoreW, "0");
        if (dealMode == 2) fnNewDealNumber(st);
        dealCurrentGame();
    }
    st.GameRunning = true;
    st.GameWonFlag = false;
    if (counter_ && counter_->isVisible()) {
        counter_->fnCardCounterPrepare();
        counter_->repaint();
    }
    if (!keepScreen) {
        const auto on = [this](int position) { return prefText(st, position, 1) == "Y"; };
        if (on(pref::RandomBackground) || on(pref::RandomCard) || on(pref::RandomDeck))
            fnRandomizeAppearance(
                gfx_, [this](const std::string& name) { return library_.bitmap(name); }, false);
        fnPaintBackgroundFromSettings(gfx_, Canvas::Table);
    }
    fnShowScoreLabel(fnCurrentScore(st));
    fnRefreshClockAndPaint();
    if (!keepScreen) {
        fnHideTableScrollBar();
        const bool animated =
            animate && prefText(st, pref::DealAnimation, pref::DealAnimationW) != "N";
        if (!animated || !gfx_.dealAnimation) {
            fnDrawTable(gfx_, Canvas::Table, false);
            fnPaintTableFromBuffer(gfx_);
        } else {
            fnPaintTableFromBuffer(gfx_);
            filter_->runBlocked([this] { fnDrawTable(gfx_, Canvas::Window, true); });
        }
    }
    if (!flags.ClockRunning) {
        flags.ClockRunning = true;
        st.GameClockStart = now();
        fnRefreshClockAndPaint();
    }
    if (counter_ && counter_->isVisible()) {
        counter_->fnCardCounterUpdate();
        counter_->repaint();
    }
    if (st.AutoplayOn) {
        // A moment to see the deal before the first cards go up.
        fnDelay(800);
        runAutoplay();
    }
    QApplication::restoreOverrideCursor();
    setItemEnabled(Command::Pause, true);
    setItemEnabled(Command::QuitGame, true);
}

void TfrmMain::dealCurrentGame() {
    fnDealNewGame(st);
}

bool TfrmMain::selectGame(int id, const std::string& name, const std::string& player) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool gameChanged = std::to_string(id) != prefText(st, pref::Game, pref::GameW) &&
                             fnIntToZeroPadStr(id, 4) != prefText(st, pref::Game, pref::GameW);
    const bool playerChanged = player != prefText(st, pref::UserDefault, pref::UserDefaultW);
    bool dealt = false;
    if ((gameChanged || playerChanged || !st.GameRunning) && fnConfirmQuitGame("")) {
        fnGameOver();
        if (gameChanged || playerChanged) fnClearPrefCounters(st.prefs);
        if (playerChanged) {
            fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, player);
            fnSettingsFile(st).writeString(kSectionPreference, "UserDefault", player);
            fnUpdateMainCaption();
        }
        if (gameChanged || st.PlayState[ps::SmallScreenState] == 2)
            st.PlayState[ps::SmallScreenState] = 0;
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, std::to_string(id));
        fnSetPrefField(st.prefs, pref::GameName, pref::GameNameW, name);
        if (!menu_[Command::NewGame]->isEnabled()) fnEnableGameControls(true);
        if (gameChanged || st.GameDef[gd::CardCount] == 0) fnPrepareTableForGame();
        fnStartNewGame(true, true, 2, false);
        dealt = true;
    }
    QApplication::restoreOverrideCursor();
    return dealt;
}

void TfrmMain::openGameChooser() {
    // Until the game chooser is part of the program, the current game is dealt.
    const auto id = fnStrToInt(prefText(st, pref::Game, pref::GameW));
    if (!id || *id < 0) {
        fnEnableGameControls(false);
        return;
    }
    const std::string name = fnGameNameFromNumber(st, *id);
    if (name.empty()) return;
    selectGame(*id, fnTrimRight(name), prefText(st, pref::UserDefault, pref::UserDefaultW));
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
    if (armed)
        st.PlayState[ps::StockHintShown] = 1;
    else
        fnDelay(50);
}

void TfrmMain::fnGameOver() {
    if (!st.GameRunning) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    panels_.pnlPilesSize->hide();
    if (st.GameDef[gd::GameType] == 9) st.GameWonFlag = fnCurrentScore(st) >= 100;
    GameResult result;
    result.won = st.GameWonFlag;
    result.end = fnLocalNow();
    result.seconds = elapsedGameMs() / 1000;
    flags.ClockRunning = false;
    setItemEnabled(Command::Pause, false);
    setItemEnabled(Command::QuitGame, false);
    fnRecordGameResult(st, result);
    st.PlayState[ps::DraggedCard] = 0;
    st.PlayState[ps::DraggedRunTop] = 0;
    fnRefreshClockAndPaint();
    st.GameWonFlag = false;
    st.GameRunning = false;
    st.AutoplayStop = true;
    st.PlayState[ps::ExitRequested] = 0;
    QApplication::restoreOverrideCursor();
    filter_->restore();
}

int64_t TfrmMain::elapsedGameMs() const {
    if (flags.ClockRunning) return now() - st.GameClockStart;
    if (pauseOn_) return st.PauseStart - st.GameClockStart;
    return 0;
}

void TfrmMain::fnQuitGame() {
    fnGameOver();
    fnCopyBackgroundToCanvas(gfx_, Canvas::Table);
    fnPaintTableFromBuffer(gfx_);
    openGameChooser();
}

} // namespace kst
