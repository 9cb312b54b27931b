// The winning animation: card faces rain on the table (at random places, or sliding in rows)
// until all are drawn or the player presses a key or a mouse button. The window keeps
// processing messages meanwhile, so that input can end it.
#pragma once

namespace kst {

class TfrmMain;

// Mode 1 random places, mode 2 rows. Nothing happens unless "Winning_Animation" is "Y".
void fnVictoryAnimation(TfrmMain& window, int mode);

} // namespace kst
