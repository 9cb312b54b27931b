// A game started without a window, for the headless driver and the tests that play whole games:
// the settings at their defaults (standard scoring), the game's definition read from the program
// folder's "GAMES.DAT", and the deal of the given number.
#pragma once

#include <string>

namespace kst {

struct SharedState;

// Prepares `st` for the program folder (ending in "/") and deals game `gameId` from the deal
// number (1 to 13 digits). False with a message when the folder, the game or the number is not
// usable; then nothing was dealt.
bool fnStartHeadlessGame(SharedState& st, const std::string& programFolder, int gameId,
                         const std::string& dealNumber, std::string& error);

} // namespace kst
