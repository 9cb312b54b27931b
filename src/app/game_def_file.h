// The game-definition file "GAMES.DAT": its three sections, the check of the whole file, the
// game definition of the current game and single values of any game.
//
// The file is read whole and checked once per version of it on disk (path, time and size); every
// routine below then works from that reading, with the same results as reading it again.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_def_check.h"
#include "app/shared_state.h"

namespace kst {

inline constexpr const char* kGamesFileName = "GAMES.DAT";
// Rule fields of the matrix: field n stands on line n of "[Sect2]", fields 1 to 363.
inline constexpr int kGamesFileFields = kGameDefWords - 1;
// What fnReadGamesSect2 gives for a row it does not read.
inline constexpr int kNoSect2Value = -99;

// The lines after every line that begins with the header (case counts), each block up to the next
// line that begins with "["; a header found twice gives both blocks, a missing one nothing.
void fnExtractSectionLines(std::vector<std::string>& out, const std::vector<std::string>& all,
                           std::string_view header);

// The path of "GAMES.DAT" in the program folder.
std::string fnGamesFilePath(const SharedState& st);

// Reads and checks the whole file: every section present, every catalogue line complete, every
// rule line numbered in order and holding a number for every offered game. "" when the file is
// sound, otherwise one message naming the file and the line.
std::string fnCheckGamesFile(SharedState& st);

// Start-up: fills GameCatalogue with the offered games (flag "9" dropped), in file order, as
// plain text. On a damaged file the catalogue stays empty and the message of fnCheckGamesFile is
// the result; "" on success.
std::string fnLoadGameCatalogue(SharedState& st);

// A game's definition as read, with what a customised game was read from: another running copy
// may delete the game and give its id to a new one, so the game played is checked against its
// record (fnGameInPlayStillHeld).
struct GameDefinition {
    GameDefWords words{};
    std::string customRecord; // fnCustomGameRecordKey of its record; "" for a catalogue game
};

// The definition of game `id` as loading it makes it, read without changing anything: every word
// from 0, then the game's column of the file; for a customised game the column of the catalogue
// game it comes from, with the record's own rules applied. "" when the game can be played;
// otherwise the one message for the player, naming the file and the record or line at fault.
std::string fnReadGameDefinition(SharedState& st, int id, GameDefinition& def);
// Puts a definition read by fnReadGameDefinition in place as GameDef, keeps its per-pile rules
// in GameDefBackup and remembers the customised game's record it came from.
void fnInstallGameDef(SharedState& st, const GameDefinition& def);
// Whether game `id` can be loaded; when not, the information box says why and the result is false.
bool fnCheckGameLoads(SharedState& st, int id);

// Loads the current game (settings field "Game") into GameDef, applies a customised game's own
// rules and keeps the per-pile rules in GameDefBackup. GameDef changes only when the whole
// definition could be read; otherwise the information box names the damage and the result is
// false. No current game (a negative id) is false without a message.
bool fnLoadGameDef(SharedState& st);

// Values of game g at up to nine rows of "[Sect2]" (row 1 is the first line after the header),
// as they stand in the file. A row below 1, past the section or without a number for the game
// gives kNoSect2Value; rows past the ninth are not read.
std::array<int, 9> fnReadGamesSect2(SharedState& st, int gameId, const std::vector<int>& rows);

// The game ids of "[SectS]", in file order.
std::vector<int> fnReadSelectedGames(SharedState& st);

// restore false: words 104-131 and 40-55 go to GameDefBackup; true: they come back from it.
void fnSaveRestorePileRules(SharedState& st, bool restore);

// The largest card count among the tableau piles in use.
int fnMaxTableauLength(const SharedState& st);

} // namespace kst
