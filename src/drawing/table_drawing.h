// Drawing the table into its canvases: cards with rounded corners, pile signs, the stock's
// thickness, whole piles, the whole table and the partial redraws after a move.
// Positions handed in are window positions (table position minus the scroll offset).
#pragma once

#include <QColor>
#include <QRect>
#include <string>

#include "drawing/table_gfx.h"

namespace kst {

// Cards and signs
void fnDrawCard(TableGfx& g, int code, int x, int y, int pileIndex, Canvas c, bool greyCorner);
void fnDrawCardBack(TableGfx& g, int x, int y, int height, Canvas c, bool greyCorner);
void fnBlitCardSizedBitmap(TableGfx& g, const QImage& pic, int x, int y, Canvas c);
bool fnDrawRankMarker(TableGfx& g, int rankCode, int x, int y, Canvas c);
void fnDrawPileBase(TableGfx& g, int kind, int x, int y, int pileIndex, Canvas c);
void fnDrawAllPileBases(TableGfx& g, Canvas c);
void fnHighlightCard(TableGfx& g, Canvas c, bool onWindow, int left, int top, int right,
                     int bottom);
void fnRestoreCardCornersRect(TableGfx& g, Canvas c, const QRect& card);
// Copies one background pixel to a canvas when both places lie inside them.
void fnCopyBackgroundPixel(TableGfx& g, QImage& to, int x, int y, int fromX, int fromY);
void fnRestoreCardCornersScreenAndBuffer(TableGfx& g, const QRect& card);

// Copies a window-position rectangle of the background buffer onto a canvas.
void fnCopyBackgroundRect(TableGfx& g, Canvas c, const QRect& windowRect);
// Copies a window-position rectangle of the table buffer to the window.
void fnCopyTableToWindow(TableGfx& g, const QRect& windowRect);

// Background
void fnPaintBackgroundFromSettings(TableGfx& g, Canvas c);
// The pause's screen: it becomes the table's background until the next full draw.
void fnPaintPauseScreen(TableGfx& g, QSize window);
void fnPaintBackground(TableGfx& g, Canvas c, int mode, int colour, int fixedColour,
                       bool canvasOnly, const std::string& fileName);
void fnCopyBackgroundToCanvas(TableGfx& g, Canvas c);
void fnPaintTableFromBuffer(TableGfx& g);

// Piles and the whole table
void fnDrawTable(TableGfx& g, Canvas c, bool animate);
// The complete redraw: the background and the whole table into the table buffer, the pair
// selection highlighted on it, and the window image copied from it.
void fnDrawWholeTable(TableGfx& g);
void fnDrawStockAndFoundations(TableGfx& g, Canvas c, bool animate, int deckX, int deckY,
                               bool repair);
void fnDrawPileCard(TableGfx& g, const std::string& kind, const std::string& pile, int index, int n,
                    int deckX, int deckY, int pileX, int pileY, bool animate, Canvas c,
                    bool repair);
void fnDrawStockThickness(TableGfx& g, Canvas c, int pileIndex, int pileLength, bool force,
                          bool alsoOnBuffer);
void fnRedrawStockPileTop(TableGfx& g, const std::string& pileName, int pileIndex, Canvas c);
void fnRedrawPile(TableGfx& g, const std::string& pileName, int deckX, int deckY, bool animate,
                  Canvas c);
void fnRedrawAfterCardsLeave(TableGfx& g, const std::string& newPile, const std::string& oldPile,
                             int pileX, const std::string& pileName, Canvas c);
void fnRedrawFilaAfterRemove(TableGfx& g, int tableauIndex);

// The pile string behind a pile name ("Mazzo", "Mazzo_Vis", "Mazzo_Waste", "Fila3", "Dest1",
// "Appogg2"); empty for anything else.
std::string pileStringByName(const SharedState& st, const std::string& name);

} // namespace kst
