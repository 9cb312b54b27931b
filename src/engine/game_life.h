// A game's life: it starts with fnStartNewGame (a new deal, the same deal again, or a loaded or
// restarted layout), runs while GameRunning is set with the game clock advancing, and ends with
// fnGameOver, won or abandoned. Game over stops the clock and hands the result to the records;
// a won game then shows the winning animation and the game-won dialog.
#pragma once

#include <string>
#include <string_view>

#include "app/game_def_file.h"

namespace kst {

struct SharedState;

// Loads the current game's definition (every word cleared first) and has the window lay the
// table out for it. False when the definition could not be read (its damage was shown).
bool fnPrepareTableForGame(SharedState& st);
// The same with the current game's definition already read (fnReadGameDefinition): a game is
// read before the running one is given up for it.
void fnPrepareTableWith(SharedState& st, const GameDefinition& def);
// Whether the customised game in play is still the game its record holds (its name, base game
// and rules as they were read when it was laid out): another running copy may have deleted it and
// given its number to a new game. A catalogue game always is. When it is not, the player is told
// why, followed by `consequence`, and the program has no current game from then on.
bool fnGameInPlayStillHeld(SharedState& st, std::string_view consequence);
// Before a new deal of the current game gives up anything: true when its definition is loaded or
// can be read; otherwise the player has been told why, and false.
bool fnCanDealCurrentGame(SharedState& st);

// newDeal: deal afresh (dealMode 2 draws a new deal number, 1 keeps the current one); otherwise
// the piles and the undo history already hold the layout (a loaded or restarted game).
// keepScreen leaves the table picture as it is. False when no game could be dealt because the
// game's definition could not be read.
bool fnStartNewGame(SharedState& st, bool newDeal, bool animate, int dealMode, bool keepScreen);

// Whether the running game may be given up; asks `text` (or "Quit this game?") when the
// settings want a question and a game runs that is not won.
bool fnConfirmQuitGame(SharedState& st, const std::string& text);

// Ends the running game: stops the clock, records the result (a game in progress counts as
// lost) and celebrates a win. Does nothing while no game runs.
void fnGameOver(SharedState& st);

// The Quit game command after its confirmation: the game ends, the table is cleared and the
// game chooser opens.
void fnQuitGame(SharedState& st);

// "Kestrova 2000 [game]  [player]", then "  [deal number]" when one is set.
std::string fnMainCaption(const SharedState& st);

} // namespace kst
