// The settings record: one 750-character text record of fixed fields (1-based position, width).
#pragma once

#include <string>
#include <string_view>

namespace kst {

inline constexpr int kPreferenceLength = 750;

struct PreferenceSlots {
    std::string text = std::string(kPreferenceLength, ' ');
};

// Fields every part of the program addresses by position.
namespace pref {
inline constexpr int SettingsFile = 1, SettingsFileW = 20;
inline constexpr int ProgramFolder = 501, ProgramFolderW = 200;
inline constexpr int GamesWon = 112, GamesWonW = 4;
inline constexpr int GamesLost = 116, GamesLostW = 4;
inline constexpr int ScoringMode = 120, ScoringModeW = 2;
inline constexpr int Score = 122, ScoreW = 6;
inline constexpr int KeptCardSet = 129, KeptCardSetW = 3;
inline constexpr int KeptDeckBack = 132, KeptDeckBackW = 3;
inline constexpr int KeptCardSize = 240, KeptCardSizeW = 1;
inline constexpr int UndoUsed = 138, UndoUsedW = 1;
inline constexpr int RedoUsed = 139, RedoUsedW = 1;
inline constexpr int DealNumber = 153, DealNumberW = 15;
} // namespace pref

// Stores the value without its leading blanks, padded with blanks to the width. A value that does
// not fit its field is refused (false) and the field keeps what it held: cut short, a number would
// silently become another number.
bool fnSetPrefField(PreferenceSlots& rec, int position, int width, std::string_view value);
std::string fnGetPrefField(const PreferenceSlots& rec, int position, int width);
void fnClearPrefCounters(PreferenceSlots& rec);

} // namespace kst
