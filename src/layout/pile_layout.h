// Places every pile of the current game on the table: generic placement codes per pile group,
// or one of the whole-table layouts of single games chosen by the tableau code.
#pragma once

#include <string>

#include "app/pile_geometry.h"

namespace kst {

struct SharedState;

// A pile group's row (0 to 6, the first digit of its row word) and placement code. Row 0 is a
// group without piles; it raises no row of the others.
struct PileDescriptor {
    int row = 1;
    int code = 0;
    std::string text() const; // the four-character form: row digit and three-digit code
};

// The row is the first character of the row word written in decimal; anything but 0 to 6 (a
// negative row word, a digit above 6) reads as row 1.
PileDescriptor fnMakePileDescriptor(int rowWord, int codeWord);

struct LayoutGroups {
    PileDescriptor stock, foundations, tableau, reserves, secondWaste;
    int stockCount = 0, foundationCount = 0, tableauCount = 0, reserveCount = 0;
    int secondWasteCount = 0;
};

// The descriptors and counts of the current game definition.
LayoutGroups fnLayoutGroupsOfGame(const SharedState& st);

// Writes the places of every pile of the game into st.geometry (piles the game does not use are
// set absent), the stock-group base copies, and the scroll offset (the area's scroll position).
void fnLayoutPiles(SharedState& st, const LayoutGroups& groups, const TableArea& area);

// Builds the groups from the game definition and lays the table out for the area.
void fnLayoutTable(SharedState& st, const TableArea& area);

// True for the tableau codes that select a whole-table layout of their own.
bool fnIsWholeTableLayout(int tableauCode);

} // namespace kst
