// All players of one game: the five best players by their share of games won or by their
// average score, as a bar chart.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QListWidget;
class QRadioButton;

namespace kst {

struct SharedState;
class BarChart;

class TfrmStatisOperat final : public QDialog {
    Q_OBJECT
  public:
    TfrmStatisOperat(SharedState& st, const std::vector<std::string>& games, int selected,
                     const std::vector<std::string>& players, QWidget* parent = nullptr);

    QListWidget* lsbGames;
    QRadioButton *rbWon, *rbAverage;
    BarChart* grafPlayer;

    void fillChart();

  private:
    SharedState& st;
    std::vector<std::string> players_;
};

} // namespace kst
