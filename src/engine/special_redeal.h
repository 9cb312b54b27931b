// Special redeals of the tableau (redeal kind, word 14, above 0): instead of turning the waste
// over, a click on the spent stock gathers the tableau and deals it again (kinds 1, 6 and the
// others), rotates each pile's bottom card to its top (kind 7) or sends the tableau to the stock
// (kinds 4 and 5).
#pragma once

#include <string>
#include <vector>

namespace kst {

struct SharedState;

// Called by the stock click after it has pushed the undo step and counted the pass; marks that
// step with the special-redeal event so undo and redo keep the pass count right.
void fnRedealTableau(SharedState& st);

// The deal order of the gathered cards: from the middle on, stepping by 2 and 5 in turn and
// wrapping to the start.
std::vector<int> fnInterleaveGathered(std::vector<int> gathered);

} // namespace kst
