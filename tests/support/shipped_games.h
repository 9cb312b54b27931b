// The games the program ships, loaded from the built program folder's GAMES.DAT, on a table of
// their own: for tests that check the catalogue's data through the program's own rules.
#pragma once

#include <string>
#include <vector>

#include "app/table_view.h"
#include "support/games_program.h"

namespace kst::test {

struct ShippedGames {
    GamesProgram program;
    SharedState& st;
    NullTableView view;

    ShippedGames();
    // The ids of the catalogue, in file order.
    std::vector<int> ids();
    // Loads the game onto an empty table, the first pass of a game under way; false when the
    // definition cannot be read.
    bool load(int id);
    // Loads the game and deals it from the 13-digit deal number.
    bool deal(int id, const char* digits);
    int word(int n) const { return st.GameDef[size_t(n)]; }
    std::string name(int id);
};

} // namespace kst::test
