// Where the cards of a pile lie on the screen: the pile's origin, the left and top of a card
// inside each spread style, and the pile's bottom edge. Window positions (scroll offset taken
// off). The drawing, the card flights and the hit tests all read these, so a card is hit where
// it is drawn.
#pragma once

#include "app/pile_geometry.h"
#include "layout/pile_id.h"

namespace kst {

struct SharedState;

// Spread styles (game-definition words 3, 4, 5 for tableau, foundations, reserves).
namespace spread {
inline constexpr int VerticalFan = 1, HorizontalFan = 2, Squared = 3, CardWidthRow = 4;
inline constexpr int FixedVerticalFan = 5, OwnHorizontalFan = 6, VerticalVariant = 7, Grid = 8;
} // namespace spread

// The pile group's spread style; 0 for the stock group.
int fnSpreadStyle(const SharedState& st, PileKind kind);

// The pile's place: stored x, and y minus the scroll offset.
int fnPileX(const SharedState& st, PileId pile);
int fnPileY(const SharedState& st, PileId pile);
// True when the layout gave the pile a place.
bool fnPilePlaced(const SharedState& st, PileId pile);

// Top and left of card number count - n of the pile (n = 0: the top card). With includeLast the
// step of that card is added too: the place of a card laid on top of it.
int fnCardTopInPile(const SharedState& st, PileId pile, int n, bool includeLast);
int fnCardLeftInPile(const SharedState& st, PileId pile, int n, bool includeLast);

// The rectangle (inclusive bounds) of card k of the pile, counted from 0 at the bottom.
PileRect fnCardRectInPile(const SharedState& st, PileId pile, int k);

// The bottom edge of the pile: the bottom of its top card as drawn, or of its base when empty.
int fnPileBottom(const SharedState& st, PileId pile);

} // namespace kst
