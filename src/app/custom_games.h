// The customised-games file "DATA\GAM_CUST.DAT": a header line, then records of 30 lines each.
// A record's first line holds the id (columns 1-4), the name (5-54, padded) and the base game id
// (55-58); its second line the customised rules: cards per stock click (1-3), passes (4-6, -01
// unlimited) and the empty-tableau rule (7: "1" king only, "2" any card, "3" none, "0" as the
// base game).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"

namespace kst {

inline constexpr const char* kCustomGamesFileName = "DATA\\GAM_CUST.DAT";
inline constexpr int kCustomRecordLines = 30;
inline constexpr int kFirstCustomGameId = 8000;
inline constexpr int kLastCustomGameId = 9999;
// What fnNextCustomGameId gives when every id from 8000 to 9999 is taken: no valid id.
inline constexpr int kNoFreeCustomGameId = 10000;

struct CustomGameEntry {
    std::string name; // 50 characters as stored, trailing blanks kept
    int id = 0;       // 0 when the record's id is not a number
    int baseId = -1;  // -1 when the record's base id is not a number
    std::string rules;
};

// Whether a record's id can be a customised game's: 8000 to 9999. A record with any other id (one
// that is not a number reads as 0) names no game that can be chosen or played.
bool fnIsCustomGameId(int id);

// Every record whose id is a customised game's, sorted by name without regard to case. False
// (and no entries) without a file.
bool fnReadCustomGames(SharedState& st, std::vector<CustomGameEntry>& out);
// The first id from 8000 that no record uses; kNoFreeCustomGameId when all are used.
int fnNextCustomGameId(SharedState& st);
// The base game id and the whole rules line of the first record with that id. Without such a
// record the base id is -1 and the rules line is left as it was. Always true.
bool fnReadCustomGame(SharedState& st, int id, int& baseId, std::string& rulesLine);
// The id of the record with that name (trailing blanks and case ignored; the last one when several
// match), else -1. Records whose id is not a customised game's are not looked at.
int fnCustomGameIdByName(SharedState& st, std::string_view name);
// The name of the first record with that id, without trailing blanks; "" when none.
std::string fnCustomGameName(SharedState& st, int id);

// The path of the customised-games file.
std::string fnCustomGamesPath(const SharedState& st);

// The first record with an id, as loading the game needs it and as a message names it.
struct CustomGameRecord {
    bool found = false;
    int line = 0;              // the file line of its first line, from 1
    std::string name;          // without trailing blanks
    std::string baseText;      // columns 55-58 as stored
    std::optional<int> baseId; // nothing when they are not a number
    std::string rules;         // the whole second line
};
CustomGameRecord fnFindCustomGame(SharedState& st, int id);
// What makes a record the game it is: its name, base game and rules, as one text to compare.
std::string fnCustomGameRecordKey(const CustomGameRecord& record);

// Appends the record of a new customised game derived from the current game (a copy of a
// customised game keeps that game's base): cards per stock click 1 to 104, passes -1 to 999 (as
// stored: -1 unlimited, n + 1 for n redeals), empty-tableau rule 0 to 3. The file is created with
// its header when missing. The new id, or -1 with nothing written: when every id from 8000 to
// 9999 is taken (the player is told), when a value does not fit its field, or when the file
// cannot be written (reported as such).
int fnAddCustomGame(SharedState& st, std::string_view name, int cards, int passes, int fill);

// What deleting a customised game needs from the rest of the program; the game chooser, the
// game selection, the statistics and the hi-scores provide it.
class CustomGameDeletion {
  public:
    virtual ~CustomGameDeletion() = default;
    // Ends the running game as any abandoned game and leaves the program without a current game.
    virtual void selectNoGame() = 0;
    // Clears the game's statistics and game log of every player.
    virtual void clearStatistics(int gameId) = 0;
    // Clears the game's hi-score list of a scoring mode ("01").
    virtual void clearHiScores(int gameId, const std::string& scoringMode) = 0;
    // The chooser's customised-games and favourites folders and the favourite-games menu show
    // the games as they now are.
    virtual void refreshGameLists() = 0;
    // The hourglass pointer while the files change.
    virtual void showBusy(bool busy) = 0;
};

// Asks the player, then deletes the customised game: its record, its favourite entry, its
// statistics, game log and hi-scores. When it is the current game, or the game the settings file
// keeps for the next start, the program has no current game at once, in memory and in the file;
// a game of it that was running ends as any abandoned game before its records are cleared.
// Mode 1 is the chooser's (it names the game being played), mode 2 the customise dialog's. False
// when the player said no; nothing changed then.
bool fnDeleteCustomGame(SharedState& st, int id, int mode, std::string_view name,
                        CustomGameDeletion& services);

} // namespace kst
