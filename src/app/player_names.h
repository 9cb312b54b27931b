// Player names are keys and section names of the statistics files and fixed-width fields of
// their records, so a name that would break those forms is refused where names enter (the players
// dialog, the first start).
#pragma once

#include <string>
#include <string_view>

namespace kst {

inline constexpr int kPlayerNameMaxLength = 30;
// Section "Users" of the settings file has room for this many players ("User001" to "User020").
inline constexpr int kPlayerSlots = 20;
// The key of the n-th player (1-based): "User" + 3 digits.
std::string fnPlayerKey(int n);

// Why the name (Windows-1252 bytes) cannot be a player's name, as a message for the player; empty
// when it can.
std::string fnPlayerNameProblem(std::string_view name);
// The same rule for a name read from a file (the players of the settings file, the current
// player, a saved game's player): only a name that passes can be chosen or become current.
inline bool fnIsUsablePlayerName(std::string_view name) {
    return fnPlayerNameProblem(name).empty();
}

// The same for a name as typed (Unicode code points); on success name holds its Windows-1252
// bytes. A character the code page lacks is refused here.
std::string fnPlayerNameProblem(std::u32string_view typed, std::string& name);

} // namespace kst
