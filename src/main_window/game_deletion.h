// What deleting a customised game asks of the main window: no current game when it was the one
// being played, its statistics and hi-scores cleared, the game lists shown as they now are.
#pragma once

#include <QObject>

#include "app/custom_games.h"

namespace kst {

class TfrmMain;

class MainWindowDeletion final : public QObject, public CustomGameDeletion {
  public:
    explicit MainWindowDeletion(TfrmMain& main, QObject* parent = nullptr)
        : QObject(parent), main_(main) {}
    void selectNoGame() override;
    void clearStatistics(int gameId) override;
    void clearHiScores(int gameId, const std::string& scoringMode) override;
    void refreshGameLists() override;
    void showBusy(bool busy) override;

  private:
    TfrmMain& main_;
};

} // namespace kst
