// Which of the three customisable rules a game lets the player change: the cards of a stock
// click, the number of deals, and what an empty tableau pile takes. Read from the
// game-definition file (for a customised game, from its base game), not from the loaded game.
#pragma once

namespace kst {

struct SharedState;

struct GameOptionFlags {
    bool stockClick = false;
    bool deals = false;
    bool tableauFill = false;
};

GameOptionFlags fnGameOptionFlags(SharedState& st, int gameId);

} // namespace kst
