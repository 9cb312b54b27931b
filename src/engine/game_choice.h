// Changing the current game and player. Every command that starts another game (the chooser, the
// random game, the favourites, the overall-score details) goes through fnSelectGame.
#pragma once

#include <string>

namespace kst {

struct SharedState;

// Ends the running game (after the player's consent) and deals a new game of `id` for `player`.
// Nothing happens when neither changes while a game runs, nor when the game cannot be loaded (the
// player is told why before anything is asked or ended). True when a new game was dealt.
bool fnSelectGame(SharedState& st, int id, const std::string& name, const std::string& player,
                  bool writePreferred);

// Ends the running game and leaves the program without a current game.
void fnSelectNoGame(SharedState& st);

} // namespace kst
