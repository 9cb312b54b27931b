// The players of section "Users" of the settings file ("User001" to "User020", the names sorted
// without regard to case, then empty values) as the players dialog changes them: each change is
// made on the list as it is on disk when it is written, so that two running copies keep each
// other's players.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kst {

struct SharedState;

inline constexpr int kPlayerSlots = 20;

// The key of the n-th player (1-based): "User" + 3 digits.
std::string fnPlayerKey(int n);

struct PlayerListChange {
    enum class Kind { Add, Rename, Delete };
    Kind kind;
    std::string name;    // the player added, deleted or renamed
    std::string newName; // for Rename
};

// Makes the changes in one write of the settings file, with "UserDefault" set to the chosen
// player when one was chosen. Names compare without their trailing blanks. An added name already
// listed, or one for which the list has no room left, is not added; a renamed player that is no
// longer listed is added under the new name, and a current player ("UserDefault") of the old name
// takes the new one. False when the file refused the write (reported once by the file).
bool fnSavePlayerChanges(SharedState& st, const std::vector<PlayerListChange>& changes,
                         const std::optional<std::string>& chosen);

} // namespace kst
