// Cards, backs, signs, highlights and corner repairs.
#include <QPainter>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "drawing/pile_text.h"
#include "drawing/table_drawing.h"
#include "platform/gui/logical_pixels.h"

namespace kst {

int TableGfx::scrollShift(Canvas c) const {
    return c == Canvas::Table ? st.PlayState[ps::VertScrollOffset] : 0;
}

QImage& TableGfx::canvas(Canvas c) {
    if (c == Canvas::Table) {
        if (TableBuffer.isNull()) TableBuffer = BackgroundBuffer.image();
        return TableBuffer;
    }
    if (WindowImage.isNull()) WindowImage = windowPicture();
    return WindowImage;
}

QSize TableGfx::tableSize() const {
    return TableBuffer.isNull() ? BackgroundBuffer.size() : fnLogicalSize(TableBuffer);
}

QImage TableGfx::tablePicture() const {
    return TableBuffer.isNull() ? BackgroundBuffer.image() : TableBuffer;
}

void TableGfx::drawTablePart(QPainter& p, QPoint at, const QRect& logical) const {
    if (TableBuffer.isNull())
        BackgroundBuffer.drawPart(p, at, logical);
    else
        fnDrawPart(p, at, TableBuffer, logical);
}

QImage TableGfx::windowPicture(const QRect& r) const {
    QImage picture = fnScaledImage(r.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32, scale);
    picture.fill(Qt::black);
    QPainter p(&picture);
    p.translate(-r.topLeft());
    paintWindow(p, r);
    return picture;
}

QRect TableGfx::paintWindow(QPainter& p, const QRect& r) const {
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Source);
    QRect covered;
    if (!WindowImage.isNull()) {
        covered = QRect(QPoint(0, 0), fnLogicalSize(WindowImage)) & r;
        fnDrawPart(p, covered.topLeft(), WindowImage, covered);
    } else {
        const int shift = scrollShift(Canvas::Table);
        covered = QRect(QPoint(0, 0), WindowSize) & QRect(QPoint(0, -shift), tableSize()) & r;
        drawTablePart(p, covered.topLeft(), covered.translated(0, shift));
    }
    p.restore();
    return covered;
}

void fnSizeBuffers(TableGfx& g, QSize buffer, QSize window) {
    const auto resize = [&g](QImage& img, QSize size) {
        if (fnLogicalSize(img) == size && fnPictureScale(img) == g.scale) return;
        QImage next = fnScaledImage(size, QImage::Format_RGB32, g.scale);
        next.fill(Qt::black);
        QPainter p(&next);
        p.drawImage(0, 0, img);
        p.end();
        img = std::move(next);
    };
    g.BackgroundBuffer.resize(buffer, g.scale);
    if (!g.TableBuffer.isNull()) resize(g.TableBuffer, buffer);
    g.WindowSize = window;
    if (!g.WindowImage.isNull()) resize(g.WindowImage, window);
}

namespace {

void raiseLowest(TableGfx& g, int y) {
    auto& lowest = g.st.PlayState[ps::LowestCardY];
    const int bottom = y + g.st.CardHeight + g.st.PlayState[ps::VertScrollOffset];
    if (bottom > lowest) lowest = static_cast<int16_t>(std::min(bottom, 32767));
}

void notify(TableGfx& g, Canvas c, const QRect& windowRect) {
    if (c == Canvas::Window && g.windowChanged) g.windowChanged(windowRect);
}

// The three pixels of each corner, relative to the card's top-left; top corners first.
struct Corner {
    int dx, dy;
};
std::array<Corner, 12> cornerPixels(int w, int h) {
    return {{{0, 0},
             {1, 0},
             {0, 1},
             {w - 1, 0},
             {w - 2, 0},
             {w - 1, 1},
             {0, h - 1},
             {1, h - 1},
             {0, h - 2},
             {w - 1, h - 1},
             {w - 2, h - 1},
             {w - 1, h - 2}}};
}

// Copies a card-sized picture with rounded corners: the top corners keep what the canvas showed
// there, the bottom ones show the background (or silver grey at the bottom right).
void blitRounded(TableGfx& g, const QImage& pic, int x, int y, int height, Canvas c, bool grey) {
    if (pic.isNull()) return;
    QImage& dst = g.canvas(c);
    const int w = g.st.CardWidth > 0 ? g.st.CardWidth : fnLogicalSize(pic).width();
    const int h = height > 0 ? height : fnLogicalSize(pic).height();
    const int dy = y + g.scrollShift(c);
    const auto corners = cornerPixels(w, h);
    std::array<LogicalPixel, 12> keep{};
    for (int i = 0; i < 12; ++i) {
        const int px = x + corners[i].dx;
        if (i < 6)
            keep[i] = fnReadLogicalPixel(dst, px, dy + corners[i].dy);
        else
            keep[i] = g.BackgroundBuffer.pixel(px, y + corners[i].dy);
    }
    if (grey)
        for (int i : {9, 10, 11})
            keep[size_t(i)].rgb.fill(qRgb(192, 192, 192));
    {
        QPainter p(&dst);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        fnDrawPart(p, QPoint(x, dy), pic, QRect(0, 0, w, h));
    }
    for (int i = 0; i < 12; ++i)
        fnWriteLogicalPixel(dst, x + corners[i].dx, dy + corners[i].dy, keep[size_t(i)]);
    notify(g, c, QRect(x, y, w, h));
}

std::string rankSignFor(int rankCode) {
    switch (rankCode) {
    case 1:
    case 81:
    case 85:
    case 58:
        return "010";
    case 2:
    case 90:
        return "012";
    case 11:
        return "006";
    case 12:
        return "003";
    case 13:
    case 84:
    case 64:
        return "011";
    default:
        static const char* const middle[] = {"013", "014", "015", "016",
                                             "017", "018", "019", "020"};
        return rankCode >= 3 && rankCode <= 10 ? middle[rankCode - 3] : "";
    }
}

} // namespace

