// The one operation through which every change of the layout during play goes. It does not
// judge legality (the drop checks do, beforehand) except for the rule that a game's first move
// must go to a foundation, and it does not end a game: it sets GameWonFlag and the caller ends
// the game. It pushes the undo step, changes the piles and face flags, reports the pictures,
// sounds and card-counter changes to the view, recomputes the score, turns uncovered cards up
// and starts the automatic follow-ups.
#pragma once

#include <string_view>

namespace kst {

struct SharedState;

// Move targets: "Mazzo_Vis" (a click on the stock: deal to the waste or redeal), other names
// beginning with "Mazzo" (deal to the second waste, or a special redeal when armed), "Dest"n,
// "Dest_Autoplay"n, "Fila"n (the card, or the run from it when more than one card moves),
// "Appogg"n, "Waste" (the second waste), "Stock02" (the waste), the deal actions
// "Add_Tableaus", "Add_Tableaus_Last", "Fill_Tableaus", "Add_Reserves", "Add_Reserve_"n,
// "Selezionate_Dest", "Selezionate_Fila" and "Stock_To_Pile_Monte_Carlo". Actions that take their
// cards from the stock ignore `card`. Any other target moves nothing; the closing steps still
// run. True when a counted move was made. While no game runs, nothing happens (false).
bool fnExecuteMove(SharedState& st, int card, std::string_view target);

// The same for an automatic follow-up of a move (a completed run, a four of a kind, a partner
// card): cards it uncovers stay face down, so that the caller can first merge the follow-up into
// the move's undo step and then turn them (fnTurnUncoveredCards), each as a step of its own.
// `leftTableau` is set when the card came from a tableau pile.
bool fnExecuteFollowUp(SharedState& st, int card, std::string_view target, bool& leftTableau);

// After follow-ups that took cards off tableau piles: turns the uncovered cards face up, as the
// executor does after a move, unless automatic play is in force.
void fnTurnUncoveredCards(SharedState& st);

// The first-move rule of games whose first move must go to a foundation (word 35 = 1): before
// any move since the deal, refused (false) when the card does not lie on a tableau pile or a
// target is given that does not begin with "Dest"; otherwise the candidate kinds (up to four,
// may be null) other than foundations become 65535 (none) and the result is true. In every
// other situation true, changing nothing.
bool fnRestrictToFoundation(SharedState& st, int card, std::string_view target, int* kinds,
                            int kindCount);

} // namespace kst
