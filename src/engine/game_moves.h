// Moves some games make by themselves or allow alone: pairs chosen and removed in the pairing
// games, the free cards of the pyramid, a completed King-to-Ace run going to a foundation, four
// cards of a rank discarded, a foundation kept in order, the partner move of game type 30 and
// the turning up of uncovered tableau cards. Each goes through the move executor.
#pragma once

#include <string_view>

namespace kst {

struct SharedState;

// A click on a card of a pairing game (types 3 and 4): the card joins the selection, or leaves
// it when selected. A selection adding up to 14 (type 3) or 13 (type 4) is removed at once; a
// third card is refused with a beep. When the removal wins the game, the view hears of it.
void fnTogglePairSelection(SharedState& st, int card);

// A pyramid card is free when no card of the next row covers it (or the rows below are gone).
bool fnIsPyramidCardFree(const SharedState& st, int card);

// After a card or run lands on tableau pile index (0-based): a face-up King-to-Ace run on its top
// goes to the first empty foundation of base 82 or 83, all of it in the move's undo step.
void fnAutoRemoveFullRun(SharedState& st, int index);
// Game type 29: four cards of one rank on top of the pile go to the second waste, in the move's
// undo step.
void fnDiscardFourOfAKind(SharedState& st, int index);
// Sorts a foundation by card code.
void fnReorderFoundation(SharedState& st, int index);
// Game type 30: after a jack or king reached a foundation, its partner (the ace or the queen of
// its suit) follows onto the foundation four places before, in the same undo step.
void fnGame30AutoMoveToDest(SharedState& st, int card);

// Unless "Automatic_FaceUp" is "N", turns every face-down tableau top card up; true when any.
bool fnAutoFaceUpTableaus(SharedState& st);
// Turns the card on tableau pile index (0-based) face up, as an undo step of its own; nothing
// while no game runs.
void fnTurnCardFaceUp(SharedState& st, int card, int index);

} // namespace kst
