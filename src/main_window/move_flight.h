// The flight of the cards the engine moves by itself (automatic play, stock turns and deals,
// redeals, fills of empty piles, completed runs, pairs and the game's other follow-ups): the
// cards leave their place on the table, fly across it step by step at the player's speed, each
// step on the screen before the next, and are put down where they now lie. Input that comes
// meanwhile waits for the flight.
#pragma once

namespace kst {

class TfrmMain;
struct CardMove;

// Whether the move flies: its switch is on, the window shows, the cards left a pile on the table,
// and the mouse is not carrying them there itself.
bool fnMoveFlies(TfrmMain& w, const CardMove& move);

// Flies the move's cards and leaves the table buffer and the window as a full draw gives them.
void fnFlyMove(TfrmMain& w, const CardMove& move);

} // namespace kst
