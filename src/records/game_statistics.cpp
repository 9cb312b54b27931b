#include "records/game_statistics.h"

#include <algorithm>
#include <cctype>

#include "app/record_paths.h"
#include "app/text_utils.h"
#include "platform/outside_text.h"
#include "records/game_log.h"
#include "records/record_numbers.h"
#include "records/record_text.h"
#include "records/record_transaction.h"

namespace kst {

namespace {

struct Field {
    int column, width;
    int64_t StatRecord::*value;
};

constexpr Field kFields[] = {
    {1, 6, &StatRecord::won},
    {8, 6, &StatRecord::lost},
    {15, 6, &StatRecord::longestWinStreak},
    {22, 6, &StatRecord::longestLossStreak},
    {29, 6, &StatRecord::currentWinStreak},
    {36, 6, &StatRecord::currentLossStreak},
    {43, 12, &StatRecord::totalScore},
    {56, 12, &StatRecord::reserved},
};

std::string section(int gameId) {
    return fnIntToZeroPadStr(gameId, 4);
}

int64_t prefNumber(const SharedState& st, int position, int width) {
    return fnParseNumberText(fnGetPrefField(st.prefs, position, width)).value_or(0);
}

bool sameTextIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower((unsigned char)x) == std::tolower((unsigned char)y);
           });
}

GameStatistics statisticsFrom(const SharedState& st, std::string_view bytes, int gameId,
                              const std::string& player) {
    GameStatistics out;
    auto stored = rectext::readKey(bytes, section(gameId), fnTrimRight(player));
    out.record = fnParseStatRecord(fnTrimRight(stored.value_or(kZeroStatRecord)));
    const std::string current = fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW);
    if (fnTrimLeft(player) == current && gameId == fnCurrentGameId(st)) {
        out.wonThisRun = prefNumber(st, pref::GamesWon, pref::GamesWonW);
        out.lostThisRun = prefNumber(st, pref::GamesLost, pref::GamesLostW);
    }
    return out;
}

// The statistics-file part of clearing, on the file's bytes.
void clearStatFile(std::string& bytes, int gameId, const std::string& player, bool allPlayers,
                   bool allGames) {
    if (allPlayers && allGames) {
        bytes = kVersionHeader;
    } else if (allGames) {
        std::vector<std::string> names = rectext::sectionNames(bytes);
        for (size_t i = 0; i < names.size(); ++i) {
            if (sameTextIgnoringCase(names[i], "Version")) continue;
            if (std::find(names.begin(), names.begin() + long(i), names[i]) !=
                names.begin() + long(i))
                continue;
            rectext::writeKey(bytes, names[i], player, kZeroStatRecord);
        }
    } else if (allPlayers) {
        for (const std::string& line : rectext::sectionLines(bytes, section(gameId))) {
            size_t eq = line.find('=');
            if (eq != std::string::npos && eq > 0)
                rectext::writeKey(bytes, section(gameId), line.substr(0, eq), kZeroStatRecord);
        }
    } else {
        rectext::writeKey(bytes, section(gameId), player, kZeroStatRecord);
    }
}

// The game-log part of clearing: the lines to remove go, the others stay in order.
void clearGameLog(std::string& bytes, int gameId, const std::string& player, bool allPlayers,
                  bool allGames) {
    std::string kept;
    for (const rectext::Line& line : rectext::splitLines(bytes)) {
        std::string_view text = rectext::lineText(bytes, line);
        bool gameMatches = allGames || fnGameLogLineGameId(text) == gameId;
        bool playerMatches = allPlayers || fnGameLogLinePlayer(text) == player;
        if (gameMatches && playerMatches) continue;
        kept += text;
        kept += rectext::kCrLf;
    }
    bytes = std::move(kept);
}

} // namespace

std::string fnFormatStatRecord(const StatRecord& record) {
    std::string text;
    for (const Field& field : kFields) {
        if (!text.empty()) text += ' ';
        text += fnIntToZeroPadStr(record.*field.value, field.width);
    }
    return text;
}

StatRecord fnParseStatRecord(std::string_view text, bool* complete) {
    StatRecord record;
    bool whole = text.size() == kStatRecordLength;
    for (const Field& field : kFields) {
        auto value = fnRecordNumber(text, field.column, field.width);
        if (!value) {
            whole = false;
            break;
        }
        record.*field.value = *value;
        // The blank that separates this field from the next.
        size_t gap = size_t(field.column - 1 + field.width);
        if (gap < text.size() && text[gap] != ' ') whole = false;
    }
    if (complete) *complete = whole;
    return record;
}

