// What every layout must give: each pile in use placed, no pile out of use placed, every pile
// inside the table, and no two piles drawn over each other unless the layout stacks them so.
#pragma once

#include <string>
#include <vector>

#include "app/pile_geometry.h"

namespace kst {
struct SharedState;
}

namespace kst::test {

struct LayoutProblems {
    std::vector<std::string> placement; // piles in use without a place, or placed out of use
    std::vector<std::string> fit;       // piles outside the table or under the toolbars
    std::vector<std::string> overlap;   // piles drawn over each other against the layout
    bool empty() const { return placement.empty() && fit.empty() && overlap.empty(); }
    std::string text() const;
};

// The layout in st.geometry, checked against the game definition in st.GameDef and the area it
// was laid out for.
LayoutProblems fnCheckLayout(const SharedState& st);

// The dealt table as a player sees it: every pile's base down to the table's bottom edge, and the
// top card of every pile that grows sideways or stays squared inside the table and clear of the
// other piles (vertical fans may run below: the table scrolls).
std::vector<std::string> fnCheckDealtTable(const SharedState& st);

// With KESTROVA_LAYOUT_DUMP set to a folder, writes an SVG picture of the layout there as
// stem + ".svg" (blanks and quotes in the stem become "_"); otherwise nothing.
void fnDumpLayoutPicture(const SharedState& st, std::string stem);

} // namespace kst::test
