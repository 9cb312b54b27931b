// A game of each layout code, with the pile counts and words its layout is written for.
#pragma once

#include <vector>

namespace kst::test {

struct LayoutShape {
    const char* name;
    int tableauCode;
    int stock, foundations, tableau, reserves, secondWaste;
    int tableauSpread = 1;
    int stockShown = 1, wasteShown = 1;
    int gridRows = 0;
    // The generic codes of the other groups (ignored by whole-table layouts).
    int stockCode = 0, foundationCode = 0, reserveCode = 0, secondWasteCode = 0;
    int stockRow = 1, foundationRow = 1, tableauRow = 2, reserveRow = 1, secondWasteRow = 1;
    // The narrowest screen on which the layout keeps every pile inside the table, with large and
    // medium cards (small cards fit every screen).
    int fitsFromB = 800, fitsFromM = 640;
};

// Every whole-table layout (some codes twice, with the counts of their variants).
const std::vector<LayoutShape>& wholeTableShapes();
// Generic-code games like the shipped ones.
const std::vector<LayoutShape>& genericShapes();

} // namespace kst::test
