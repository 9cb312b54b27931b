// Two rule parameters of every catalogue game, read straight from the game-definition file (the
// overall-score details window takes each game's maximum score and number of cards from it).
#pragma once

#include <string>
#include <vector>

#include "app/shared_state.h"

namespace kst {

// One 20-character line per catalogue game, in catalogue order: the value of row A and that of
// row B, each as a 10-character zero-padded number.
void fnReadGameFieldPairs(SharedState& st, int rowA, int rowB, std::vector<std::string>& out);

} // namespace kst
