// Taking a card (or a run) off the table picture before it is dragged or flown: the picture loses
// it and is repaired where it lay, together with the neighbouring piles it covered.
#pragma once

#include "drawing/table_gfx.h"

namespace kst {

// Takes the card (single) or the card with its run out of the pile lists and repaints the
// affected piles on the table buffer.
void fnEraseCardFromTable(TableGfx& g, int code, bool single);
// The table picture loses the card while the piles keep it.
void fnDrawTableWithoutCard(TableGfx& g, int code, bool single);

} // namespace kst