void fnDrawCard(TableGfx& g, int code, int x, int y, int, Canvas c, bool greyCorner) {
    if (code >= 1) {
        // Codes past the second deck have no picture of their own.
        const int face = (code - 1) % 52;
        blitRounded(g, g.pics.CardFaceBitmaps[face], x, y, g.st.CardHeight, c, greyCorner);
    }
    raiseLowest(g, y);
}

void fnDrawCardBack(TableGfx& g, int x, int y, int height, Canvas c, bool greyCorner) {
    if (x <= kPileAbsent || y <= kPileAbsent) return;
    blitRounded(g, g.pics.CardBackBitmap, x, y, height, c, greyCorner);
    raiseLowest(g, y);
}

void fnBlitCardSizedBitmap(TableGfx& g, const QImage& pic, int x, int y, Canvas c) {
    if (x <= kPileAbsent || y <= kPileAbsent || pic.isNull()) return;
    // A picture with clear parts (an empty pile's sign) stands on the background, whatever the
    // place showed before: a card that left it, or another sign.
    if (pic.hasAlphaChannel()) fnCopyBackgroundRect(g, c, QRect(QPoint(x, y), fnLogicalSize(pic)));
    {
        QPainter p(&g.canvas(c));
        p.drawImage(QPoint(x, y + g.scrollShift(c)), pic);
    }
    notify(g, c, QRect(QPoint(x, y), fnLogicalSize(pic)));
}

bool fnDrawRankMarker(TableGfx& g, int rankCode, int x, int y, Canvas c) {
    const std::string sign = rankSignFor(rankCode);
    if (sign.empty()) return false;
    fnBlitCardSizedBitmap(g, g.pics.sign(sign), x, y, c);
    return true;
}

void fnDrawPileBase(TableGfx& g, int kind, int x, int y, int pileIndex, Canvas c) {
    const auto& w = g.st.GameDef;
    const int passes = w[gd::Passes];
    const bool passesLeft = passes > g.st.PlayState[ps::PassNumber] || passes == -1;
    const auto stockCount = [&](int slot) {
        return slot < static_cast<int>(g.st.StockPiles.size())
                   ? static_cast<int>(g.st.StockPiles[slot].size() / 3)
                   : 0;
    };
    std::string sign;
    switch (kind) {
    case KindStock:
        if (w[gd::GameType] == 8)
            sign = "021";
        else if (w[gd::RedealKind] > 0 && passesLeft)
            sign = "022";
        else if (stockCount(0) == 0 && stockCount(1) < 2)
            sign = "008";
        else
            sign = (passesLeft || passes < 0) ? "022" : "008";
        break;
    case KindWaste:
        if (w[gd::StockOnTable] == 1)
            sign = "_WASTE";
        else if (passes == 0)
            sign = "008";
        else if (w[gd::RedealKind] >= 1 && w[gd::StockOnTable] == 0)
            sign = passesLeft ? "022" : "008";
        break;
    case KindFoundation: {
        const int i = std::max(pileIndex, 0);
        const int base = w[gd::FoundationBase + i];
        if (w[gd::FoundationBuildKind + i] == 10)
            sign = "003";
        else if (!fnDrawRankMarker(g, base, x, y, c))
            sign = "004";
        break;
    }
    case KindReserve:
        sign = w[gd::ReserveKind] == 9 ? "009" : w[gd::ReserveKind] == 8 ? "011" : "001";
        break;
    case KindTableau: {
        const int i = std::max(pileIndex, 0);
        if (!fnDrawRankMarker(g, w[gd::TableauBase + i], x, y, c))
            sign = w[gd::TableauBase] != 0 ? "004" : "_TABLEAU";
        break;
    }
    case KindSecondWaste:
        sign = "_WASTE";
        break;
    default:
        break;
    }
    if (!sign.empty()) fnBlitCardSizedBitmap(g, g.pics.sign(sign), x, y, c);
    if (kind != KindPairSlot && x > kPileAbsent && y > kPileAbsent) raiseLowest(g, y);
}

