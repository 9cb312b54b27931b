// Where a pile's pictures lie on the table, and whether they reach into another pile's. Some
// layouts lay piles over one another (and long fans may reach a neighbour): a pile drawn again
// alone there would come out above or below the wrong neighbour, so the table is drawn whole.
#pragma once

#include "app/pile_geometry.h"
#include "layout/pile_id.h"

namespace kst {

struct SharedState;

// The area the pile's cards (or its sign, when empty) cover now, in window positions; right and
// bottom are one past the last pixel. A stock-group pile includes the edges of its thickness.
// All zero for a pile that is not placed.
PileRect fnPileExtent(const SharedState& st, PileId pile);

// True when the pile's area, grown by `moreCards` steps of its spread (the cards it held before
// some left), meets the area of another placed pile.
bool fnPileMeetsOthers(const SharedState& st, PileId pile, int moreCards);

// True when any two placed piles of the table reach into each other's area.
bool fnAnyPilesMeet(const SharedState& st);

} // namespace kst
