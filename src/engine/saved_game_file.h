// The saved-game file: an 8-bit text file of CR LF lines. Line 1 is the 95-character header
// ("[S-0303]", the game id, the appearance, the time, the scoring mode, the score and the pass
// number), line 2 the 98-character information line (player, deal number, foundation bases),
// lines 3 to 12 are empty, lines 13 to 67 hold the position as 55 saved pile lines, and the undo
// history follows in five sections ("[UNDO - Stock]", "[UNDO - Foundations]", "[UNDO - Piles]",
// "[UNDO - Reserves]", "[UNDO - Log]"). The redo side is not saved. Demonstration games are files
// of the same form.
//
// A file is outside input: it is parsed and checked whole before anything of the running game
// changes, and a file that fails is refused with one message naming what is wrong.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game_def_file.h"

namespace kst {

struct SharedState;

inline constexpr const char* kSavedGameVersion = "0303";
inline constexpr int kSavedHeaderLength = 95;
inline constexpr int kSavedInfoLength = 98;
// Line 13 (1-based) holds the first pile line.
inline constexpr int kSavedFirstPileLine = 13;
// The largest file opening takes, far above any real game (a game of ten thousand moves takes a
// few megabytes); saving refuses a game whose file would be larger.
inline constexpr uint64_t kMaxSavedGameBytes = uint64_t(64) << 20;
// The most seconds the header's time field holds; a longer game is saved with this time.
inline constexpr int64_t kMaxSavedSeconds = 999999;
inline constexpr const char* kUndoSectionNames[5] = {"[UNDO - Stock]", "[UNDO - Foundations]",
                                                     "[UNDO - Piles]", "[UNDO - Reserves]",
                                                     "[UNDO - Log]"};

// Everything a saved game restores.
struct SavedGame {
    int gameId = -1;
    std::string scoringMode; // two digits
    int score = 0;
    int passNumber = 1;
    int64_t seconds = 0;
    std::string player;     // trailing blanks removed; "" when none is named
    std::string dealNumber; // 13 digits
    std::array<int, 16> foundationBases{};
    std::vector<std::string> piles;               // the 55 saved pile lines
    std::array<std::vector<std::string>, 4> undo; // stock, foundation, tableau, reserve lines
    std::string undoLog;
    // The game's definition as opening checked it (fnReadSavedGame): what is laid out is what
    // was checked, whatever the game files say by then.
    GameDefinition definition;
};

// What the check of a file needs to know about its game.
struct SavedGameRules {
    bool known = false; // the catalogue or the customised games hold the id
    // Why the game files cannot tell (a damaged "GAMES.DAT", a customised game's record at
    // fault), as the sentence that names the file; "" when they can. The check then says the
    // game cannot be read, and the caller adds this.
    std::string fault;
    int cards = 0;        // the game's number of cards: codes 1 to cards each lie once on the table
    bool pairing = false; // foundation 1 holds the selection, not cards of its own
};
using SavedGameRulesLookup = std::function<SavedGameRules(int gameId)>;

// The five undo sections of the current undo history, each header followed by its lines; the
// log section holds the undo log as one line.
void fnWriteUndoSections(const SharedState& st, std::vector<std::string>& out);

// The whole file of the current game, line by line, with the time on the clock in seconds.
std::vector<std::string> fnSavedGameLines(const SharedState& st, int64_t seconds);

// Parses and checks the whole file. "" when it is sound (and `out` holds it), otherwise one
// sentence naming what is wrong; `out` is then unspecified.
std::string fnParseSavedGame(std::string_view bytes, const SavedGameRulesLookup& rules,
                             SavedGame& out);

} // namespace kst
