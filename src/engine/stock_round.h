// The rounds of 20 stock deals of the game type 23: cards may go from the tableau to the
// foundations only between rounds.
#pragma once

namespace kst {

struct SharedState;

// The cards still to deal in this round; complete when the round is over (or not begun).
int fnStockRoundRemaining(const SharedState& st, bool& complete);
bool fnStockRoundComplete(const SharedState& st);

} // namespace kst
