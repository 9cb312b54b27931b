// Whole piles, the stock's thickness, the whole table and the partial redraws after a move.
#include <QPainter>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "drawing/card_places.h"
#include "drawing/overlays.h"
#include "drawing/pile_text.h"
#include "drawing/table_drawing.h"
#include "drawing/table_prefs.h"
#include "platform/gui/logical_pixels.h"

namespace kst {

namespace {

// A pile is one string with three characters per card.
int count(const std::string& pile) {
    return static_cast<int>(pile.size() / 3);
}

// Turns a 0-based index into the 1-based pile name: "Fila" and 0 give "Fila1". pileNumber reads
// the number back.
std::string numbered(const std::string& kind, int index) {
    return kind + std::to_string(index + 1);
}

// Reads the 1-based pile number of a name from `from` (at most two digits).
int pileNumber(const std::string& name, size_t from) {
    // "Fila12" read from position 4 gives 12. A name without digits gives 0, which becomes -1 once
    // the caller subtracts one.
    int v = 0;
    for (size_t i = from; i < name.size() && i < from + 2; ++i)
        if (name[i] >= '0' && name[i] <= '9') v = v * 10 + (name[i] - '0');
    return v;
}

const std::string& listAt(const std::vector<std::string>& list, int i) {
    // The empty string is static because a reference to it is returned. An index outside the list
    // thus reads as an empty pile.
    static const std::string empty;
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : empty;
}

// The layout marks a pile the game does not have with kPileAbsent, so a column must be greater
// than that to count.
bool used(int x) {
    return x > kPileAbsent;
}

QRect cardRect(const TableGfx& g, int x, int y) {
    return QRect(x, y, g.st.CardWidth, g.st.CardHeight);
}

// The slot's place without the shift for thickness, unlike fnStockX and fnStockY, which follow the
// stack.
QRect stockLayoutRect(TableGfx& g, int slot) {
    return cardRect(g, stockBaseX(g.st, slot), stockBaseYScrolled(g.st, slot));
}

void drawFaceOrBack(TableGfx& g, int code, int x, int y, Canvas c, bool grey) {
    if (cardFaceUp(g.st, code))
        fnDrawCard(g, code, x, y, 0, c, grey);
    else
        fnDrawCardBack(g, x, y, g.st.CardHeight, c, grey);
}

// Puts three background pixels back in each upper corner, in an L shape. The target row is scroll
// shifted while the background is addressed by the unshifted position. The lower corners stay as
// they are.
void repairTopCorners(TableGfx& g, Canvas c, const QRect& r) {
    QImage& dst = g.canvas(c);
    const int shift = g.scrollShift(c);
    const int l = r.left(), t = r.top(), rr = r.left() + r.width() - 1;
    for (auto [px, py] : {std::pair{l, t}, std::pair{l + 1, t}, std::pair{l, t + 1},
                          std::pair{rr, t}, std::pair{rr - 1, t}, std::pair{rr, t + 1}})
        fnCopyBackgroundPixel(g, dst, px, py + shift, px, py);
    if (c == Canvas::Window && g.windowChanged) g.windowChanged(r);
}

// Draws the top card at the place fnDrawStockThickness stored last, so the thickness has to be
// brought up to date before this runs. The slot must be 0, 1 or 2.
void drawStockSlot(TableGfx& g, Canvas c, int slot, bool animate) {
    const auto& w = g.st.GameDef;
    const std::string& pile = listAt(g.st.StockPiles, slot);
    const auto codes = pileCodes(pile);
    const int x = fnStockX(g.st, slot), y = fnStockY(g.st, slot);
    static const int emptyKind[3] = {KindStock, KindWaste, KindSecondWaste};
    if (codes.empty()) {
        fnDrawPileBase(g, emptyKind[slot], x, y, 0, c);
        return;
    }
    // A card turned face down never shows its face.
    bool back = !cardFaceUp(g.st, codes.back());
    // The stock also shows its back by a game rule or while a deal is animated, and the waste by
    // its own rule. The second waste goes by the card alone.
    if (slot == 0)
        back = back || w[gd::StockFaceDown] != 0 || animate;
    else if (slot == 1)
        back = back || w[gd::WasteNotPlayed] == 2;
    if (back)
        fnDrawCardBack(g, x, y, g.st.CardHeight, c, true);
    else
        fnDrawCard(g, codes.back(), x, y, slot, c, true);
    // A single card has thickness 0, so its place equals the layout rectangle and the corners can
    // be cut there. In a thicker stack the corners lie over other cards and must stay.
    if (codes.size() == 1 && (slot == 0 || !back))
        fnRestoreCardCornersRect(g, c, stockLayoutRect(g, slot));
}

// The first later tableau pile that the card area of pile i covers, by the spread's direction.
void redrawCoveredNeighbours(TableGfx& g, Canvas c, bool tableau, int i, int spread) {
    // Redraws what the erased area of pile i may have damaged. Spread 1 runs downwards, so piles
    // below are tested; other spreads run sideways, so piles to the right are. In each group the
    // search stops at the first match in index order.
    const auto& geo = g.st.geometry;
    const auto& w = g.st.GameDef;
    const int CW = g.st.CardWidth, CH = g.st.CardHeight;
    if (tableau) {
        const int x = geo.TableauX[i], y = geo.TableauY[i];
        // The scroll offset is added so that the lower edge can be compared with the layout's
        // unscrolled rows.
        const int bottom =
            pileBottom(g.st, numbered("Fila", i)) + g.st.PlayState[ps::VertScrollOffset];
        for (int j = i + 1; j < 28 && j < w[gd::TableauCount]; ++j) {
            if (!used(geo.TableauX[j])) continue;
            // A pile counts as below when its left edge falls within the card's width: with x =
            // 100 and cards 71 wide, from 100 to 171.
            const bool below = spread == 1 && geo.TableauY[j] > y && geo.TableauX[j] >= x &&
                               geo.TableauX[j] <= x + CW;
            const bool right = spread != 1 && geo.TableauX[j] > x && geo.TableauY[j] >= y &&
                               geo.TableauY[j] <= bottom;
            if (below || right) {
                fnRedrawPile(g, numbered("Fila", j), 0, 0, false, c);
                break;
            }
        }
        if (spread == 1) {
            for (int r = 0; r < 8; ++r) {
                // Here an overlap from either side counts, so a reserve that starts left of the
                // pile is found as well.
                if (used(geo.ReserveX[r]) && geo.ReserveY[r] > y && geo.ReserveX[r] + CW >= x &&
                    geo.ReserveX[r] <= x + CW) {
                    fnRedrawPile(g, numbered("Appogg", r), 0, 0, false, c);
                    break;
                }
            }
            return;
        }
        // A sideways spread can reach a foundation on its right; one counts when its card height
        // meets the rows from y to bottom.
        for (int f = 0; f < 16; ++f) {
            if (used(geo.FoundationX[f]) && geo.FoundationX[f] > x &&
                geo.FoundationY[f] + CH >= y && geo.FoundationY[f] <= bottom) {
                fnRedrawStockPileTop(g, numbered("Dest", f), f, c);
                break;
            }
        }
        return;
    }
    // A reserve under a vertical fan covers the first foundation below it.
    const int x = geo.ReserveX[i], y = geo.ReserveY[i];
    for (int f = 0; f < 16; ++f) {
        if (used(geo.FoundationX[f]) && geo.FoundationY[f] > y && geo.FoundationX[f] + CW >= x &&
            geo.FoundationX[f] <= x + CW) {
            fnRedrawStockPileTop(g, numbered("Dest", f), f, c);
            break;
        }
    }
}

} // namespace

// Draws the empty signs of tableau and reserve, whatever cards lie there, so the cards have to be
// drawn afterwards.
void fnDrawAllPileBases(TableGfx& g, Canvas c) {
    const auto& geo = g.st.geometry;
    for (int i = 0; i < 28; ++i)
        if (used(geo.TableauX[i]))
            fnDrawPileBase(g, KindTableau, geo.TableauX[i], fnTableauTop(g.st, i), i, c);
    for (int i = 0; i < 8; ++i)
        if (used(geo.ReserveX[i]))
            fnDrawPileBase(g, KindReserve, fnReserveX(g.st, i), fnReserveY(g.st, i), i, c);
}

void fnDrawStockThickness(TableGfx& g, Canvas c, int pileIndex, int pileLength, bool force,
                          bool alsoOnBuffer) {
    SharedState& st = g.st;
    auto& geo = st.geometry;
    const int X0 = stockBaseX(st, pileIndex), Y0 = stockBaseYScrolled(st, pileIndex);
    const int n = pileLength / 3;
    // The stack rises one pixel for two to six cards, then one more for each seven: 52 cards give
    // 52 / 7 + 1 = 8. From 98 cards on it stays at 15, the depth of the edge pictures used here.
    const int e = n < 2 ? 0 : n == 2 ? 1 : std::min(15, n / 7 + 1);
    // The stored row is the unscrolled one, while the strips below are painted from the scrolled
    // Y0.
    const int newX = X0 - e, newY = stockBaseY(st, pileIndex) - e;
    // The same place means the same thickness, so the edges on the canvas still fit. A fresh table
    // needs force, because its edges are gone although the place has not changed.
    if (!force && geo.StockX[pileIndex] == newX && geo.StockY[pileIndex] == newY) return;
    // Stored before painting, since drawStockSlot reads the top card's place from here.
    fnSetStockX(st, pileIndex, newX);
    fnSetStockY(st, pileIndex, newY);
    const int CW = st.CardWidth, CH = st.CardHeight;
    const auto paint = [&](Canvas where) {
        const int shift = g.scrollShift(where);
        // The strips are partly see-through: what a thicker or thinner stack left under them goes
        // first, so the pile looks as on a fresh table.
        fnCopyBackgroundRect(g, where, QRect(X0 - 15, Y0 - 15, CW + 15, CH + 15));
        {
            // The strips end at the layout card's lower and right edges and are e + 1 thick. With
            // e = 8 they take rows or columns 7 to 15 of the pictures. The block ends the painter
            // before the window change is reported.
            QPainter p(&g.canvas(where));
            if (!g.pics.StockEdge2.isNull())
                fnDrawPart(p, QPoint(X0 - 13, Y0 + CH - 1 - e + shift), g.pics.StockEdge2,
                           QRect(0, 15 - e, CW + 11, e + 1));
            if (!g.pics.StockEdge1.isNull())
                fnDrawPart(p, QPoint(X0 + CW - 1 - e, Y0 - 13 + shift), g.pics.StockEdge1,
                           QRect(15 - e, 0, e + 1, CH + 13));
        }
        if (where == Canvas::Window && g.windowChanged)
            g.windowChanged(QRect(X0 - 15, Y0 - 15, CW + 16, CH + 16));
    };
    paint(c);
    // When the buffer was the canvas asked for, it has been painted already.
    if (alsoOnBuffer && c != Canvas::Table) paint(Canvas::Table);
}

void fnDrawStockAndFoundations(TableGfx& g, Canvas c, bool animate, int, int, bool) {
    SharedState& st = g.st;
    for (int slot = 0; slot < 3; ++slot) {
        if (!used(st.geometry.StockX[slot])) continue;
        // Edges first, then the top card, which lies over them and needs the place just stored.
        // Force is set because the background may have been painted afresh.
        fnDrawStockThickness(g, c, slot, static_cast<int>(listAt(st.StockPiles, slot).size()), true,
                             false);
        drawStockSlot(g, c, slot, animate);
    }
    for (int f = 0; f < 16; ++f) {
        if (!used(st.geometry.FoundationX[f])) continue;
        const std::string& pile = listAt(st.FoundationPiles, f);
        // An empty foundation still gets one pass, in which fnDrawPileCard draws its sign.
        const int n = std::max(1, count(pile));
        for (int k = 0; k < n; ++k)
            fnDrawPileCard(g, "Dest", pile, f, k, 0, 0, fnFoundX(st, f), fnFoundY(st, f), false, c,
                           true);
    }
}

// Draws the card n places above the bottom, so callers count n upwards and later cards cover
// earlier ones. The pass with n = 0 also looks after the pile's base: the sign when the pile is
// empty, the corners when cards lie there.
void fnDrawPileCard(TableGfx& g, const std::string& kind, const std::string& pile, int index, int n,
                    int, int, int pileX, int pileY, bool, Canvas c, bool repair) {
    SharedState& st = g.st;
    const auto codes = pileCodes(pile);
    const int total = static_cast<int>(codes.size());
    const std::string name = numbered(kind, index);
    if (n < total) {
        // The place functions count from the top card, so the index is turned round: in a pile of
        // 7 the bottom card, n = 0, is asked for as 6.
        const int x = cardLeft(st, name, total - 1 - n, false);
        const int y = cardTop(st, name, total - 1 - n, false);
        drawFaceOrBack(g, codes[n], x, y, c, false);
    }
    if (n != 0) return;
    if (codes.empty()) {
        const int kindNo = kind == "Fila"   ? KindTableau
                           : kind == "Dest" ? KindFoundation
                                            : KindReserve;
        fnDrawPileBase(g, kindNo, pileX, pileY, index, c);
    } else if (repair) {
        // The corners are cut before the next card is drawn; done later, this would cut background
        // holes into cards lying over the bottom one.
        const int y = kind == "Fila" ? cardTop(st, name, total - 1, false) : pileY;
        fnRestoreCardCornersRect(g, c, cardRect(g, pileX, y));
    }
}

void fnDrawTable(TableGfx& g, Canvas c, bool animate) {
    SharedState& st = g.st;
    // A demonstration is no running game of the player's, but its table shows; so does the
    // position a game ended in, until the table is cleared.
    if (!st.GameRunning && !st.DemoMode && !g.keepsPositionWithoutGame) return;
    // Scrolled back before any place is worked out, because the scrolled positions used below
    // depend on the offset.
    if (g.scrollToTop) g.scrollToTop();
    st.PlayState[ps::LowestCardY] = 0;
    if (animate && g.dealAnimation) {
        g.dealAnimation(c);
    } else {
        // The buffer gets stock and foundations even when the window was asked for; reserves and
        // tableau go to the given canvas alone.
        fnDrawStockAndFoundations(g, Canvas::Table, false, 0, 0, false);
        if (c != Canvas::Table) fnDrawStockAndFoundations(g, c, false, 0, 0, false);
        const auto& geo = st.geometry;
        for (int r = 0; r < 8; ++r) {
            if (!used(geo.ReserveX[r])) continue;
            const std::string& pile = listAt(st.ReservePiles, r);
            for (int k = 0; k < std::max(1, count(pile)); ++k)
                fnDrawPileCard(g, "Appogg", pile, r, k, 0, 0, fnReserveX(st, r), fnReserveY(st, r),
                               false, c, true);
        }
        // Starts at 1 so that a tableau without cards still gets the pass that draws the signs.
        int longest = 1;
        for (int t = 0; t < 28; ++t)
            if (used(geo.TableauX[t]))
                longest = std::max(longest, count(listAt(st.TableauPiles, t)));
        const auto drawOne = [&](int t, int k) {
            if (!used(geo.TableauX[t])) return;
            const std::string& pile = listAt(st.TableauPiles, t);
            if (k == 0 || k < count(pile))
                fnDrawPileCard(g, "Fila", pile, t, k, 0, 0, geo.TableauX[t], fnTableauTop(st, t),
                               false, c, true);
        };
        // The order decides which card lies on top where piles overlap. Two piles of two cards are
        // drawn as A1 A2 B1 B2 when the word is set, otherwise row by row as A1 B1 A2 B2.
        if (st.GameDef[gd::DealOrder] != 0) {
            for (int t = 0; t < 28; ++t)
                for (int k = 0; k < longest; ++k)
                    drawOne(t, k);
        } else {
            for (int k = 0; k < longest; ++k)
                for (int t = 0; t < 28; ++t)
                    drawOne(t, k);
        }
    }
    // Extras come after the cards, or the cards would cover them.
    if (g.drawOverlays) g.drawOverlays(g);
    g.flags.DealDrawn = true;
    if (g.updateScrollBar) g.updateScrollBar();
}

void fnDrawWholeTable(TableGfx& g) {
    // Built up in the buffer from bare background to highlight, then shown in one step. The fresh
    // drawing carries no highlight, so a single inversion puts the selection's back.
    fnPaintBackgroundFromSettings(g, Canvas::Table);
    fnDrawTable(g, Canvas::Table, false);
    if (g.st.GameDef[gd::TableauCount] > 0) fnHighlightSelection(g, Canvas::Table, false);
    fnPaintTableFromBuffer(g);
}

void fnRedrawStockPileTop(TableGfx& g, const std::string& pileName, int pileIndex, Canvas c) {
    SharedState& st = g.st;
    const auto codes = pileCodes(pileStringByName(st, pileName));
    // The three stock names map to their slots; -1 stands for a foundation or reserve, handled
    // further down.
    const int slot = pileName == "Mazzo"         ? 0
                     : pileName == "Mazzo_Vis"   ? 1
                     : pileName == "Mazzo_Waste" ? 2
                                                 : -1;
    if (slot >= 0) {
        // The same drawing as the whole table's, so that the pile looks as a fresh drawing shows
        // it: the edges follow the count, a lone card has round corners.
        if (!used(st.geometry.StockX[slot])) return;
        // The thickness is asked for in characters, hence three per card. Without force, unchanged
        // edges are left alone and the top card is drawn over them.
        fnDrawStockThickness(g, c, slot, static_cast<int>(codes.size() * 3), false, false);
        drawStockSlot(g, c, slot, false);
        return;
    }
    // Index 0 is the top card here, so a fanned pile is touched at its last card.
    const int x = cardLeft(st, pileName, 0, false), y = cardTop(st, pileName, 0, false);
    if (codes.empty()) {
        if (pileName.rfind("Dest", 0) == 0)
            fnDrawPileBase(g, KindFoundation, x, y, pileIndex, c);
        else if (pileName.rfind("Appogg", 0) == 0)
            fnDrawPileBase(g, KindReserve, x, y, pileIndex, c);
        return;
    }
    drawFaceOrBack(g, codes.back(), x, y, c, false);
    // A card alone on its pile lies on the table, not on the pile's sign.
    if (codes.size() == 1) fnRestoreCardCornersRect(g, c, cardRect(g, x, y));
}

void fnRedrawPile(TableGfx& g, const std::string& pileName, int deckX, int deckY, bool animate,
                  Canvas c) {
    SharedState& st = g.st;
    // A foundation is redrawn by its top card alone; reserves and tableau piles are drawn card by
    // card from the bottom.
    if (pileName.rfind("Dest", 0) == 0) {
        const int f = pileNumber(pileName, 4) - 1;
        fnRedrawStockPileTop(g, pileName, f, c);
        return;
    }
    const bool reserve = pileName.rfind("Appogg", 0) == 0;
    if (!reserve && pileName.rfind("Fila", 0) != 0) return;
    // 6 and 4 are the lengths of "Appogg" and "Fila", where the number begins.
    const int i = pileNumber(pileName, reserve ? 6 : 4) - 1;
    if (i < 0 || i >= (reserve ? 8 : 28)) return;
    const std::string& pile = reserve ? listAt(st.ReservePiles, i) : listAt(st.TableauPiles, i);
    const int px = reserve ? fnReserveX(st, i) : st.geometry.TableauX[i];
    const int py = reserve ? fnReserveY(st, i) : fnTableauTop(st, i);
    // The bottom card's corners show the table, not the sign or card that lay there before.
    for (int k = 0; k < std::max(1, count(pile)); ++k)
        fnDrawPileCard(g, reserve ? "Appogg" : "Fila", pile, i, k, deckX, deckY, px, py, animate, c,
                       true);
}

// Clears the area the cards left and redraws neighbours it may have cut into. Callers set
// DragRectHeight beforehand, as it gives the height to clear in a downward fan.
void fnRedrawAfterCardsLeave(TableGfx& g, const std::string& newPile, const std::string& oldPile,
                             int pileX, const std::string& pileName, Canvas c) {
    SharedState& st = g.st;
    const auto& w = st.GameDef;
    // When the old pile is still the start of the new one, no card has left and there is nothing
    // to uncover.
    if (newPile.size() >= oldPile.size() && newPile.compare(0, oldPile.size(), oldPile) == 0)
        return;
    const bool tableau = pileName.rfind("Fila", 0) == 0;
    const bool reserve = pileName.rfind("Appogg", 0) == 0;
    if (!tableau && !reserve) return;
    if (tableau && w[gd::TableauSpread] == 3 && !newPile.empty()) return;
    const int i = pileNumber(pileName, tableau ? 4 : 6) - 1;
    if (i < 0 || i >= (tableau ? 28 : 8)) return;
    const int spread = tableau ? w[gd::TableauSpread] : w[gd::ReserveSpread];
    const int CW = st.CardWidth, CH = st.CardHeight;
    // Without a drag height one card's height is cleared.
    const int dragHeight = g.flags.DragRectHeight > 0 ? g.flags.DragRectHeight : CH;
    if (spread == 1 || spread == 5) {
        const int y = cardTop(st, pileName, 0, !newPile.empty());
        const int step =
            spread == 1 ? st.PlayState[ps::FanSpacing0] : st.PlayState[ps::FanSpacing11];
        // Two pixels more on each side and one fan step more below than the cards took: cards 71
        // wide clear a strip of 75.
        fnCopyBackgroundRect(g, c, QRect(pileX - 2, y, CW + 4, dragHeight + step));
        if (prefNotN(st, pref::PilesTT, pref::PilesTTW))
            fnRedrawPile(g, numbered("Fila", i), 0, 0, false, Canvas::Table);
        if (spread == 1) redrawCoveredNeighbours(g, c, tableau, i, 1);
    } else if (spread == 2 || spread == 4 || spread == 6) {
        // Sideways spreads clear a single card place, in the buffer too when another canvas was
        // asked for.
        const int x = cardLeft(st, pileName, 0, !newPile.empty());
        const int y = tableau ? fnTableauTop(st, i) : fnReserveY(st, i);
        fnCopyBackgroundRect(g, c, cardRect(g, x, y));
        if (c != Canvas::Table) fnCopyBackgroundRect(g, Canvas::Table, cardRect(g, x, y));
        if (tableau) redrawCoveredNeighbours(g, c, true, i, spread);
    }
    if (listAt(st.TableauPiles, i).empty() && used(st.geometry.TableauX[i]))
        fnDrawPileBase(g, KindTableau, st.geometry.TableauX[i], fnTableauTop(st, i), i, c);
    if (prefInt(st, pref::Game, pref::GameW) == 3 && used(st.geometry.StockX[0])) {
        const int sx = fnStockX(st, 0), sy = fnStockY(st, 0);
        if (listAt(st.StockPiles, 0).empty())
            fnDrawPileBase(g, KindStock, sx, sy, 0, c);
        else
            fnDrawCardBack(g, sx, sy, CH, c, true);
    }
}

// Touches the corners of the bottom card alone. A lone card gets the full repair; with more cards
// just the upper corners are restored, since the lower ones can lie under the next card. An empty
// pile has no card to repair.
void fnRedrawFilaAfterRemove(TableGfx& g, int tableauIndex) {
    SharedState& st = g.st;
    const std::string& pile = listAt(st.TableauPiles, tableauIndex);
    const int total = count(pile);
    if (total == 0) return;
    const std::string name = numbered("Fila", tableauIndex);
    const QRect r =
        cardRect(g, cardLeft(st, name, total - 1, false), cardTop(st, name, total - 1, false));
    if (total == 1) {
        fnRestoreCardCornersScreenAndBuffer(g, r);
    } else if (st.GameDef[gd::TableauSpread] != 2) {
        repairTopCorners(g, Canvas::Window, r);
        repairTopCorners(g, Canvas::Table, r);
    }
}

} // namespace kst
