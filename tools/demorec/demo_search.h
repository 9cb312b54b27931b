// The demonstration recorder's search: plays a dealt game to a win through the engine's own
// player moves, depth first over the moves the rules allow, never entering a position twice.
// The search is bounded by a number of positions, so the same deal always gives the same game.
#pragma once

#include <cstdint>
#include <string>

namespace kst {

struct SharedState;

struct DemoSearchLimits {
    int64_t maxPositions = 20000; // positions entered, the deal included
    int maxDepth = 400;           // moves on the path to a win
    bool autoplay = true;         // cards go to the foundations by themselves, as with Autoplay
};

struct DemoSearchResult {
    bool won = false;
    int64_t positions = 0;
    // Whether every position within the depth was tried (no win exists there) rather than the
    // search running out of positions.
    bool exhausted = false;
    std::string error; // why the search had to stop early, "" when it did not
};

// Whether the search can play the game at all: the poker grid, whose cards are placed on a grid
// for a score, is not searched.
bool fnDemoSearchable(const SharedState& st);

// Searches from the running game's position. When it finds a win the game stands won with the
// winning path as its undo history; otherwise the position is the one it started from.
DemoSearchResult fnSearchWin(SharedState& st, const DemoSearchLimits& limits);

// Deals game `gameId` of the program folder from the deal number and searches it; on a win
// writes its demonstration (program folder + "Demos\G" + 4-digit id + ".GAM") once its history
// replays to the win. An empty error and won false: no win within the limits.
DemoSearchResult fnRecordDemo(const std::string& programFolder, int gameId,
                              const std::string& dealNumber, const DemoSearchLimits& limits,
                              std::string& error);

} // namespace kst
