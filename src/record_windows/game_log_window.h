// The game log: one line per finished game, newest first, filtered by player and game.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QTableView;

namespace kst {

struct SharedState;
class GameLogModel;

class TfrmStatisLog final : public QDialog {
    Q_OBJECT
  public:
    // Each list starts with its "all" entry.
    TfrmStatisLog(SharedState& st, const std::vector<std::string>& players,
                  const std::vector<std::string>& games, QWidget* parent = nullptr);

    QComboBox *cboPlayers, *cboGames;
    QTableView* stgLog;

    void fillGrid();

  private:
    SharedState& st;
    GameLogModel* log;
    std::vector<int> designedWidths;
};

} // namespace kst
