// The moves that lead from one position of a game to the next, read from the two positions
// alone: a replayed step of the history holds whole positions, not the moves that made them, yet
// a replay that plays by itself shows its cards travel as a player's moves do.
#pragma once

#include <string>
#include <vector>

namespace kst {

struct SharedState;

// The piles hold `after` (the pile lines of fnPilesToStrings) and the table still shows
// `before`: reports to the view every run of cards that went from one pile to another as a move,
// the piles holding, for each, the position with that move and the ones before it made (the
// other cards where `before` had them). When it returns, the piles hold `after` again.
void fnShowMovesBetween(SharedState& st, const std::vector<std::string>& before,
                        const std::vector<std::string>& after);

} // namespace kst
