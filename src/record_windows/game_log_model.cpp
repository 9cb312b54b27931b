/*
 * Shows a fixed-width text log as a table without holding its lines in memory. The index gives
 * each field of a line a small number, its key, so filtering and finding column widths compare
 * keys instead of texts. fill() must run first: it opens the log and keeps the numbers of the
 * matching lines, which the other methods use as rows. data() then fetches a line through a small
 * cache, cuts the column out of it and formats it with cellText(), which the width measurement
 * uses too.
 */
#include "record_windows/game_log_model.h"

#include <QFontMetrics>
#include <algorithm>

#include "app/record_paths.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/gui/qt_text.h"
#include "record_windows/record_ui.h"

namespace kst {

namespace {

// Positions count from 1, so {10, 5} takes the characters at offsets 9 to 13. The entries of the
// table below are looked up by column number and must stay in the order of the Column enum, which
// is not the order of the fields in the line: the player stands before the result there.
struct Place {
    int position, length;
    GameLogIndex::Key key;
    bool shape; // the key holds the field's shape, not its text
};

// Where each column's text stands in a log line, and what the index knows it by.
constexpr Place kPlaces[GameLogModel::kColumns] = {
    {1, 8, GameLogIndex::Date, false},     {10, 5, GameLogIndex::Start, true},
    {19, 6, GameLogIndex::Time, true},     {31, 50, GameLogIndex::GameName, false},
    {113, 4, GameLogIndex::Result, false}, {121, 6, GameLogIndex::Score, true},
    {82, 30, GameLogIndex::Player, false}, {128, 15, GameLogIndex::DealNumber, true},
};

// A line too short to reach the field gives an empty text, and one that ends inside it gives the
// part that is there, so damaged lines do not throw.
std::string_view field(std::string_view line, int column) {
    const Place& place = kPlaces[column];
    if (size_t(place.position) > line.size()) return {};
    return line.substr(size_t(place.position - 1), size_t(place.length));
}

bool isStartTime(std::string_view start) {
    // The length is tested first, which keeps the later positions in range. This checks the form
    // only: "99:99" passes.
    return start.size() == 5 && fnIsAllDigits(start.substr(0, 2)) && start[2] == ':' &&
           fnIsAllDigits(start.substr(3, 2));
}

} // namespace

GameLogModel::GameLogModel(SharedState& st, QObject* parent)
    : QAbstractTableModel(parent), st_(st) {
    // In the order of the Column enum, as headerData() indexes this list by column.
    headers_ = {fnRecordQString(st, 2001), fnRecordQString(st, 2002),    fnRecordQString(st, 2003),
                fnRecordQString(st, 2004), fnRecordQString(st, 2005),    fnRecordQString(st, 2007),
                fnRecordQString(st, 2008), QStringLiteral("Game number")};
}

void GameLogModel::fill(const std::optional<std::string>& game,
                        const std::optional<std::string>& player) {
    beginResetModel();
    // The cache is keyed by row, and a row means another line after a new filter, so it has to be
    // emptied together with the rows.
    shown_.clear();
    rows_.clear();
    // A missing log is an empty one.
    log_.open(st_, fnProgramPath(st_, kStatLogFile));
    auto wanted = [&](GameLogIndex::Key key, const std::optional<std::string>& text) {
        return text ? log_.findKey(key, fnTrimRight(*text)) : std::optional<uint32_t>();
    };
    const auto gameKey = wanted(GameLogIndex::GameName, game);
    const auto playerKey = wanted(GameLogIndex::Player, player);
    // A missing key has two meanings: no filter was given, or the name does not occur in the log.
    // In the second case no line can match, and the table stays empty instead of showing
    // everything.
    if ((!game || gameKey) && (!player || playerKey)) {
        rows_.reserve(log_.size());
        // Counts down to put the last line first. The test comes before the decrement takes
        // effect, so the unsigned counter stops at 0 and an empty log skips the loop.
        for (size_t i = log_.size(); i-- > 0;)
            if ((!gameKey || log_.key(i, GameLogIndex::GameName) == *gameKey) &&
                (!playerKey || log_.key(i, GameLogIndex::Player) == *playerKey))
                rows_.push_back(uint32_t(i));
    }
    endResetModel();
}

std::array<int, GameLogModel::kColumns>
GameLogModel::widestTexts(const QFontMetrics& metrics) const {
    // The texts each column shows: their keys among the kept lines, found in one pass.
    std::array<std::vector<char>, kColumns> present;
    // One flag per key of the column. A player with thousands of games is thus measured once, not
    // once per line.
    for (int c = 0; c < kColumns; ++c)
        present[c].assign(log_.keyCount(kPlaces[c].key), 0);
    for (uint32_t line : rows_)
        for (int c = 0; c < kColumns; ++c)
            present[c][log_.key(line, kPlaces[c].key)] = 1;
    // A shape stands for every text of it: drawn with the widest digit it is the widest of them.
    QChar widestDigit = u'0';
    for (char16_t digit = u'1'; digit <= u'9'; ++digit)
        if (metrics.horizontalAdvance(QChar(digit)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QChar(digit);
    std::array<int, kColumns> widths{};
    for (int c = 0; c < kColumns; ++c) {
        const Place& place = kPlaces[c];
        // Takes the text by value because the digits are overwritten for measuring.
        auto width = [&](QString text) {
            if (place.shape)
                for (QChar& ch : text)
                    if (ch.isDigit()) ch = widestDigit;
            return metrics.horizontalAdvance(text);
        };
        for (size_t key = 0; key < present[c].size(); ++key) {
            if (!present[c][key]) continue;
            // Measured as it will be shown, after formatting, since a date or a time can differ in
            // length from its text in the log.
            const QString text = cellText(c, log_.keyText(place.key, uint32_t(key)));
            widths[c] = std::max(widths[c], width(text));
            // Ten hours or more show "*" for the hours: the shape does not tell which.
            if (c == Time && !text.isEmpty())
                widths[c] = std::max(widths[c], width(u'*' + text.mid(1)));
        }
    }
    return widths;
}

QString GameLogModel::cellText(int column, std::string_view text) const {
    switch (column) {
    case Date:
        return fnShortDate(std::string(text));
    case Start:
        // A start time that is not in the form 12:34 leaves the cell blank.
        return isStartTime(text) ? fnQtText(text) : QString();
    case Time:
        return fnPlayingTime(std::string(text));
    case Result:
        // The field is four characters wide and is compared with its trailing space; other texts
        // get the second wording.
        return fnRecordQString(st_, text == "Won " ? 2009 : 2010);
    case Score:
        return fnQtText(fnTrimLeft(fnTrimRight(text)));
    default:
        return fnQtText(fnTrimRight(text));
    }
}

// The reference points into the cache and holds until the cache is cleared, by a later call or by
// fill(), so use it at once. The cache is dropped whole at 512 rows, which bounds its memory while
// scrolling through a long log.
const std::string& GameLogModel::lineOfRow(int row) const {
    auto it = shown_.find(row);
    if (it != shown_.end()) return it->second;
    if (shown_.size() >= 512) shown_.clear();
    return shown_.emplace(row, log_.line(rows_[size_t(row)])).first->second;
}

int GameLogModel::rowCount(const QModelIndex& parent) const {
    // The grid keeps one (empty) row when no line is shown.
    return parent.isValid() ? 0 : std::max(1, int(rows_.size()));
}

int GameLogModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant GameLogModel::data(const QModelIndex& index, int role) const {
    // This also catches the one row that rowCount() reports for an empty table, whose cells stay
    // blank.
    if (!index.isValid() || size_t(index.row()) >= rows_.size()) return {};
    if (role == Qt::TextAlignmentRole) {
        const bool right = index.column() == Time || index.column() == Score;
        return int(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
    }
    if (role != Qt::DisplayRole) return {};
    return cellText(index.column(), field(lineOfRow(index.row()), index.column()));
}

QVariant GameLogModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns) return {};
    if (role == Qt::DisplayRole) return headers_[section];
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

} // namespace kst
