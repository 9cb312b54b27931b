// The build rules: may this card go onto this foundation or tableau pile under the pile's rule
// words? The one place where every game's building rules live. Reads the table, changes nothing.
#pragma once

namespace kst {

struct SharedState;

// top: the pile's top card, 0 (dealer) or -1 (drop checks) for an empty pile. base: the pile's
// base word; refBase: the reference base (foundation 1's or the pile's own); direction 0 down,
// 1 up, 2 both; kind: the build kind; index: the pile's 0-based index; player: asked for a
// player's (or automatic play's) move rather than by the dealer or a run check.
bool fnCanPlaceCard(SharedState& st, int top, int card, int base, int refBase, int direction,
                    int kind, bool foundation, bool wrap, int index, bool player);

// The empty-foundation test of the special bases 81, 84, 85 and 90.
bool fnCanPlaceOnSpecialFoundation(SharedState& st, int base, int card);
// A pile whose wrap word is 2 turns at an ace (2 on A) or at a king (Q on K).
bool fnIsFoundationTurnCard(const SharedState& st, int top, int card, int index);
// No suit twice among the card and the top cards of foundations a, b, c, d (empty ones skipped).
bool fnFoundationSuitsDistinct(const SharedState& st, int a, int b, int c, int d, int card);
bool fnFoundationBaseRuleOk(const SharedState& st, int card, int index);
bool fnGame30DestBaseCheck(const SharedState& st, int index, int card);
bool fnGame30CanPlayOnDest(const SharedState& st, int card, int top, int index);
// Which tableau pile may take a waste card under the source restrictions 2 (fixed order) and 3.
bool fnGameFilaLongestIs(const SharedState& st, bool fixedOrder, int index);
bool fnEmptyPilePlacementOk(const SharedState& st, int card, int index, int rank);

} // namespace kst
