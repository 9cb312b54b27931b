#include "layout/card_positions.h"

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "engine/cards.h"
#include "layout/grid_slots.h"

namespace kst {

namespace {

int fan(const SharedState& st, int word) {
    return st.PlayState[size_t(word)];
}

// The vertical step after card k of a pile, by its face.
int verticalStep(const SharedState& st, int style, int code) {
    if (style == spread::FixedVerticalFan) return fan(st, ps::FanSpacing11);
    return fan(st, fnIsCardFaceDown(st, code) ? ps::FanSpacing2 : ps::FanSpacing0);
}

int horizontalStep(const SharedState& st, int style, int code) {
    if (style == spread::CardWidthRow) return st.CardWidth + fan(st, ps::FanSpacing8);
    if (style == spread::OwnHorizontalFan) return fan(st, ps::FanSpacing19);
    return fan(st, fnIsCardFaceDown(st, code) ? ps::FanSpacing3 : ps::FanSpacing1);
}

bool walksDown(PileKind kind, int style) {
    if (kind == PileKind::Reserve)
        return style == spread::VerticalFan || style == spread::FixedVerticalFan;
    return (kind == PileKind::Tableau || kind == PileKind::Foundation) &&
           style == spread::VerticalFan;
}

bool walksRight(PileKind kind, int style) {
    if (kind == PileKind::Tableau)
        return style == spread::HorizontalFan || style == spread::CardWidthRow ||
               style == spread::OwnHorizontalFan;
    return (kind == PileKind::Foundation || kind == PileKind::Reserve) &&
           (style == spread::HorizontalFan || style == spread::CardWidthRow);
}

bool isGrid(const SharedState& st, PileId pile) {
    return pile.kind == PileKind::Tableau && fnSpreadStyle(st, pile.kind) == spread::Grid;
}

// The card's position in its pile: cards before it (L - 1), or with includeLast all L.
int cardsBefore(int L, bool includeLast) {
    return includeLast ? L : L - 1;
}

} // namespace

int fnSpreadStyle(const SharedState& st, PileKind kind) {
    switch (kind) {
    case PileKind::Tableau:
        return st.GameDef[gd::TableauSpread];
    case PileKind::Foundation:
        return st.GameDef[gd::FoundationSpread];
    case PileKind::Reserve:
        return st.GameDef[gd::ReserveSpread];
    default:
        return 0;
    }
}

int fnPileX(const SharedState& st, PileId pile) {
    switch (pile.kind) {
    case PileKind::Stock:
        return fnStockX(st, pile.index);
    case PileKind::Foundation:
        return fnFoundX(st, pile.index);
    case PileKind::Tableau:
        return fnTableauX(st, pile.index);
    case PileKind::Reserve:
        return fnReserveX(st, pile.index);
    case PileKind::None:
        break;
    }
    return kPileAbsent;
}

int fnPileY(const SharedState& st, PileId pile) {
    switch (pile.kind) {
    case PileKind::Stock:
        return fnStockY(st, pile.index);
    case PileKind::Foundation:
        return fnFoundY(st, pile.index);
    case PileKind::Tableau:
        return fnTableauTop(st, pile.index);
    case PileKind::Reserve:
        return fnReserveY(st, pile.index);
    case PileKind::None:
        break;
    }
    return kPileAbsent;
}

bool fnPilePlaced(const SharedState& st, PileId pile) {
    int scroll = st.PlayState[ps::VertScrollOffset];
    return fnIsPlaced(fnPileX(st, pile)) && fnIsPlaced(fnPileY(st, pile) + scroll);
}

int fnCardTopInPile(const SharedState& st, PileId pile, int n, bool includeLast) {
    std::string_view cards = fnPileCards(st, pile);
    int L = int(cards.size() / 3) - n;
    int y = fnPileY(st, pile);
    int style = fnSpreadStyle(st, pile.kind);
    if (pile.kind == PileKind::Stock) return y;
    if (style == spread::VerticalVariant) return L >= 1 ? y + fan(st, ps::FanSpacing0) : y;
    if (walksDown(pile.kind, style)) {
        for (int k = 0; k < cardsBefore(L, includeLast); ++k)
            y += verticalStep(st, style, fnPileEntry(cards, k));
        return y;
    }
    if (isGrid(st, pile)) {
        int x, code;
        fnGridSlotPosition(st, x, y, code, 3 * L);
        return y;
    }
    return y;
}

int fnCardLeftInPile(const SharedState& st, PileId pile, int n, bool includeLast) {
    std::string_view cards = fnPileCards(st, pile);
    int L = int(cards.size() / 3) - n;
    int x = fnPileX(st, pile);
    int style = fnSpreadStyle(st, pile.kind);
    if (pile.kind == PileKind::Stock) return x;
    if (walksRight(pile.kind, style)) {
        for (int k = 0; k < cardsBefore(L, includeLast); ++k)
            x += horizontalStep(st, style, fnPileEntry(cards, k));
    } else if (isGrid(st, pile)) {
        int y, code;
        fnGridSlotPosition(st, x, y, code, 3 * L);
    }
    // Irregular piles: a vertical tableau fan whose cards each sit a pixel or two aside. The
    // offset goes by the card's own position, so a card keeps it when another covers it.
    bool irregular = fnGetPrefField(st.prefs, pref::PilesTT, pref::PilesTTW) != "N";
    if (irregular && pile.kind == PileKind::Tableau && style == spread::VerticalFan) {
        int row = cardsBefore(L, includeLast);
        if (row > 12) row %= 12;
        int table = pile.index > 6 ? pile.index % 6 : pile.index;
        if (row >= 0) x += st.jitter.offsets[size_t(table)][size_t(row)];
    }
    return x;
}

PileRect fnCardRectInPile(const SharedState& st, PileId pile, int k) {
    int n = fnCardsInPile(st, pile) - 1 - k;
    int left = fnCardLeftInPile(st, pile, n, false), top = fnCardTopInPile(st, pile, n, false);
    return {left, top, left + st.CardWidth, top + st.CardHeight};
}

int fnPileBottom(const SharedState& st, PileId pile) {
    if (fnCardsInPile(st, pile) == 0 || pile.kind == PileKind::Stock || isGrid(st, pile))
        return fnPileY(st, pile) + st.CardHeight;
    return fnCardTopInPile(st, pile, 0, false) + st.CardHeight;
}

} // namespace kst
