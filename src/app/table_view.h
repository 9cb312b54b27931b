// What the engine asks of the screen. The main window implements it; tests record the calls.
// The engine never draws, waits or plays a sound itself: it reports events here, always after
// the piles hold the new position. Every event of play has an empty default, so a view takes
// only the ones it shows.
#pragma once

#include <array>
#include <string>

namespace kst {

// Which of the player's switches lets a moved card fly across the table: the card flights
// ("Cards_Animate"), the redeal animation ("Redeal_Animation"), or none (put down at once).
enum class Flight { Cards, Redeal, None };

// One card, or a run of `cards` cards led by `card`, left pile `from`, where the card stood at
// `fromSlot` (0-based from the bottom), for pile `to`, where it now lies at `toSlot` (-1: the
// moved cards are the pile's top). Pile names: "Mazzo" (stock), "Mazzo_Vis" (waste),
// "Mazzo_Waste" (second waste), "Dest"n, "Fila"n, "Appogg"n. The piles already hold the new
// position; the cards the move put down after this one are not there yet. A card that leaves a
// grid leaves its gap there, so the others keep their slots until the move closes the gaps.
struct CardMove {
    int card = 0;
    int cards = 1;
    std::string from;
    int fromSlot = 0;
    std::string to;
    bool asBack = false; // the card travels face down
    Flight flight = Flight::Cards;
    int toSlot = -1;
};

class TableView {
  public:
    virtual ~TableView() = default;
    // The table was cleared: paint the background alone and show it.
    virtual void paintEmptyTable() = 0;
    // The score changed: show it in the score label.
    virtual void showScore(int score) = 0;
    // The deal number changed: refresh the main window caption.
    virtual void refreshCaption() = 0;

    // Cards went from one pile to another: fly them there (the flight is over when this returns)
    // or put them down.
    virtual void cardMoved(const CardMove&) {}
    // The top card of a tableau pile was turned face up where it lies.
    virtual void cardTurnedUp(int /*card*/, const std::string& /*pile*/) {}
    // A pile's look changed without a card arriving (emptied, reordered, its edges): redraw it.
    virtual void pileChanged(const std::string& /*pile*/) {}
    // Many piles changed at once (undo, redo, a redeal): redraw the whole table.
    virtual void tableChanged() {}
    // The empty stock (or waste) that serves as the redeal button shows its pressed look and a
    // redeal waits for the release; `armed` false restores the normal look.
    virtual void stockRedealMark(bool /*armed*/) {}
    // A card of a pairing game was selected (on) or left the selection (off).
    virtual void cardHighlighted(int /*card*/, bool /*on*/) {}
    // A game's own marks on the table (the next-rank hints under the foundations, the stock
    // round's counter) need drawing again: the move that changes them is complete.
    virtual void overlaysChanged() {}

    // Sounds by name: `enabled` tells whether the sound's own switch is on; the sound service
    // adds the master switch.
    virtual void playSound(const std::string& /*name*/, bool /*enabled*/) {}
    virtual void playSoundLoop(const std::string& /*name*/, bool /*enabled*/) {}
    virtual void stopSound() {}

    // The card counter: a card entered (or left) an area (1 stock, 2 waste, 3 second waste,
    // 4 tableau, 5 foundation, 6 reserve), face up or down; the stock group changed as a whole
    // (a redeal), which a counter of the tableau only ignores; and a new position (a deal, an
    // undo or redo, a step of a demonstration), which every counter rebuilds from the piles.
    virtual void countCard(int /*card*/, int /*area*/, bool /*entered*/, bool /*faceUp*/) {}
    virtual void countAllCards() {}
    virtual void recountAllCards() {}

    // A poker hand of the grid was made with the last card: show it on the panel with the running
    // total, highlight its five tableau piles (0-based), pause, and take the highlight off.
    virtual void pokerHand(const std::string& /*name*/, int /*points*/, int /*runningTotal*/,
                           const std::array<int, 5>& /*piles*/) {}
    // The poker panel shows only the total.
    virtual void pokerTotal(int /*total*/) {}

    // Undo and redo are available (false when the settings switch them off).
    virtual void undoRedoEnabled(bool /*enabled*/) {}
    // Automatic play or a pair removal won the game: end it now.
    virtual void gameWon() {}

    // The life of a game. Every event has an empty default, so a view takes only what it shows.
    // The current game's definition is loaded: fit the card size to the screen and lay the
    // piles out for it.
    virtual void prepareTable() {}
    // A new deal (or a loaded or restarted layout) is ready: show it, with the deal animation
    // when `animate`, under the input block (random appearance first, when chosen).
    virtual void showNewDeal(bool /*animate*/) {}
    // A game started or ended: the commands that need a running game follow it, and a game's
    // end hides the pile-size hint.
    virtual void gameRunningChanged(bool /*running*/) {}
    // The commands that need a current game (none after the current game was deleted).
    virtual void gameControlsEnabled(bool /*enabled*/) {}
    // The game clock started, stopped or jumped: show its time now.
    virtual void clockChanged() {}
    // Repaint the main window and the card counter at once.
    virtual void refreshWindow() {}
    // Wait so long without taking input (the pause before automatic play after a deal).
    virtual void delay(int /*ms*/) {}
    // A won game: after a short wait, run the winning animation in style 1 or 2 under the
    // filter that ends it at the first key or button, with the "Won" sound when `sound`.
    virtual void celebrateWin(int /*style*/, bool /*sound*/) {}
    // A close was asked while the winning animation ran: close the main window now.
    virtual void closeWindow() {}
    // The game-won dialog that offers a new game.
    virtual void showGameWon() {}
    // The result entered the hi-score list at this 0-based row: show the list with the caption.
    virtual void showHiScores(int /*row*/, const std::string& /*caption*/) {}
    // The game chooser (after the Quit game command).
    virtual void openGameChooser() {}
    // The demo replay was switched on or off: its panel, background and table follow.
    virtual void demoModeChanged(bool /*on*/) {}
    // The demo replay stands at this position of 1 to `last`.
    virtual void demoPosition(int /*position*/, int /*last*/) {}
};

// Used when no window is attached (the headless driver, most tests).
class NullTableView final : public TableView {
  public:
    void paintEmptyTable() override {}
    void showScore(int) override {}
    void refreshCaption() override {}
};

} // namespace kst
