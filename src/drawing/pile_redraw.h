// What a move changes on the table picture: the pile the cards left, drawn again without them,
// and the pile they reached, drawn again with them; or the whole table, where a pile cannot be
// drawn again alone. Both draw on the table buffer only.
#pragma once

#include <string>

namespace kst {

struct CardMove;
struct SharedState;
struct TableGfx;

// Draws what the pile shows now on the table buffer: the top of a stock-group pile or a
// foundation, every card of a tableau pile or reserve.
void fnRedrawPileOnTable(TableGfx& g, const std::string& pile);

// Whether a change of the pile (which held `moreCards` more cards before) needs the whole
// table: while a pairing game's selection shows; where a pile drawn again alone would come out
// above or below the wrong neighbour; in a pyramid's rows and a grid, which uncover or keep
// parts of several cards at once.
bool fnPileNeedsWholeTable(const SharedState& st, const std::string& pile, int moreCards);

// Whether the move can only be shown by drawing the table whole: while a pairing game's
// selection shows; where piles lie over one another; in a pyramid's rows and a grid; when a
// card leaves a fanned foundation.
bool fnMoveNeedsWholeTable(const SharedState& st, const CardMove& move);

// A pile drawn by its top card alone (a stock-group pile, a squared foundation), which can be
// drawn again by itself whatever changed below.
bool fnPileShownByTop(const SharedState& st, const std::string& pile);

// The source pile as it stood before the move: as it is now, with the moved cards back at
// fromSlot.
std::string fnSourceBeforeMove(const std::string& now, const std::string& moved, int fromSlot);

// The source pile as it is now (`now`), its moved cards gone from where they stood in `before`.
void fnRedrawMoveSource(TableGfx& g, const CardMove& move, const std::string& now,
                        const std::string& before);

} // namespace kst
