// The preferred game, the pick-lists of games and players, and the rules of a game. Changing the
// current game and player is engine/game_choice.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/profile_file.h"

namespace kst {

struct SharedState;

// Whether choosing game `id` can go ahead: it is the game loaded, or its definition can be read.
// Otherwise the information box says why, and nothing has changed.
bool fnChosenGameLoads(SharedState& st, int id);

// The tree position fnSelectGame stores with the preferred game.
inline constexpr int kSelectedGameTreeNum = -30;

// "Game", "Game_Name" and "Game_TreeNum" of section "Preference".
void fnWritePreferredGame(IniFile& ini, int id, const std::string& name, int treeNum);
// The game the next start begins with, for every way a game is started outside the chooser: in
// the list of all games, or for a customised game in its own folder, the only one that lists it.
void fnKeepAsPreferredGame(IniFile& ini, int id, const std::string& name);

// The players of section "Users" that can be chosen (fnIsUsablePlayerName), sorted without
// regard to case.
std::vector<std::string> fnReadPlayers(SharedState& st);
// The names of the catalogue games (as they stand, trailing blanks kept) and the customised
// games, sorted without regard to case.
std::vector<std::string> fnReadGameNames(SharedState& st);
// The first item equal to the text, both without trailing blanks (case counts); -1 when none.
int fnIndexOfTrimmed(const std::vector<std::string>& list, std::string_view text);
// The item of a game-name list that names the game `id`; -1 for none (or an id below 0).
int fnGameNameIndex(SharedState& st, const std::vector<std::string>& names, int id);

// Shows the rules of a game: a built-in game's help page (context 3000 + id), or a customised
// game's page of what it changed. An id below 0 means the current game, an empty name the
// current game's name.
void fnShowRules(SharedState& st, int id, const std::string& name);

} // namespace kst
