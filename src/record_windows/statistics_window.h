// The statistics window: one game and one player, with the totals, the counts of this run and the
// longest streaks; from it the all-games, players and log windows, the hi-scores, the overall
// score and the clearing of statistics.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "record_windows/record_ui.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace kst {

class BarChart;
class WonLostBox;

class TfrmStatistics final : public QDialog {
    Q_OBJECT
  public:
    TfrmStatistics(SharedState& st, const RecordWindowHost& host, QWidget* parent = nullptr);

    QComboBox *cboPlayers, *cboGames;
    WonLostBox *boxTotal, *boxSession;
    QGroupBox* grpSeries;
    BarChart* GraphSer;
    QLabel *lblSeriesWon, *lblSeriesWonValue, *lblSeriesLost, *lblSeriesLostValue;
    QLabel* lblCurrent;
    QPushButton *btnOK, *btnHelp, *btnLog, *btnPlayers, *btnAllGames, *btnHiScores, *btnOverall;
    QAction* mnuClear;

    // The button commands, which the main window's statistics items also run on a window they
    // never show.
    void openLogStatistics();
    void openPlayersStatistics();
    void openAllGames();
    void openHiScores();
    void openOverallScore();
    void clearStatistics();

    void fnFillStatisticsForm();
    void fnStatisticsCaption();

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

  private:
    QWidget* owner();

    SharedState& st;
    RecordWindowHost host_;
    std::vector<std::string> players_;
    std::string creationPlayer_;
    int creationGameId_ = -1;
    int shownGameId_ = -1;
};

// The main window's commands: the statistics window, or one of the windows opened from it.
enum class StatisticsCommand { Window, PlayersStatistics, AllGames, Log };
void fnRunStatisticsCommand(SharedState& st, const RecordWindowHost& host, StatisticsCommand which);

} // namespace kst
