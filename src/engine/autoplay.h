// Automatic play: while the Autoplay command is in force, every card that can go to a foundation
// goes there, in sweeps over the reserves, the waste and the tableau.
#pragma once

namespace kst {

struct SharedState;

// One run of automatic play; true when at least one full sweep moved a card. Nothing happens
// unless automatic play is in force and a game runs. When the run wins the game, the view hears
// of it.
bool fnAutoplay(SharedState& st);

// The three phases. Each sets noMove false when it moved a card and stop when AutoplayStop was
// raised; true when it moved a card. The tableau phase ends after its first move when asked to.
bool fnAutoplayReservesToFoundations(SharedState& st, bool& noMove, bool& stop,
                                     bool stopAfterFirst);
bool fnAutoplayWasteToFoundation(SharedState& st, bool& noMove, bool& stop);
bool fnAutoplayTableausToFoundations(SharedState& st, bool& noMove, bool& stop,
                                     bool stopAfterFirst);

// The Autoplay command switched on: automatic play, then empty tableau piles filled and
// automatic play again while it moves cards. True when any card moved.
bool fnAutoplayUntilStill(SharedState& st);

} // namespace kst
