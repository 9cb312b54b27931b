// Tests of the games played on a grid or by selecting cards: tableau pile 1 holds the grid's
// cards ("000" for a gap) and foundation 1 the cards selected so far.
#pragma once

#include <string_view>

namespace kst {

struct SharedState;

// Two slots of a 5-column grid (0-based) are different and touch, diagonals included.
bool fnGridAdjacent5(int a, int b);
// From the first selected card of the grid on, the next cards (gaps skipped) are all selected
// until the whole selection is counted.
bool fnGridPileMatchCheck(const SharedState& st);
// Game types 21 and 22: the cards two slots before and after the selection share a rank or suit.
bool fnGridPairCheck(const SharedState& st);
// No tableau pile below the named one in its grid column holds cards.
bool fnGridColumnFree(const SharedState& st, std::string_view pileName);

} // namespace kst
