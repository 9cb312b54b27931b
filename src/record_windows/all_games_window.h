// All games of one player: won and lost, the counts of this run or the longest streaks of every
// game, with the share of the first.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QRadioButton;
class QTableWidget;

namespace kst {

struct SharedState;

class TfrmStatisGiochi final : public QDialog {
    Q_OBJECT
  public:
    TfrmStatisGiochi(SharedState& st, const std::vector<std::string>& players, int selected,
                     QWidget* parent = nullptr);

    QComboBox* cboOperatore;
    QRadioButton *rbTotal, *rbSession, *rbSeries;
    QTableWidget* stgGiochi;

    void fillGrid();

  private:
    SharedState& st;
};

} // namespace kst
