/*
 * Takes a card, or a run cut at it, out of the pile lists and then repairs the table buffer where
 * it lay. The pile and its card count are noted before the removal, because the choice of repair
 * depends on them: the whole table where piles meet, otherwise a redraw suited to the kind of
 * pile. The same erase can run between a save and a restore of the piles, which leaves the buffer
 * without the card while the lists still have it.
 */
#include "drawing/erase_cards.h"

#include <utility>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "drawing/card_places.h"
#include "drawing/overlays.h"
#include "drawing/table_drawing.h"
#include "drawing/table_prefs.h"
#include "engine/cards.h"
#include "engine/piles.h"
#include "layout/pile_extent.h"

namespace kst {

namespace {

std::string listCopy(const std::vector<std::string>& list, int i) {
    return std::string(fnPile(list, i));
}

// Place numbers become indexes from 0: 3 is tableau pile 2, -1 is foundation 0 and -23 is reserve
// 2. A number of no known group gives the default PileId.
PileId pileAt(int where) {
    if (where == loc::Stock) return {PileKind::Stock, 0};
    if (where == loc::Waste) return {PileKind::Stock, 1};
    if (loc::isTableau(where)) return {PileKind::Tableau, where - 1};
    if (loc::isFoundation(where)) return {PileKind::Foundation, -where - 1};
    if (loc::isReserve(where)) return {PileKind::Reserve, -where - 21};
    return {};
}

// The whole table drawn again into the buffer, scrolled as it stands.
void drawTableInPlace(TableGfx& g) {
    // Both callbacks are null while the table is drawn, so that drawing cannot scroll the view
    // through them; they are put back at the end.
    const auto toTop = std::exchange(g.scrollToTop, nullptr);
    const auto scrollBar = std::exchange(g.updateScrollBar, nullptr);
    fnCopyBackgroundToCanvas(g, Canvas::Table);
    fnDrawTable(g, Canvas::Table, false);
    fnHighlightSelection(g, Canvas::Table, false);
    g.scrollToTop = toTop;
    g.updateScrollBar = scrollBar;
}

} // namespace

void fnEraseCardFromTable(TableGfx& g, int code, bool single) {
    SharedState& st = g.st;
    const auto& w = st.GameDef;
    const auto& geo = st.geometry;
    const int where = fnWhereIsCard(st, code);
    const int spread = w[gd::TableauSpread];
    const PileId pile = pileAt(where);
    const int before = fnCardsInPile(st, pile);
    if (single) {
        // The grid card is erased while it is still in the lists, before the removal below.
        if (spread == 8) fnEraseGridCard(g, code);
        if (spread == 4 && where != loc::Stock && where != loc::Waste)
            fnBlankCard(st, code);
        else
            fnRemoveCard(st, code);
    } else {
        fnCutRunFromPile(st, code);
    }
    const int CW = st.CardWidth, CH = st.CardHeight;
    // Where piles lie over one another (or this one reached another), only the whole table drawn
    // again shows what was under the cards, each pile above or below its neighbours as it was.
    if (pile.kind != PileKind::None &&
        (fnPileMeetsOthers(st, pile, std::max(before - fnCardsInPile(st, pile), 1)) ||
         fnAnyPilesMeet(st))) {
        drawTableInPlace(g);
        return;
    }
    if (where == loc::Stock || where == loc::Waste) {
        fnRedrawStockPileTop(g, where == loc::Stock ? "Mazzo" : "Mazzo_Vis", 0, Canvas::Table);
    } else if (loc::isFoundation(where)) {
        const int f = -where - 1;
        fnRedrawStockPileTop(g, "Dest" + std::to_string(f + 1), f, Canvas::Table);
    } else if (loc::isReserve(where)) {
        const int r = -where - 21;
        const std::string name = "Appogg" + std::to_string(r + 1);
        fnRedrawAfterCardsLeave(g, listCopy(st.ReservePiles, r),
                                listCopy(st.PileBackup[GroupReserves], r), fnReserveX(st, r), name,
                                Canvas::Table);
        if (w[gd::CoveredReserveDrag] == -11) {
            fnRedrawPile(g, name, 0, 0, false, Canvas::Table);
            fnPaintTableFromBuffer(g);
        } else {
            fnRedrawStockPileTop(g, name, r, Canvas::Table);
            if (w[gd::ReserveSpread] == 3) {
                const int rx = geo.ReserveX[r], ry = geo.ReserveY[r];
                // Only the first tableau pile that starts above the reserve, with its left edge no
                // more than a card's width to the right of the reserve's, is drawn again.
                for (int t = 0; t < fnTableausInUse(st); ++t) {
                    if (geo.TableauY[t] < ry && geo.TableauX[t] >= rx &&
                        geo.TableauX[t] <= rx + CW) {
                        fnRedrawPile(g, "Fila" + std::to_string(t + 1), 0, 0, false, Canvas::Table);
                        break;
                    }
                }
            }
        }
    } else if (loc::isTableau(where)) {
        const int n = where - 1;
        const std::string name = "Fila" + std::to_string(n + 1);
        if (spread == 4) {
            drawTableInPlace(g);
        } else if (spread != 8) {
            fnRedrawAfterCardsLeave(g, listCopy(st.TableauPiles, n),
                                    listCopy(st.PileBackup[GroupTableau], n), geo.TableauX[n], name,
                                    Canvas::Table);
            fnRedrawStockPileTop(g, name, n, Canvas::Table);
            // The nearest earlier pile that this one lay over is drawn again whole.
            const int xn = geo.TableauX[n], yn = geo.TableauY[n];
            for (int j = n - 1; j >= 0; --j) {
                const int xj = geo.TableauX[j], yj = geo.TableauY[j];
                // With spread 1 the earlier pile must start higher, its left edge within this
                // pile's first card width. With spreads 2 and 6 it must start no further right,
                // and this pile's top must lie within its first card height: for yj = 100 and CH =
                // 96, yn from 100 to 196.
                const bool covered = spread == 1 ? (yj < yn && xn <= xj && xj <= xn + CW)
                                     : (spread == 2 || spread == 6)
                                         ? (xj <= xn && yj <= yn && yn <= yj + CH)
                                         : false;
                if (!covered) continue;
                const std::string other = "Fila" + std::to_string(j + 1);
                fnRedrawPile(g, other, 0, 0, false, Canvas::Table);
                if (spread != 1) fnRedrawStockPileTop(g, other, j, Canvas::Window);
                break;
            }
        }
        if (prefNotN(st, pref::PilesTT, pref::PilesTTW)) {
            // The jitter margins beside the pile are painted again at once.
            const int top = fnTableauTop(st, n);
            // The pile is already shorter here, so its bottom is extended by the drag height or a
            // card's height, whichever is larger, to take in the place the cards left.
            const int bottom = pileBottom(st, name) + std::max(g.flags.DragRectHeight, CH);
            fnCopyTableToWindow(g, QRect(geo.TableauX[n] - 2, top, 2, bottom - top));
            fnCopyTableToWindow(g, QRect(geo.TableauX[n] + CW, top, 2, bottom - top));
        }
    }
}

void fnDrawTableWithoutCard(TableGfx& g, int code, bool single) {
    // The save has to come before the erase, which changes the lists themselves. After the
    // restore, a redraw from the lists can bring the card back into the buffer.
    fnSavePiles(g.st);
    fnEraseCardFromTable(g, code, single);
    fnRestorePiles(g.st);
}

} // namespace kst
