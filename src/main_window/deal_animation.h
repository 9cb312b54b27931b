// The deal animation: every card of a new layout flies from the deck to its place, the
// reserves first, then the tableau in the order the table draws it.
#pragma once

#include "drawing/table_gfx.h"

namespace kst {

// Draws the whole table on the window canvas the animated way; the table buffer ends as a
// plain full draw would leave it (overlays and the scroll bar are the caller's).
void fnDealAnimation(TableGfx& g, Canvas c);

} // namespace kst
