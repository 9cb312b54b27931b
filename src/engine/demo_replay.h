// The demonstration of the current game, replayed move by move. Switching it on loads the
// game's demonstration file (a saved game with its whole history), rewinds it to the deal
// without showing the steps, and then lets the demo panel step forwards and backwards through
// the history. Positions run from 1 (the deal) to the last (the recorded end). A demonstration
// is no game of the player's: its clock does not run and nothing of it is recorded.
#pragma once

namespace kst {

struct SharedState;

// Switches demo mode on or off. On: the running game is abandoned without a record (neither won
// nor lost) and the demonstration is loaded and rewound. Off: the demonstration is rewound and
// its deal stays on the table, with its number in the caption, while no game runs.
void fnToggleDemo(SharedState& st);
// Replays from one position to another. A step of one position plays its sound and redraws
// like the undo and redo commands; longer jumps are silent and redraw once at the end. Demo
// steps never beep and do not depend on the undo setting.
void fnDemoGoto(SharedState& st, int from, int to);
// Plays the next position of the replay as a player's move shows: its cards travel from pile to
// pile, then it is heard and shown as a step of one position. False, and nothing happens, at the
// last position or with no demonstration on.
bool fnDemoPlayNext(SharedState& st);
// The replay stands at this position of 1 to fnDemoLastPosition.
int fnDemoPosition(const SharedState& st);
int fnDemoLastPosition(const SharedState& st);
// Leaves demo mode without rewinding (a new game, an opened or restarted game ends it).
void fnLeaveDemo(SharedState& st);

} // namespace kst
