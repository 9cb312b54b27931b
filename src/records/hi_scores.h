// The hi-score lists of "DATA\STAT_SCR.DAT": per game id the twenty best results of the scoring
// mode in force, best first, each an 85-character entry.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/shared_state.h"
#include "records/record_time.h"

namespace kst {

inline constexpr int kHiScoreRanks = 20;
inline constexpr int kHiScoreEntryLength = 85; // with the end marker " x"
// An empty slot: blanks kept alive by the end marker.
inline const std::string kEmptyHiScoreSlot = std::string(84, ' ') + "x";

// The 83 characters of an entry, without its end marker.
std::string fnMakeHiScoreEntry(int64_t score, int64_t seconds, const LocalDateTime& end,
                               const std::string& player, const std::string& dealNumber, bool won);

// The number of cards of a game (52 or 104), which scales its default list.
int fnHiScoreCardCount(SharedState& st, int gameId);

// Replaces the list by the twenty default entries when its first entry is empty and the lists
// were never cleared; true when it did.
bool fnMakeDefaultHiScores(SharedState& st, const std::string& firstEntry,
                           std::vector<std::string>& list, int gameId, const LocalDateTime& now);

// Inserts the result into the list of the game when it ranks, then hands it on to the overall
// score. The 0-based rank of the new entry, or -1.
int fnRecordHiScore(SharedState& st, int gameId, const std::string& player,
                    const std::string& scoringMode, const LocalDateTime& end, int64_t seconds,
                    int64_t score, bool won);

// The twenty entries of a list, with the defaults made and written when needed.
void fnReadHiScores(SharedState& st, int gameId, const std::string& scoringMode,
                    std::vector<std::string>& list);

// Twenty empty slots for the game and scoring mode.
bool fnClearGameHiScores(SharedState& st, int gameId, const std::string& scoringMode);

// Asks, then clears every hi-score list and the overall scores; true when cleared.
bool fnClearAllScores(SharedState& st);

} // namespace kst
