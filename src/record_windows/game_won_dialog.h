// The dialog after a won game: the player's totals for the game and the next step.
#pragma once

#include <QDialog>

#include "record_windows/record_ui.h"

class QPushButton;

namespace kst {

class WonLostBox;

class TfrmGameWon final : public QDialog {
    Q_OBJECT
  public:
    TfrmGameWon(SharedState& st, const RecordWindowHost& host, QWidget* parent = nullptr);

    WonLostBox* grpTotal;
    QPushButton *btnNewGame, *btnRestart, *btnStatistics, *btnOpenGame, *btnSelectGame, *btnCancel,
        *btnHelp;

    void fillTotal();

  protected:
    void done(int result) override;

  private:
    // Hides the dialog, runs a main-window command and closes, or shows the dialog again when
    // no game runs afterwards.
    void runThenCloseIfPlaying(const std::function<void()>& command);

    SharedState& st;
    RecordWindowHost host_;
};

void fnShowGameWon(SharedState& st, const RecordWindowHost& host);

} // namespace kst
