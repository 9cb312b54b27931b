// The players of section "Users" of the settings file ("User001" to "User020", the names sorted
// without regard to case, then empty values) as the players dialog changes them: each change is
// made on the list as it is on disk when it is written, so that two running copies keep each
// other's players, and no change takes away a player another copy may be playing as.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/player_names.h"

namespace kst {

struct SharedState;

struct PlayerListChange {
    enum class Kind { Add, Rename, Delete };
    Kind kind;
    std::string name;    // the player added, deleted or renamed
    std::string newName; // for Rename
};

struct PlayerListSaved {
    bool written = false;     // the changes that were not refused are in the file
    bool chosenTaken = false; // the chosen player is the current player now
    // What was refused, as told to the player.
    std::vector<std::string> refused;
};

// Makes the changes in one write of the settings file, with "UserDefault" set to the chosen
// player when one was chosen, under the settings lock and the record lock together: a copy that
// records a game meanwhile finds its player either as it was or renamed, never half of it. Names
// compare without their trailing blanks, and on the list as the file holds it then:
// - an added name already listed is not added again; one for which the list has no room is
//   refused;
// - a renamed player that is no longer listed is added under the new name; its records take the
//   new name, and a current player ("UserDefault", and this copy's) of the old name takes it too;
// - a deletion of the player the file names as current, or of this copy's, is refused; a deleted
//   player's statistics and log lines are cleared;
// - a chosen player that is not listed (any more) is refused and nothing is made current.
// Renames and deletions are noted for the other running copies (player_changes.h). Every refusal
// is told.
PlayerListSaved fnSavePlayerChanges(SharedState& st, const std::vector<PlayerListChange>& changes,
                                    const std::optional<std::string>& chosen);

} // namespace kst
