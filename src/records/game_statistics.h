// Per game and player statistics in "DATA\STAT.DAT": won and lost counts, streaks and the total
// score, one 67-character record per player in the section of the game id; and the clearing and
// renaming of a player's records in all the statistics files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"
#include "records/record_file.h"

namespace kst {

struct StatRecord {
    int64_t won = 0, lost = 0;
    int64_t longestWinStreak = 0, longestLossStreak = 0;
    int64_t currentWinStreak = 0, currentLossStreak = 0;
    int64_t totalScore = 0;
    int64_t reserved = 0; // always written as zeros
};

inline constexpr int kStatRecordLength = 67;
inline constexpr const char* kZeroStatRecord =
    "000000 000000 000000 000000 000000 000000 000000000000 000000000000";

std::string fnFormatStatRecord(const StatRecord& record);
// Reads the fields by their columns; a field that is not a number counts as 0, and so does every
// field after it. complete is false when the text was not a whole, well-formed record.
StatRecord fnParseStatRecord(std::string_view text, bool* complete = nullptr);

struct GameStatistics {
    StatRecord record;
    int64_t wonThisRun = 0, lostThisRun = 0; // only for the current game and player
};

// Counts the finished current game for the current player. False (the player was told) when the
// record could not be written.
bool fnUpdateGameStatistics(SharedState& st, bool won);
GameStatistics fnReadGameStatistics(SharedState& st, int gameId, const std::string& player);
// Through a file the caller opened once (creates nothing).
GameStatistics fnReadGameStatistics(SharedState& st, const RecordFileHandle& statFile, int gameId,
                                    const std::string& player);

// gameId is the 4-digit game id (ignored for all games); zero records replace the statistics
// and the game log loses the matching lines.
void fnClearStatistics(SharedState& st, const std::string& gameId, const std::string& player,
                       bool allPlayers, bool allGames);
// Gives the old name's statistics, log lines and hi-score entries the new name. The overall
// score stays under the old name.
void fnRenamePlayerInStats(SharedState& st, const std::string& oldName, const std::string& newName);

} // namespace kst
