// What became of the players another running copy of the program renamed or deleted. The
// settings file keeps the newest renames and deletions in section "Player_Changes", numbered in
// the order they were made ("From" + n: the old name; "To" + n: the new name, empty for a
// deletion). Each copy remembers the newest one it has taken into account, so that a copy whose
// current player was renamed follows the new name, and one whose player was deleted asks for a
// player before it records a game: no record is written under a name the list does not show.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/profile_file.h"

namespace kst {

struct SharedState;

inline constexpr const char* kSectionPlayerChanges = "Player_Changes";
// How many renames and deletions the section keeps: a copy that missed more than that while it
// ran asks for its player instead of following it.
inline constexpr int kKeptPlayerChanges = 40;

struct PlayerChange {
    int number = 0;
    std::string from, to; // `to` is empty for a deletion
};

// The changes the section holds, oldest first.
std::vector<PlayerChange> fnPlayerChanges(const ProfileSectionValues& section);
// The edit of the section that adds the changes (old name, new name or "") after its newest, and
// drops the oldest beyond kKeptPlayerChanges.
std::vector<ProfileKeyChange>
fnAddPlayerChanges(const ProfileSectionValues& section,
                   const std::vector<std::pair<std::string, std::string>>& added);

// Whether the name is among the players that can be chosen (fnReadPlayers), trailing blanks
// aside.
bool fnIsListedPlayer(SharedState& st, std::string_view name);

// Takes the renames and deletions made since this copy last looked into account: a current
// player (settings field 77) that was renamed takes the new name (the caption follows). True
// when the current player is listed; false when it was deleted or is listed no more.
bool fnFollowCurrentPlayer(SharedState& st);

// What the player is told of a player that is not among the players (any more).
std::string fnPlayerNotListedText(std::string_view name);
// What the player is told of a game not recorded because its player is gone.
std::string fnGonePlayerNotRecordedText(const SharedState& st);

// This copy has taken every change made so far into account: its current player was just chosen
// from the players as they are.
void fnPlayerChangesSeen(SharedState& st);

} // namespace kst
