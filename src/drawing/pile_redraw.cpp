/*
 * Decides how much of the table has to be drawn again after a move and redraws single piles in the
 * table buffer. The tests come first: when a pile meets others, or a selection is highlighted,
 * redrawing one pile alone would spoil its surroundings. Otherwise the source is cleared and drawn
 * again, for which its contents before the move are rebuilt from the present string and the moved
 * cards.
 */
#include "drawing/pile_redraw.h"

#include <algorithm>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "app/table_view.h"
#include "drawing/card_places.h"
#include "drawing/table_drawing.h"
#include "engine/game_moves.h"
#include "engine/history.h"
#include "engine/piles.h"
#include "layout/card_positions.h"
#include "layout/pile_extent.h"

namespace kst {

namespace {

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

bool stockGroup(const std::string& pile) {
    return pile == "Mazzo" || pile == "Mazzo_Vis" || pile == "Mazzo_Waste";
}

// A pairing game's selection shows highlighted; a pile drawn again over a selected card would
// lose its highlight.
bool selectionShows(const SharedState& st) {
    // In a pairing game foundation 0 holds the selected cards, so a non-empty string there means a
    // highlight is showing.
    return fnIsPairingGame(st) && !st.FoundationPiles.empty() && !st.FoundationPiles[0].empty();
}

bool foundationsFanned(const SharedState& st) {
    const int style = fnSpreadStyle(st, PileKind::Foundation);
    return style != 0 && style != spread::Squared;
}

} // namespace

bool fnPileNeedsWholeTable(const SharedState& st, const std::string& name, int moreCards) {
    // Asked before the name is parsed, so a selection calls for the whole table even with a name
    // that is not a pile.
    if (selectionShows(st)) return true;
    const PileId pile = fnParsePileName(name);
    if (pile.kind == PileKind::None) return false;
    const int tableauSpread = st.GameDef[gd::TableauSpread];
    if (pile.kind == PileKind::Tableau &&
        (tableauSpread == spread::CardWidthRow || tableauSpread == spread::Grid))
        return true;
    return fnPileMeetsOthers(st, pile, moreCards) || fnAnyPilesMeet(st);
}

void fnRedrawPileOnTable(TableGfx& g, const std::string& pile) {
    if (stockGroup(pile) || startsWith(pile, "Dest")) {
        const int index = startsWith(pile, "Dest") ? fnPileNumber(pile, "Dest", 2) - 1 : 0;
        fnRedrawStockPileTop(g, pile, index, Canvas::Table);
    } else {
        fnRedrawPile(g, pile, 0, 0, false, Canvas::Table);
    }
}

bool fnMoveNeedsWholeTable(const SharedState& st, const CardMove& move) {
    // The source is measured with the moved cards added, at least one, because the area they
    // covered counts too; the target is measured as it stands.
    return fnPileNeedsWholeTable(st, move.from, std::max(move.cards, 1)) ||
           fnPileNeedsWholeTable(st, move.to, 0) ||
           (startsWith(move.from, "Dest") && foundationsFanned(st));
}

bool fnPileShownByTop(const SharedState& st, const std::string& pile) {
    return stockGroup(pile) || (startsWith(pile, "Dest") && !foundationsFanned(st));
}

std::string fnSourceBeforeMove(const std::string& now, const std::string& moved, int fromSlot) {
    std::string before = now;
    // The slot counts cards and the string has three characters for each: slot 2 inserts at 6. A
    // negative slot inserts at the start, one past the end appends.
    before.insert(std::min(size_t(std::max(fromSlot, 0)) * 3, before.size()), moved);
    return before;
}

void fnRedrawMoveSource(TableGfx& g, const CardMove& move, const std::string& now,
                        const std::string& before) {
    const SharedState& st = g.st;
    if (startsWith(move.from, "Fila") || startsWith(move.from, "Appogg")) {
        // Read by fnRedrawAfterCardsLeave, so it is set first. Three cards 96 high with a fan step
        // of 18 give 96 + 2 * 18 = 132.
        g.flags.DragRectHeight =
            st.CardHeight + (std::max(move.cards, 1) - 1) * st.PlayState[ps::FanSpacing0];
        const int x = startsWith(move.from, "Fila")
                          ? st.geometry.TableauX[size_t(fnPileNumber(move.from, "Fila", 2) - 1)]
                          : fnReserveX(st, fnPileNumber(move.from, "Appogg", 2) - 1);
        fnRedrawAfterCardsLeave(g, now, before, x, move.from, Canvas::Table);
    }
    // Comes after the clearing, which may also have wiped parts of the cards that stay.
    fnRedrawPileOnTable(g, move.from);
}

} // namespace kst
