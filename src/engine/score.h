// The running score of the standard scoring: 5 points a card on the foundations.
#pragma once

namespace kst {

struct SharedState;

// Reset makes the score minus the number of cards; otherwise it grows by 5 x points. Only the
// scoring mode "01" computes; the poker grid keeps its own score.
void fnAddScore(SharedState& st, int points, bool reset);
// The current score held in the settings record (0 when it holds no number).
int fnCurrentScore(const SharedState& st);
// Recomputes the score from the layout after a counted move, an undo or a redo, and shows it:
// 5 points a card on the foundations in use and on the second waste, plus 5 a bonus unit, less
// the number of cards. Only the scoring mode "01" computes; others keep the score as it is.
// The poker grid is scored by its hands instead.
void fnRecalcScore(SharedState& st);

} // namespace kst
