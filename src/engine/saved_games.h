// Saving the running game, reopening a saved game with its whole undo history, and restarting
// the running game from its deal. Loading and restarting share their end: the game machinery
// starts again on the installed layout without a new deal.
#pragma once

#include <string>

#include "engine/saved_game_file.h"

namespace kst {

struct SharedState;

// The File menu's save command: the save dialog opens in the folder of the last saved or opened
// game ("Dir_Save"); an existing file is replaced only when the player says so. Refused with a
// beep while no game runs.
void fnSaveGame(SharedState& st);
// Writes the current game to the file (a temporary file renamed over it). False, with the
// player told, when the file could not be written.
bool fnSaveGameTo(SharedState& st, const std::string& path);

// load: opens a game, from the open dialog or, with demo, the current game's demonstration
// file; otherwise restarts the running game from its deal.
void fnLoadOrRestartGame(SharedState& st, bool load, bool demo);
// Opens the file. The whole file is checked before anything changes: a file that fails is
// refused with one message and the running game, the settings and the statistics stay as they
// were. True when the file's game now runs.
bool fnOpenSavedGame(SharedState& st, const std::string& path);

// The two halves of opening. Reading checks the whole file; a file that fails is refused with
// one message (false). A demonstration must be one of the current game.
bool fnReadSavedGame(SharedState& st, const std::string& path, bool demo, SavedGame& out);
// Ends the running game and puts the checked game in its place. A demonstration is no game of
// the player's: it keeps the current player and the folder of saved games.
void fnInstallSavedGame(SharedState& st, const SavedGame& game, const std::string& path, bool demo);

// The checked game's position laid on the piles and its undo history taken over, its plain
// redeals marked: what opening does to the piles, the game's rules being in place already.
void fnLaySavedPosition(SharedState& st, const SavedGame& game);

// What a saved game of that id is checked against.
SavedGameRules fnSavedGameRules(SharedState& st, int gameId);
// Program folder + "Demos\G" + the game id with 4 digits + ".GAM".
std::string fnDemoFilePath(const SharedState& st, int gameId);

} // namespace kst
