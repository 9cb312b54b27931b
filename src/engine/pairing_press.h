// The pairing games whose rule word (34) is set: the player selects tableau cards one press at a
// time, a selection that breaks the game's rule is refused card by card, and a complete one
// leaves the table at once. The selection is foundation 1, as for the other pairing games.
#pragma once

namespace kst {

struct SharedState;

// True when presses of the game select cards by these rules.
bool fnIsSelectionPairingGame(const SharedState& st);

// A left press on a tableau card (0 for an empty place): the card is selected or leaves the
// selection; a card that would break the game's rule beeps and stays out. A complete selection
// is removed and, in the games that refill, the gaps are dealt again; a won game is reported to
// the view. A face-down top card of the games that turn them is turned up instead.
void fnPairingCardPress(SharedState& st, int card);

// A left press on the stock group: the games that deal from it (Monte Carlo's compaction, the
// grid games' next card) do so; the others ignore it. False when the press does nothing here.
bool fnPairingStockPress(SharedState& st);

// Whether the current selection breaks the rule, and whether it is complete; exposed for tests.
bool fnSelectionBreaksRule(const SharedState& st);
bool fnSelectionComplete(const SharedState& st);

} // namespace kst
