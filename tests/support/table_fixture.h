// Shared state for layout and hit-test tests: a game definition set word by word, a card size,
// screen areas, and pile strings written directly.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "app/pile_geometry.h"
#include "app/shared_state.h"
#include "layout/pile_id.h"

namespace kst::test {

struct TableFixture {
    SharedState st;

    TableFixture();
    // Sets game-definition words: {{word, value}, ...}.
    TableFixture& words(std::initializer_list<std::pair<int, int>> wordValues);
    // "B", "M" or "L": the card size in pixels and the settings letter.
    TableFixture& cardSize(const std::string& letter);
    // Pile counts: stock group, foundations, tableau, reserves, second waste.
    TableFixture& counts(int stock, int foundations, int tableau, int reserves, int secondWaste);
    // Placement code and row of each group.
    TableFixture& stockAt(int code, int row);
    TableFixture& foundationsAt(int code, int row);
    TableFixture& tableauAt(int code, int row);
    TableFixture& reservesAt(int code, int row);
    TableFixture& secondWasteAt(int code, int row);
    // Fan steps for the current size and styles, then the layout for the area.
    TableFixture& layOut(const TableArea& area);

    // A pile's place in table pixels, and its cards (codes bottom first, 0 for "000").
    TableFixture& place(PileKind kind, int index, int x, int y);
    TableFixture& cards(PileKind kind, int index, std::initializer_list<int> codes);
    // Card rows of the card table for codes 1..104, all face up.
    TableFixture& cardTable();
    TableFixture& faceDown(int code);
    // A pile string from card codes, bottom first (0 for a "000" placeholder).
    static std::string pile(std::initializer_list<int> codes);
};

// A window of that size with the small toolbar (top 26) and a bottom 60 above its height.
TableArea areaOf(int width, int height, int screenWidth = 1024, int screenHeight = 768,
                 int shadowOffset = 0);
// A maximised window on a screen of that size: small toolbar, shadows on.
TableArea maximisedArea(int screenWidth, int screenHeight);

} // namespace kst::test
