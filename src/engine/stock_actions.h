// What the move executor does for a click on the stock and for the deal actions that give stock
// cards to tableau piles or reserves, and the automatic fill of empty tableau piles. The pass
// count lives here: PassNumber is 1 after a deal and each redeal adds 1; word 13 says how many
// passes a game allows (-1 unlimited).
#pragma once

namespace kst {

struct SharedState;

// Passes through the stock remain.
bool fnPassesRemain(const SharedState& st);

// Right after the first move in games that fill the tableau from the stock then (word 36).
void fnFillTableausAction(SharedState& st);

// Fills the empty tableau piles from the source of word 21, each card merged into the undo step
// of the move that emptied the pile. True when an empty tableau pile was met.
bool fnAutoFillEmptyTableaus(SharedState& st);

// Moves the card (when above 0) onto tableau pile index (0-based) and folds that step into the
// step before.
void fnMoveCardToTableau(SharedState& st, int index, int card);

} // namespace kst
