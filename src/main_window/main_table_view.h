// The engine's events as the main window turns them into pictures and sounds. Moved cards fly
// to their new place where the player's switches let them, and are put down at once otherwise.
#pragma once

#include "app/table_view.h"

namespace kst {

class TfrmMain;

// The window creates this view before its own widgets exist and puts it in st.view only once they
// are built, so no event arrives too early. Close and destructor both put the previous view back,
// provided st.view is still this one.
class MainTableView final : public TableView {
  public:
    // Runs in the window's initializer list, before menus and panels are built: it may keep the
    // reference but call nothing through it.
    explicit MainTableView(TfrmMain& window) : w_(window) {}
    void paintEmptyTable() override;
    void showScore(int score) override;
    void refreshCaption() override;

    void cardMoved(const CardMove& move) override;
    void cardTurnedUp(int card, const std::string& pile) override;
    void pileChanged(const std::string& pile) override;
    void tableChanged() override;
    // Dragging off the pressed empty pile passes false, and the redeal waiting for the release is
    // dropped with it.
    void stockRedealMark(bool armed) override;
    void cardHighlighted(int card, bool on) override;
    void overlaysChanged() override;
    // The caller reads the preference: picking up a card passes SoundsCardUp as enabled.
    void playSound(const std::string& name, bool enabled) override;
    void playSoundLoop(const std::string& name, bool enabled) override;
    void stopSound() override;
    void countCard(int card, int area, bool entered, bool faceUp) override;
    void countAllCards() override;
    void recountAllCards() override;
    void pokerHand(const std::string& name, int points, int runningTotal,
                   const std::array<int, 5>& piles) override;
    void pokerTotal(int total) override;
    void undoRedoEnabled(bool enabled) override;
    void gameWon() override;

    void prepareTable() override;
    void showNewDeal(bool animate) override;
    void gameRunningChanged(bool running) override;
    void gameControlsEnabled(bool enabled) override;
    void clockChanged() override;
    void refreshWindow() override;
    void delay(int ms) override;
    // A close asked meanwhile clears st.VictoryAnimationRunning, which ends the animation.
    void celebrateWin(int style, bool sound) override;
    void closeWindow() override;
    void showGameWon() override;
    void showHiScores(int row, const std::string& caption) override;
    void openGameChooser() override;
    void demoModeChanged(bool on) override;
    void demoPosition(int position, int last) override;

  private:
    TfrmMain& w_;
};

} // namespace kst
