// The "Total" box of the statistics window and the game-won dialog: games won and lost with their
// shares and the percentage picture. The statistics window's "Current session" box has the same
// form.
#pragma once

#include <QGroupBox>
#include <cstdint>
#include <string>

class QLabel;

namespace kst {

struct SharedState;

class WonLostBox final : public QGroupBox {
    Q_OBJECT
  public:
    explicit WonLostBox(const QString& title, QWidget* parent = nullptr);

    QLabel *lblWon, *lblLost, *lblTotal; // "Won:", "Lost:", "Total: "
    QLabel *lblWonValue, *lblLostValue, *lblTotalValue;
    QLabel *lblWonShare, *lblLostShare; // "(67%)"
    QLabel* imgPercent;
};

// Fills the box with two counts; returns the won share (0 when there are no games).
int fnFillWonLostCounts(const SharedState& st, int64_t won, int64_t lost, WonLostBox* box);

// Fills the box with the statistics of the game (by name) and player; returns the won share.
int fnFillWonLostLabels(SharedState& st, const std::string& gameName, const std::string& player,
                        WonLostBox* box);

} // namespace kst
