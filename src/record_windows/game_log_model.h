// The rows of the game log window: the lines of the log that match its filters, newest first,
// each read from the file only when its row is shown.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <array>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "records/game_log_index.h"

class QFontMetrics;

namespace kst {

struct SharedState;

class GameLogModel final : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { Date, Start, Time, Game, Result, Score, Player, DealNumber, kColumns };

    GameLogModel(SharedState& st, QObject* parent = nullptr);

    // Reads the log and keeps the lines of the game and the player (none: any), newest first.
    void fill(const std::optional<std::string>& game, const std::optional<std::string>& player);
    // The width of the widest text of each column among the kept lines.
    std::array<int, kColumns> widestTexts(const QFontMetrics& metrics) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    QString cellText(int column, std::string_view field) const;
    const std::string& lineOfRow(int row) const;

    SharedState& st_;
    GameLogIndex log_;
    std::vector<uint32_t> rows_; // line numbers, newest first
    QStringList headers_;
    // The lines of the rows shown lately: one paint asks for every cell of a row.
    mutable std::unordered_map<int, std::string> shown_;
};

} // namespace kst
