// Which pile and card lie under a point of the table, and where a given card lies. Window
// positions, all bounds inclusive. A card is found where it is drawn: the top-most drawn card
// under the point wins inside a pile.
#pragma once

#include <string>

#include "app/pile_geometry.h"
#include "layout/pile_id.h"

namespace kst {

struct SharedState;

// The card of a tableau pile or reserve under the point: the top-most card whose drawn
// rectangle holds it (a squared pile gives its top card); 0 when none. left and top become the
// card's (top is 0 when none).
int fnCardAtPointInPile(const SharedState& st, PileId pile, int x, int y, int& left, int& top);

struct PileHit {
    PileId pile;      // kind None when nothing was hit
    std::string name; // "" when nothing was hit
    int card = 0;     // the card under the point; 0 for an empty pile
    PileRect rect;    // the hit rectangle, (0, 0, 0, 0) when nothing was hit
    bool hit() const { return pile.kind != PileKind::None; }
};

// Stock group first, then tableau, foundations, reserves; the first hit decides.
PileHit fnPileAtPoint(const SharedState& st, int x, int y);

struct CardPlace {
    bool found = false;
    PileRect rect;
};

// Where a card lies, as a press one pixel inside its pile's visible top card would find it:
// any card of the stock group, the top card of spread piles, any card of a card-width row.
CardPlace fnFindCardRect(const SharedState& st, int code);
bool fnFindCardRect(const SharedState& st, int code, int& left, int& top, int& right, int& bottom);

// The pile's top card: "Mazzo", "Mazzo_Vis", "Dest" + n, "Fila" + n, "Appogg" + n; 0 when empty
// or for any other name.
int fnTopCardOfPile(const SharedState& st, const std::string& name);

// True while the pointer lies strictly inside the window below its frame, menu and toolbar.
struct WindowFrame {
    int left = 0, top = 0, width = 0, height = 0;
    int clientHeight = 0;
    int toolbarBottom = 0; // top + height of the visible toolbar (large first), 0 when none
};
bool fnMouseInTable(int pointerX, int pointerY, const WindowFrame& window);

} // namespace kst
