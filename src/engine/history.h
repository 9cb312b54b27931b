// Undo, redo and the move log. Before a move changes the layout, the whole position is pushed
// as one undo step: 55 saved pile lines spread over four lists (3 stock group, 16 foundation,
// 28 tableau, 8 reserve lines) plus one entry of the move log. Undo puts the current position
// on the redo side and restores the newest undo step; redo does the opposite.
#pragma once

#include <string>
#include <vector>

namespace kst {

struct SharedState;

// Pairing games keep their selection in foundation 1; it is never part of a step.
bool fnIsPairingGame(const SharedState& st);

// How many steps a side holds.
int fnUndoSteps(const SharedState& st);
int fnRedoSteps(const SharedState& st);

// Pushes the current position to the undo (toUndo) or the redo side. To the redo side with
// clearRedo, the redo side is emptied instead: that is how a counted move ends the redo chain.
void fnPushPileHistory(SharedState& st, bool toUndo, bool clearRedo);

// Takes the stack's last line off and rebuilds pile `index` of the list from it.
void fnPopSnapshotLine(SharedState& st, std::vector<std::string>& piles,
                       std::vector<std::string>& stack, int index);

// Undo (true) or redo. Not silent: refused with the refusal beep, changing nothing, when no game
// runs, the side is empty, undo is switched off, or its one level is used; afterwards the table
// is redrawn, the score recomputed and the sound played. Silent (the demo replay): none of that.
// True when the step was taken.
bool fnUndoRedo(SharedState& st, bool undo, bool silent);

// Folds the newest `count` undo steps into the step before them, so that one undo takes back a
// player's move with its automatic follow-ups. The oldest step is never folded away: there must
// be a step before the merged ones.
void fnMergeUndoSteps(SharedState& st, int count);

// A game file from a program that does not mark its plain redeals in the log shows them only in
// the piles: a step whose stock was empty and whose next position has a stock again was a
// redeal. Each such step that carries no redeal code gets the plain-redeal code, so that undo
// and redo move the pass count. Run on every history read from a file; a log that does not match
// the steps is left as it is.
void fnMarkUnmarkedRedeals(SharedState& st);

// Tells the screen whether undo and redo are available ("Undo_Enabled" is not "2").
void fnApplyUndoAvailability(SharedState& st);

} // namespace kst
