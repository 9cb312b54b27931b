// The overall-score windows: the ranking of all players, one player's best results per game
// (from which a game can be started) and the player's text for the on-line ranking.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "record_windows/record_ui.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kst {

class TfrmStatisOverall final : public QDialog {
    Q_OBJECT
  public:
    TfrmStatisOverall(SharedState& st, const RecordWindowHost& host, QWidget* parent = nullptr);

    QTableWidget* slScores;
    QPushButton *btnClose, *btnHelp, *btnDetails, *btnPublish;
    QLabel *lblChampions, *lblChampionsLink;
    QAction* mnuClear;

    void fnFillOverallGrid();
    void openDetails();
    void openPublishing();
    // The published line of a grid row (0-based); empty when the row has none.
    std::string publishedLine(int row) const;

  private:
    void rowChanged();

    SharedState& st;
    RecordWindowHost host_;
    std::vector<std::string> published_;
};

class TfrmStatisOverallDetails final : public QDialog {
    Q_OBJECT
  public:
    TfrmStatisOverallDetails(SharedState& st, const RecordWindowHost& host,
                             const std::string& player, QWidget* parent = nullptr);

    QTableWidget* slDetails;
    QLabel *lblScore, *lblTime;
    QPushButton *btnClose, *btnHelp, *btnPlay;
    // A game was started from the window.
    bool gameStarted = false;

    void fnFillDetails();
    void playThisGame();

  private:
    SharedState& st;
    RecordWindowHost host_;
    std::string player_;
};

class TfrmStatisOverallInternet1 final : public QDialog {
    Q_OBJECT
  public:
    TfrmStatisOverallInternet1(SharedState& st, const std::string& score,
                               QWidget* parent = nullptr);

    QLineEdit *edtWeb, *edtScore;

  protected:
    void showEvent(QShowEvent* event) override;
};

// The publishing text of a published line: its three parts without their trailing blanks.
std::string fnPublishingText(const std::string& publishedLine);

// The overall-score command; statisticsWindow is the statistics window it was opened from, which
// closes when a game is started from the details.
void fnShowOverallScore(SharedState& st, const RecordWindowHost& host,
                        QDialog* statisticsWindow = nullptr);

} // namespace kst
