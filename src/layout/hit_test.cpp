#include "layout/hit_test.h"

#include <algorithm>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/piles.h"
#include "layout/card_positions.h"
#include "layout/grid_slots.h"

namespace kst {

namespace {

bool vertical(int style) {
    return style == spread::VerticalFan || style == spread::Squared ||
           style == spread::FixedVerticalFan || style == spread::VerticalVariant;
}

int topCard(const SharedState& st, PileId pile) {
    std::string_view cards = fnPileCards(st, pile);
    return fnPileEntry(cards, int(cards.size() / 3) - 1);
}

PileRect baseRect(const SharedState& st, PileId pile) {
    int x = fnPileX(st, pile), y = fnPileY(st, pile);
    return {x, y, x + st.CardWidth, y + st.CardHeight};
}

// The drawn rectangle of the top card, or the base when the pile is empty.
PileRect topCardRect(const SharedState& st, PileId pile) {
    int count = fnCardsInPile(st, pile);
    return count == 0 ? baseRect(st, pile) : fnCardRectInPile(st, pile, count - 1);
}

// The tableau pile's rectangle that a point must lie in before its cards are asked. A vertical
// fan also takes in the pixel or two by which the cards of an irregular pile stand aside.
PileRect tableauRect(const SharedState& st, PileId pile, int style) {
    int x = fnPileX(st, pile), top = fnPileY(st, pile);
    int count = fnCardsInPile(st, pile);
    if (count == 0) return {x, top, x + st.CardWidth, fnPileBottom(st, pile)};
    if (!vertical(style))
        return {x, top, fnCardLeftInPile(st, pile, 0, false) + st.CardWidth, top + st.CardHeight};
    PileRect r{x, top, x + st.CardWidth, fnPileBottom(st, pile)};
    for (int n = 0; n < count; ++n) {
        int left = fnCardLeftInPile(st, pile, n, false);
        r.left = std::min(r.left, left);
        r.right = std::max(r.right, left + st.CardWidth);
    }
    return r;
}

PileHit hitOn(PileId pile, int card, PileRect rect) {
    return {pile, fnPileIdName(pile), card, rect};
}

PileHit cardHit(const SharedState& st, PileId pile, int card, int left, int top) {
    return hitOn(pile, card, {left, top, left + st.CardWidth, top + st.CardHeight});
}

bool tableauHit(const SharedState& st, int x, int y, PileHit& out) {
    int style = fnSpreadStyle(st, PileKind::Tableau);
    int count = fnTableausInUse(st);
    int left = 0, top = 0;
    if (style == spread::CardWidthRow) {
        // Rows may overlap (a pyramid): the higher pile lies on top, and a miss inside its
        // rectangle lets the pile below answer.
        for (int i = count - 1; i >= 0; --i) {
            PileId pile{PileKind::Tableau, i};
            if (!fnPilePlaced(st, pile) || !tableauRect(st, pile, style).contains(x, y)) continue;
            int card = fnCardAtPointInPile(st, pile, x, y, left, top);
            if (card > 0) {
                out = cardHit(st, pile, card, left, top);
                return true;
            }
        }
        return false;
    }
    for (int i = 0; i < count; ++i) {
        PileId pile{PileKind::Tableau, i};
        if (!fnPilePlaced(st, pile)) continue;
        bool inside = style == spread::Grid || tableauRect(st, pile, style).contains(x, y);
        if (!inside) continue;
        // The first pile whose rectangle holds the point ends the tableau search.
        int card = fnCardAtPointInPile(st, pile, x, y, left, top);
        if (card <= 0) return false;
        out = cardHit(st, pile, card, left, top);
        return true;
    }
    return false;
}

bool reserveHit(const SharedState& st, int x, int y, PileHit& out) {
    int style = fnSpreadStyle(st, PileKind::Reserve);
    int count = fnReservesInUse(st);
    for (int i = 0; i < count; ++i) {
        PileId pile{PileKind::Reserve, i};
        if (!fnPilePlaced(st, pile) || fnCardsInPile(st, pile) == 0) continue;
        PileRect rect = baseRect(st, pile);
        if (vertical(style)) {
            rect.bottom = fnPileBottom(st, pile);
        } else {
            rect = topCardRect(st, pile);
            // Where covered reserve cards may be played, each is pressed where it shows in the fan.
            if (st.GameDef[gd::CoveredReserveDrag] == -11) rect.left = baseRect(st, pile).left;
        }
        if (!rect.contains(x, y)) continue;
        int left = 0, top = 0;
        int card = fnCardAtPointInPile(st, pile, x, y, left, top);
        if (card <= 0) continue;
        rect.left = left;
        rect.top = top;
        // Covered reserve cards that may be dragged are picked up alone.
        if (st.GameDef[gd::CoveredReserveDrag] == -11) rect.bottom = top + st.CardHeight;
        out = hitOn(pile, card, rect);
        return true;
    }
    return false;
}

} // namespace

int fnCardAtPointInPile(const SharedState& st, PileId pile, int x, int y, int& left, int& top) {
    top = 0;
    std::string_view cards = fnPileCards(st, pile);
    int count = int(cards.size() / 3);
    if (count == 0) return 0;
    int style = fnSpreadStyle(st, pile.kind);
    const int CW = st.CardWidth, CH = st.CardHeight;
    if (pile.kind == PileKind::Tableau && style == spread::Grid) {
        // A slot holds the cards between two "000" entries; the last one lies on top.
        for (int j = count - 1; j >= 0; --j) {
            int code = fnPileEntry(cards, j);
            if (code <= 0) continue;
            int sx, sy;
            fnGridSlotPlace(st, fnGridSlotOfEntry(st, j), sx, sy);
            if (sx <= x && x <= sx + CW && sy <= y && y <= sy + CH) {
                left = sx;
                top = sy;
                return code;
            }
        }
        return 0;
    }
    if (style == spread::Squared) {
        int y0 = fnPileY(st, pile);
        if (y < y0 || y > y0 + CH) return 0;
        left = fnPileX(st, pile);
        top = y0;
        return fnPileEntry(cards, count - 1);
    }
    for (int k = count - 1; k >= 0; --k) {
        int code = fnPileEntry(cards, k);
        if (code <= 0) continue;
        PileRect r = fnCardRectInPile(st, pile, k);
        if (r.contains(x, y)) {
            left = r.left;
            top = r.top;
            return code;
        }
    }
    return 0;
}

PileHit fnPileAtPoint(const SharedState& st, int x, int y) {
    for (int k = 0; k < kStockSlots; ++k) {
        PileId pile{PileKind::Stock, k};
        if (!fnPilePlaced(st, pile)) continue;
        PileRect rect = baseRect(st, pile);
        if (rect.contains(x, y)) return hitOn(pile, topCard(st, pile), rect);
    }
    PileHit out;
    if (tableauHit(st, x, y, out)) return out;
    for (int i = 0; i < kFoundationSlots; ++i) {
        PileId pile{PileKind::Foundation, i};
        if (!fnPilePlaced(st, pile)) continue;
        PileRect rect = topCardRect(st, pile);
        if (rect.contains(x, y)) return hitOn(pile, topCard(st, pile), rect);
    }
    if (reserveHit(st, x, y, out)) return out;
    return {};
}

CardPlace fnFindCardRect(const SharedState& st, int code) {
    if (code <= 0) return {};
    auto holds = [&](PileId pile) {
        std::string_view cards = fnPileCards(st, pile);
        for (int k = 0; k < int(cards.size() / 3); ++k)
            if (fnPileEntry(cards, k) == code) return k;
        return -1;
    };
    auto probe = [&](int x, int y) -> CardPlace {
        PileHit h = fnPileAtPoint(st, x, y);
        if (h.hit() && h.card == code) return {true, h.rect};
        return {};
    };
    // One pixel inside the visible top card: its left edge, and its bottom row for vertical
    // spreads or its top row for the others.
    auto probeTop = [&](PileId pile, bool bottomRow) {
        PileRect r = topCardRect(st, pile);
        return probe(r.left + 1, bottomRow ? fnPileBottom(st, pile) - 1 : r.top + 1);
    };

    for (int k = 0; k < kStockSlots; ++k) {
        PileId pile{PileKind::Stock, k};
        if (fnPilePlaced(st, pile) && holds(pile) >= 0) return {true, baseRect(st, pile)};
    }
    int fStyle = fnSpreadStyle(st, PileKind::Foundation);
    for (int i = 0; i < kFoundationSlots; ++i) {
        PileId pile{PileKind::Foundation, i};
        if (!fnPilePlaced(st, pile) || holds(pile) < 0) continue;
        if (auto p = probeTop(pile, vertical(fStyle)); p.found) return p;
    }
    int tStyle = fnSpreadStyle(st, PileKind::Tableau);
    for (int i = 0; i < fnTableausInUse(st); ++i) {
        PileId pile{PileKind::Tableau, i};
        int k = holds(pile);
        if (!fnPilePlaced(st, pile) || k < 0) continue;
        if (tStyle == spread::Grid) {
            int x, y;
            fnGridCardPosition(st, code, x, y);
            return {true, {x, y, x + st.CardWidth, y + st.CardHeight}};
        }
        if (tStyle == spread::CardWidthRow) {
            PileRect r = fnCardRectInPile(st, pile, k);
            if (auto p = probe(r.left + 1, r.top + 1); p.found) return p;
            continue;
        }
        if (auto p = probeTop(pile, vertical(tStyle)); p.found) return p;
    }
    int rStyle = fnSpreadStyle(st, PileKind::Reserve);
    for (int i = 0; i < fnReservesInUse(st); ++i) {
        PileId pile{PileKind::Reserve, i};
        if (!fnPilePlaced(st, pile) || holds(pile) < 0) continue;
        if (auto p = probeTop(pile, vertical(rStyle)); p.found) return p;
    }
    return {};
}

bool fnFindCardRect(const SharedState& st, int code, int& left, int& top, int& right, int& bottom) {
    CardPlace p = fnFindCardRect(st, code);
    left = p.rect.left;
    top = p.rect.top;
    right = p.rect.right;
    bottom = p.rect.bottom;
    return p.found;
}

int fnTopCardOfPile(const SharedState& st, const std::string& name) {
    PileId pile = fnParsePileName(name);
    if (pile.kind == PileKind::None || (pile.kind == PileKind::Stock && pile.index > kWasteSlot))
        return 0;
    return topCard(st, pile);
}

bool fnMouseInTable(int pointerX, int pointerY, const WindowFrame& w) {
    int tableTop = w.top + (w.height - w.clientHeight) + w.toolbarBottom;
    return w.left < pointerX && pointerX < w.left + w.width && tableTop < pointerY &&
           pointerY < w.top + w.height;
}

} // namespace kst
