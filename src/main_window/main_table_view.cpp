/*
 * Turns the notices of a running game into drawing, sound, card counter updates and window
 * actions, all through the one main window it holds. For a changed card or pile it picks the
 * cheapest redraw that is still right: the touched piles are drawn in the table buffer and then
 * painted to the window, or the whole table is laid out and drawn again. Calls that concern the
 * window's own state are passed straight on to it.
 */
#include "main_window/main_table_view.h"

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "app/sound_service.h"
#include "drawing/card_places.h"
#include "drawing/overlays.h"
#include "drawing/pile_redraw.h"
#include "drawing/table_drawing.h"
#include "engine/history.h"
#include "engine/piles.h"
#include "layout/card_positions.h"
#include "layout/pile_extent.h"
#include "main_window/card_counter.h"
#include "main_window/input_filter.h"
#include "main_window/main_window.h"
#include "main_window/move_flight.h"
#include "platform/gui/waits.h"
#include "record_windows/hi_score_window.h"

namespace kst {

namespace {

// Must stay equal to the constant of the same name in main_table.cpp: the full redraw picks its
// overlay by that one, overlaysChanged by this one.
constexpr int kStockRoundGame = 23;

} // namespace

void MainTableView::paintEmptyTable() {
    w_.fnPaintEmptyTable();
}

void MainTableView::showScore(int score) {
    w_.fnShowScoreLabel(score);
}

void MainTableView::refreshCaption() {
    w_.fnUpdateMainCaption();
}

// Runs after the piles have changed. A move that flies is left wholly to the flight; next come
// moves that need the full redraw, and only the rest get by with redrawing the two piles.
void MainTableView::cardMoved(const CardMove& move) {
    if (fnMoveFlies(w_, move)) return fnFlyMove(w_, move);
    TableGfx& g = w_.gfx();
    SharedState& st = w_.state();
    if (fnMoveNeedsWholeTable(st, move)) {
        w_.fnRedrawTable();
        return;
    }
    // The source pile as it was: the moved cards stood at fromSlot, now on top of `to`.
    const std::string now = pileStringByName(st, move.from);
    const std::string to = pileStringByName(st, move.to);
    // A card takes three characters in a pile string, so a move of 2 cards covers the last 6 of
    // the target; a count of 0 is taken as 1.
    const size_t moved = static_cast<size_t>(std::max(move.cards, 1)) * 3;
    // A target string shorter than the moved part is used whole: the unsigned subtraction would
    // wrap round and substr would throw.
    const std::string before = fnSourceBeforeMove(
        now, to.size() >= moved ? to.substr(to.size() - moved) : to, move.fromSlot);
    // Both piles are redrawn before the single paint below, so the window goes from the old
    // position to the new one in one step.
    fnRedrawMoveSource(g, move, now, before);
    fnRedrawPileOnTable(g, move.to);
    fnPaintTableFromBuffer(g);
}

void MainTableView::cardTurnedUp(int, const std::string& pile) {
    if (fnPileNeedsWholeTable(w_.state(), pile, 0)) return tableChanged();
    fnRedrawPileOnTable(w_.gfx(), pile);
    fnPaintTableFromBuffer(w_.gfx());
}

void MainTableView::pileChanged(const std::string& pile) {
    // Only a pile shown by its top card alone can be drawn again by itself; a fan may have
    // shrunk or changed order anywhere.
    const SharedState& st = w_.state();
    // Either condition alone forces the full redraw, even for a pile shown by its top card.
    if (!fnPileShownByTop(st, pile) || fnPileNeedsWholeTable(st, pile, 0)) return tableChanged();
    fnRedrawPileOnTable(w_.gfx(), pile);
    fnPaintTableFromBuffer(w_.gfx());
}

void MainTableView::tableChanged() {
    w_.fnRedrawTable();
}

void MainTableView::stockRedealMark(bool armed) {
    w_.fnDrawStockMark(armed);
}

void MainTableView::cardHighlighted(int card, bool) {
    // The highlight inverts the card's picture: the second call gives the card back.
    int l = 0, t = 0, r = 0, b = 0;
    // A card with no place on the table is skipped, with nothing drawn.
    if (!fnFindCardRect(w_.state(), card, l, t, r, b)) return;
    fnHighlightCard(w_.gfx(), Canvas::Table, false, l, t, r, b);
    fnPaintTableFromBuffer(w_.gfx());
}

void MainTableView::overlaysChanged() {
    const int type = w_.state().GameDef[gd::GameType];
    if (type == kStockRoundGame)
        fnDrawStockRoundCounter(w_.gfx());
    else
        fnDrawFoundationRankHints(w_.gfx());
}

void MainTableView::playSound(const std::string& name, bool enabled) {
    fnPlaySound(w_.state(), name, enabled);
}

void MainTableView::playSoundLoop(const std::string& name, bool enabled) {
    fnPlaySoundLoop(w_.state(), name, enabled);
}

void MainTableView::stopSound() {
    fnStopSound(w_.state());
}

// Nothing is noted while the counter is absent or hidden, so it can't rely on these calls alone to
// be up to date when it is shown. Areas other than 1 and 2 all count as elsewhere.
void MainTableView::countCard(int card, int area, bool entered, bool faceUp) {
    TfrmCardCounter* counter = w_.cardCounter();
    if (!counter || !counter->isVisible()) return;
    const int where = area == 1 ? CounterStock : area == 2 ? CounterWaste : CounterElsewhere;
    counter->fnCardCounterSetCard(card, where, entered ? CounterShow : CounterNone, faceUp);
}

void MainTableView::countAllCards() {
    TfrmCardCounter* counter = w_.cardCounter();
    if (counter && counter->isVisible()) counter->fnCardCounterSetCard(-1, 0, CounterShow, false);
}

void MainTableView::recountAllCards() {
    TfrmCardCounter* counter = w_.cardCounter();
    if (counter && counter->isVisible()) counter->fnCardCounterUpdate();
}

void MainTableView::pokerHand(const std::string& name, int points, int runningTotal,
                              const std::array<int, 5>& piles) {
    TableGfx& g = w_.gfx();
    // With 25 points and a running total of 140 the panel reads "25 points" and "Total: 140
    // points".
    fnDrawPokerPanelText(g, name, std::to_string(points) + " points", "Total",
                         ": " + std::to_string(runningTotal) + " points");
    fnHighlightPokerHand(g, piles);
    // The hand stays marked for a moment; the window repaints meanwhile but takes no input.
    fnDelay(500);
    // The same piles must be passed as before the wait, since this second call takes the marking
    // off again.
    fnHighlightPokerHand(g, piles);
}

void MainTableView::pokerTotal(int total) {
    fnDrawPokerTotal(w_.gfx(), total);
}

void MainTableView::undoRedoEnabled(bool enabled) {
    w_.fnSetUndoRedoEnabled(enabled);
}

void MainTableView::gameWon() {
    w_.endFinishedGame();
}

void MainTableView::prepareTable() {
    w_.prepareTable();
}

void MainTableView::showNewDeal(bool animate) {
    w_.showNewDeal(animate);
}

void MainTableView::gameRunningChanged(bool running) {
    w_.gameRunningChanged(running);
}

void MainTableView::gameControlsEnabled(bool enabled) {
    w_.fnEnableGameControls(enabled);
}

void MainTableView::clockChanged() {
    w_.fnRefreshClockAndPaint();
}

void MainTableView::refreshWindow() {
    w_.fnRefreshMainWindow();
}

void MainTableView::delay(int ms) {
    TfrmMain::RunningLoop busy(w_);
    // Negative times become 0 before the cast: -1 as an unsigned 32-bit number would be a wait of
    // some 49 days.
    fnDelay(static_cast<uint32_t>(std::max(ms, 0)));
}

void MainTableView::celebrateWin(int style, bool sound) {
    w_.celebrateWin(style, sound);
}

void MainTableView::closeWindow() {
    w_.closeFromEngine();
}

void MainTableView::showGameWon() {
    w_.showGameWon();
}

// Saves the filter's mode, lifts the filter for as long as the window is open, then puts the mode
// back, so the interrupted stretch of play goes on under the same input rules.
void MainTableView::showHiScores(int row, const std::string& caption) {
    // The window takes input whatever stretch of the table's input filter it opens in.
    InputFilter& filter = w_.inputFilter();
    const InputFilterMode before = filter.mode();
    filter.restore();
    const InputHoldSuspended open(filter);
    fnShowHiScores(w_.state(), w_.recordHost(), false, row, caption, -1);
    // Runs while the suspension is still in force; that ends only when the function returns.
    filter.setMode(before);
}

void MainTableView::openGameChooser() {
    w_.openGameChooser();
}

// The flag is not used: the main window is told only that the mode changed.
void MainTableView::demoModeChanged(bool) {
    w_.demoModeChanged();
}

void MainTableView::demoPosition(int position, int last) {
    w_.showDemoPosition(position, last);
}

} // namespace kst