void fnHighlightCard(TableGfx& g, Canvas c, bool onWindow, int left, int top, int right,
                     int bottom) {
    const QRect r(QPoint(left, top), QPoint(right - 1, bottom - 1));
    // The rounded corners keep what shows through them (the table, or a card beneath), so that
    // a second call gives back exactly the picture of the first.
    const auto invert = [&](Canvas where) {
        QImage& img = g.canvas(where);
        const QRect shifted = r.translated(0, g.scrollShift(where));
        const auto corners = cornerPixels(r.width(), r.height());
        std::array<LogicalPixel, 12> keep{};
        for (size_t i = 0; i < corners.size(); ++i)
            keep[i] = fnReadLogicalPixel(img, shifted.left() + corners[i].dx,
                                         shifted.top() + corners[i].dy);
        {
            QPainter p(&img);
            p.setCompositionMode(QPainter::RasterOp_NotDestination);
            p.fillRect(shifted, Qt::black);
        }
        for (size_t i = 0; i < corners.size(); ++i)
            fnWriteLogicalPixel(img, shifted.left() + corners[i].dx, shifted.top() + corners[i].dy,
                                keep[i]);
        notify(g, where, r);
    };
    invert(onWindow ? c : Canvas::Table);
}

void fnCopyBackgroundPixel(TableGfx& g, QImage& to, int x, int y, int fromX, int fromY) {
    if (g.BackgroundBuffer.contains(fromX, fromY))
        fnWriteLogicalPixel(to, x, y, g.BackgroundBuffer.pixel(fromX, fromY));
}

void fnRestoreCardCornersRect(TableGfx& g, Canvas c, const QRect& card) {
    QImage& dst = g.canvas(c);
    const int shift = g.scrollShift(c);
    for (const Corner k : cornerPixels(card.width(), card.height())) {
        const int x = card.left() + k.dx, y = card.top() + k.dy;
        fnCopyBackgroundPixel(g, dst, x, y + shift, x, y);
    }
    notify(g, c, card);
}

void fnRestoreCardCornersScreenAndBuffer(TableGfx& g, const QRect& card) {
    fnRestoreCardCornersRect(g, Canvas::Window, card);
    fnRestoreCardCornersRect(g, Canvas::Table, card);
}

void fnCopyBackgroundRect(TableGfx& g, Canvas c, const QRect& windowRect) {
    {
        QPainter p(&g.canvas(c));
        p.setCompositionMode(QPainter::CompositionMode_Source);
        g.BackgroundBuffer.drawPart(p, windowRect.topLeft() + QPoint(0, g.scrollShift(c)),
                                    windowRect);
    }
    notify(g, c, windowRect);
}

void fnCopyTableToWindow(TableGfx& g, const QRect& windowRect) {
    // The whole table copied: the window shows the table buffer itself again.
    if (windowRect.contains(QRect(QPoint(0, 0), g.WindowSize))) g.WindowImage = QImage();
    if (!g.WindowImage.isNull()) {
        QPainter p(&g.WindowImage);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        g.drawTablePart(p, windowRect.topLeft(),
                        windowRect.translated(0, g.st.PlayState[ps::VertScrollOffset]));
    }
    notify(g, Canvas::Window, windowRect);
}

void fnPaintTableFromBuffer(TableGfx& g) {
    fnCopyTableToWindow(g, QRect(QPoint(0, 0), g.WindowSize));
}

void fnCopyBackgroundToCanvas(TableGfx& g, Canvas c) {
    // The screen-sized area, from the buffers' origin to the canvas's origin. The table buffer
    // is as large as the background: all of it would be the background, so it goes.
    if (c == Canvas::Table) {
        g.TableBuffer = QImage();
    } else {
        QPainter p(&g.canvas(c));
        p.setCompositionMode(QPainter::CompositionMode_Source);
        g.BackgroundBuffer.drawPart(p, QPoint(0, 0),
                                    QRect(QPoint(0, 0), g.BackgroundBuffer.size()));
    }
    notify(g, c, QRect(QPoint(0, 0), g.WindowSize));
}

std::string pileStringByName(const SharedState& st, const std::string& name) {
    const auto at = [](const std::vector<std::string>& list, int i) {
        return i >= 0 && i < static_cast<int>(list.size()) ? list[i] : std::string();
    };
    const auto number = [&](size_t from) {
        int v = 0;
        for (size_t i = from; i < name.size() && i < from + 2; ++i)
            if (name[i] >= '0' && name[i] <= '9') v = v * 10 + (name[i] - '0');
        return v;
    };
    if (name == "Mazzo") return at(st.StockPiles, 0);
    if (name == "Mazzo_Vis") return at(st.StockPiles, 1);
    if (name == "Mazzo_Waste") return at(st.StockPiles, 2);
    if (name.rfind("Fila", 0) == 0) return at(st.TableauPiles, number(4) - 1);
    if (name.rfind("Dest", 0) == 0) return at(st.FoundationPiles, number(4) - 1);
    if (name.rfind("Appogg", 0) == 0) return at(st.ReservePiles, number(6) - 1);
    return {};
}

} // namespace kst
