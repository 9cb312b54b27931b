// The overall score in "DATA\STAT_GLO.DAT": per player the sum of the best scores in all built-in
// games and the sum of the playing times of those best scores, with each game's best score and
// time. Every value is a text of digits, scrambled with the built-in key and guarded by a check
// number, so that a hand-edited value shows. This is tamper evidence, not secrecy: the key is in
// the program.
//
// A value that fails its check costs only what it must: the player's totals are worked out again
// from the game values that pass, a failing game value is reset, a copy of the damaged file is
// kept beside it (".bad") and the player is told.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/shared_state.h"

namespace kst {

inline constexpr int kPublishedScoreLineLength = 68;

// Records a finished game's result when it beats the player's best in that built-in game.
// False when nothing could be written because of an error (the player was told).
bool fnUpdateOverallScore(SharedState& st, int gameId, const std::string& player, int64_t seconds,
                          int64_t score);

// The ranking of all players: four parallel lists, numbers as decimal text, best first. False
// when the file does not exist.
bool fnReadOverallScores(SharedState& st, std::vector<std::string>& players,
                         std::vector<std::string>& scores, std::vector<std::string>& times,
                         std::vector<std::string>& publishedLines);

// A player's best score and its time in each of the games (0 where none), for the details window.
void fnReadOverallGameBests(SharedState& st, const std::string& player,
                            const std::vector<int>& gameIds, std::vector<int64_t>& scores,
                            std::vector<int64_t>& times);

// Mends the player's section after a failed check: keeps a copy of the file (".bad"), resets the
// game values that fail, works the totals out again and tells the player. False when it could not.
bool fnResetCorruptOverallScore(SharedState& st, const std::string& player);

} // namespace kst
