// The hi-score window: the twenty best results of a game. Opened from the menus, or after a
// result entered a list, then with the new row selected and a congratulation as its caption.
#pragma once

#include <QDialog>
#include <string>

#include "record_windows/record_ui.h"

class QLabel;
class QListWidget;
class QTableWidget;

namespace kst {

class TfrmHiScore final : public QDialog {
    Q_OBJECT
  public:
    TfrmHiScore(SharedState& st, QWidget* parent = nullptr);

    QListWidget* lsbGames;
    QTableWidget* slScores;
    QLabel *imgScore, *imgNewScore;
    QAction* mnuClear;

    // What the opener sets before showing: the game to select and a one-time caption.
    int gameToSelect = -1;
    std::string message;
    // The 1-based row of the grid to select (0 the header).
    int selectedRow = 1;

    void fillGrid();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    SharedState& st;
};

// Opens the window modally: from a menu (the "Hi-Scor" sound, the menu picture) or for a new
// entry (the "Scores.wav" sound, the new-entry picture), with the 0-based row selected, the
// message as its caption when not empty, and game `gameId` (or the current game for -1).
void fnShowHiScores(SharedState& st, const RecordWindowHost& host, bool fromMenu, int row,
                    const std::string& message, int gameId, QWidget* parent = nullptr);

} // namespace kst