bool fnUpdateGameStatistics(SharedState& st, bool won) {
    const std::string file = fnProgramPath(st, kStatFile);
    const int gameId = fnCurrentGameId(st);
    const std::string player = fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW);
    int64_t wonThisRun = prefNumber(st, pref::GamesWon, pref::GamesWonW);
    int64_t lostThisRun = prefNumber(st, pref::GamesLost, pref::GamesLostW);
    bool damaged = false;

    bool written = fnEditRecordFile(st, file, [&](std::string& bytes, bool existed) {
        if (!existed) bytes = kVersionHeader;
        auto stored = rectext::readKey(bytes, section(gameId), player);
        bool complete = true;
        StatRecord r = fnParseStatRecord(fnTrimRight(stored.value_or(kZeroStatRecord)), &complete);
        damaged = !complete;
        if (won) {
            ++r.won, ++wonThisRun, ++r.currentWinStreak;
            r.currentLossStreak = 0;
        } else {
            ++r.lost, ++lostThisRun, ++r.currentLossStreak;
            r.currentWinStreak = 0;
        }
        r.longestWinStreak = std::max(r.longestWinStreak, r.currentWinStreak);
        r.longestLossStreak = std::max(r.longestLossStreak, r.currentLossStreak);
        r.totalScore += prefNumber(st, pref::Score, pref::ScoreW);
        r.reserved = 0;
        rectext::writeKey(bytes, section(gameId), player, fnFormatStatRecord(r));
        return true;
    });
    if (!written) return false;
    if (damaged)
        st.ui->showInfo("The statistics of player " + fnOutsideText(player) + " for game " +
                        section(gameId) + " in " + fnOutsideText(file) +
                        " were damaged.\rThe values that could still be read were kept.");
    fnSetPrefField(st.prefs, pref::GamesWon, pref::GamesWonW, fnIntToZeroPadStr(wonThisRun, 4));
    fnSetPrefField(st.prefs, pref::GamesLost, pref::GamesLostW, fnIntToZeroPadStr(lostThisRun, 4));
    return true;
}

GameStatistics fnReadGameStatistics(SharedState& st, int gameId, const std::string& player) {
    // A reader never writes: a missing file reads as zero records, and the first game makes it.
    RecordFileHandle handle;
    fnOpenRecordFile(st, fnProgramPath(st, kStatFile), handle);
    return fnReadGameStatistics(st, handle, gameId, player);
}

GameStatistics fnReadGameStatistics(SharedState& st, const RecordFileHandle& statFile, int gameId,
                                    const std::string& player) {
    return statisticsFrom(st, statFile.bytes, gameId, player);
}

void fnClearStatistics(SharedState& st, const std::string& gameId, const std::string& player,
                       bool allPlayers, bool allGames) {
    const int id = allGames ? -1 : int(fnParseNumberText(gameId).value_or(-1));
    const std::string who = fnTrimRight(player);
    // The statistics and the log are cleared together.
    const PlayersAction choice(st);
    RecordTransaction transaction(st);
    if (!transaction) return;
    fnEditRecordFile(st, fnProgramPath(st, kStatFile), [&](std::string& bytes, bool existed) {
        if (!existed) return false;
        clearStatFile(bytes, id, who, allPlayers, allGames);
        return true;
    });
    fnEditRecordFile(st, fnProgramPath(st, kStatLogFile), [&](std::string& bytes, bool existed) {
        if (!existed) return false;
        clearGameLog(bytes, id, who, allPlayers, allGames);
        return true;
    });
    transaction.commit();
}

void fnRenamePlayerInStats(SharedState& st, const std::string& oldName,
                           const std::string& newName) {
    const std::string oldTrimmed = fnTrimRight(oldName), newTrimmed = fnTrimRight(newName);
    const std::string oldPadded = fnPadRight(oldTrimmed, 30),
                      newPadded = fnPadRight(newTrimmed, 30);
    // The three files take the new name together.
    const PlayersAction choice(st);
    RecordTransaction transaction(st);
    if (!transaction) return;
    fnReplaceInFile(st, fnProgramPath(st, kStatFile), 1, oldTrimmed + "=", newTrimmed + "=");
    fnReplaceInFile(st, fnProgramPath(st, kStatLogFile), 82, oldPadded, newPadded);
    fnReplaceInFile(st, fnProgramPath(st, kStatScrFile), 39, oldPadded, newPadded);
    transaction.commit();
}

} // namespace kst
