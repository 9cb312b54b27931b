// The customised-games file "DATA\GAM_CUST.DAT": a header line, then records of 30 lines each.
// A record's first line holds the id (columns 1-4), the name (5-54, padded) and the base game id
// (55-58); its second line the customised rules: cards per stock click (1-3), passes (4-6, -01
// unlimited) and the empty-tableau rule (7: "1" king only, "2" any card, "3" none, "0" as the
// base game).
#pragma once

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

// Every record, sorted by name without regard to case. False (and no entries) without a file.
bool fnReadCustomGames(SharedState& st, std::vector<CustomGameEntry>& out);
// The first id from 8000 that no record uses; kNoFreeCustomGameId when all are used.
int fnNextCustomGameId(SharedState& st);
// The base game id and the whole rules line of the first record with that id. Without such a
// record the base id is -1 and the rules line is left as it was. Always true.
bool fnReadCustomGame(SharedState& st, int id, int& baseId, std::string& rulesLine);
// The id of the record with that name (trailing blanks and case ignored; the last one when several
// match), else -1.
int fnCustomGameIdByName(SharedState& st, std::string_view name);
// The name of the first record with that id, without trailing blanks; "" when none.
std::string fnCustomGameName(SharedState& st, int id);

} // namespace kst
