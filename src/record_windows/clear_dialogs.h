// Clearing records: the statistics of one player or all players in one game or all games, and
// (from the options) the hi-scores together with the overall scores.
#pragma once

#include <QDialog>

#include "record_windows/record_ui.h"

class QComboBox;
class QPushButton;

namespace kst {

class TfrmStatisCanc final : public QDialog {
    Q_OBJECT
  public:
    TfrmStatisCanc(SharedState& st, QWidget* parent = nullptr);

    QComboBox *cboPlayers, *cboGames;
    QPushButton *btnOK, *btnCancel, *btnHelp;

    // Asks, clears and closes; stays open when the answer is No.
    void clearChosen();

  private:
    SharedState& st;
};

class TfrmClearValues final : public QDialog {
    Q_OBJECT
  public:
    TfrmClearValues(SharedState& st, const RecordWindowHost& host, QWidget* parent = nullptr);

    QPushButton *btnClearStatistics, *btnClearScores, *btnClose, *btnHelp;

  private:
    SharedState& st;
    RecordWindowHost host_;
};

void fnShowClearStatisticsDialog(SharedState& st, const RecordWindowHost& host,
                                 QWidget* parent = nullptr);
void fnShowClearValuesDialog(SharedState& st, const RecordWindowHost& host,
                             QWidget* parent = nullptr);

} // namespace kst
