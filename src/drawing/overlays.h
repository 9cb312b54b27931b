// What a few games draw on the table beyond their piles: the next-rank hints above the
// foundations, the stock round counter, the cards of a pair selection, and erasing a grid slot.
#pragma once

#include <QImage>
#include <array>
#include <string>

#include "drawing/table_gfx.h"

namespace kst {

void fnDrawFoundationRankHints(TableGfx& g);
void fnDrawFoundationRankHint(TableGfx& g, int foundation, int y);
// The hint's text: the next rank the foundation takes, empty when it is empty or full.
std::string fnFoundationNextRankText(const SharedState& st, int foundation);
// The stock round counter of the game type 23 under the waste: the deals made of the 20.
void fnDrawStockRoundCounter(TableGfx& g);
// Paints a grid card's slot over with the background in the table buffer; false when the card
// is not in the grid.
bool fnEraseGridCard(TableGfx& g, int code);
// The poker grid's score panel beside the grid: the picture, drawn on the window and the table
// buffer, its place kept in the play state; and its three lines (an empty one is skipped).
void fnDrawPokerPanel(TableGfx& g, const QImage& panel);
void fnDrawPokerPanelText(TableGfx& g, const std::string& hand, const std::string& points,
                          const std::string& totalLabel, const std::string& totalText);
// The panel's total line alone.
void fnDrawPokerTotal(TableGfx& g, int total);
// Inverts the cards of five grid cells (tableau piles, 0-based); a second call restores them.
void fnHighlightPokerHand(TableGfx& g, const std::array<int, 5>& piles);
// Pair games: highlights the selected cards where they are drawn (a second call takes the
// highlight off again).
void fnHighlightSelection(TableGfx& g, Canvas c, bool onWindow);

} // namespace kst
