// The favourite games: section "Favourite Games" of the settings file, keys "Game000",
// "Game001", ... numbered without gaps, each a game's name; readers stop at the first key that
// is missing or empty. The key order is the order of the chooser's folder and the game menu.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kst {

struct SharedState;

inline constexpr int kFavouriteKeys = 1000;

// The key of the n-th favourite (0-based): "Game" + 3 digits.
std::string fnFavouriteKey(int n);
// The stored names in key order, as they stand (also those that name no game).
std::vector<std::string> fnReadFavouriteGames(SharedState& st);
// Replaces the whole section with these names, "Game000" first. False when the settings file
// refused a write (reported once by the file).
bool fnWriteFavouriteGames(SharedState& st, const std::vector<std::string>& names);
// The favourites editor's OK: the names taken out leave the list as it is in the file when it is
// written, the names added join it (once), and the list is written sorted without regard to case,
// from "Game000" on, with no other key left in the section (so a list stored in another order is
// sorted even when nothing was added or taken out). False when the settings file refused
// the write (reported once by the file).
bool fnChangeFavouriteGames(SharedState& st, const std::vector<std::string>& added,
                            const std::vector<std::string>& removed);
// Takes the first entry (up to the first missing or empty key) naming the game out of the list:
// every later entry moves up one key. The rest of the section and of the file stays as it was.
void fnRemoveFavouriteGame(SharedState& st, std::string_view name);

} // namespace kst
