/*
 * Moves a picture by copying the table back over its last rectangle, drawing it at the new place
 * and showing both areas together. The rectangle kept in `shown` links one move to the next, so a
 * picture has to be moved and hidden through the same object. A flight is a loop of such moves,
 * and g.flight points to the flying picture until the last one is done.
 */
#include "drawing/card_flight.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/shared_state.h"
#include "drawing/table_drawing.h"
#include "platform/gui/logical_pixels.h"
#include "platform/gui/waits.h"

namespace kst {

namespace {

// Whatever a move paints has to fit in this rectangle, since moveTo and hide restore nothing
// outside it.
QRect pictureRect(const MovingPicture& pic, QPoint at, int shadowOffset) {
    QRect r(at, fnLogicalSize(pic.image));
    if (pic.shadow) r.adjust(0, 0, shadowOffset, shadowOffset);
    return r;
}

// A single card's shadow: the two strips of the card library right of and below the card, and
// the card's bottom-right corner closed in black.
void drawShadowStrips(QPainter& p, const TableGfx& g, const QRect& body, int offset) {
    const int right = body.x() + body.width(), bottom = body.y() + body.height();
    p.drawImage(QPoint(right, body.y() + offset - 2), g.pics.Shadow1);
    p.drawImage(QPoint(body.x() + offset - 1, bottom), g.pics.Shadow2);
    p.setPen(Qt::black);
    p.drawPoint(right - 1, bottom - 2);
    p.drawPoint(right - 2, bottom - 1);
}

// A run's shadow: black dots in a chequer pattern, seven columns right of the run and seven rows
// below it.
void drawDottedShadow(QPainter& p, const QRect& body) {
    const int left = body.x(), top = body.y();
    const int right = left + body.width(), bottom = top + body.height();
    p.setPen(Qt::black);
    // With the top at 100, columns 0, 2 and 4 start at 107, columns 1, 3 and 5 at 108, and column
    // 6 at 109.
    for (int c = 0; c < 7; ++c)
        for (int y = top + (c % 2 == 0 ? 7 : 8) + (c == 6 ? 2 : 0); y < bottom; y += 2)
            p.drawPoint(right + c, y);
    for (int r = 0; r < 7; ++r)
        for (int x = left + (r % 2 == 0 ? 8 : 9) + (r == 6 ? 2 : 0); x <= right + (r >= 5 ? 4 : 6);
             x += 2)
            p.drawPoint(x, bottom + r);
    p.drawPoint(right - 1, bottom - 2);
    p.drawPoint(right - 2, bottom - 1);
}

} // namespace

void MovingPicture::moveTo(TableGfx& g, QPoint at) {
    const int offset = g.flags.ShadowOffset;
    const QRect next = pictureRect(*this, at, offset);
    const QRect old = shown;
    // The old place goes first: where the two places overlap, restoring it later would wipe out
    // part of the new picture.
    if (!old.isNull()) fnCopyTableToWindow(g, old);
    {
        QPainter p(&g.canvas(Canvas::Window));
        p.drawImage(at, image);
        if (shadow) {
            const QRect body(at, fnLogicalSize(image));
            const bool strips = body.height() <= g.st.CardHeight && !g.pics.Shadow1.isNull() &&
                                !g.pics.Shadow2.isNull();
            if (strips)
                drawShadowStrips(p, g, body, offset);
            else
                drawDottedShadow(p, body);
        }
    }
    shown = next;
    g.showNow(old.isNull() ? next : old.united(next));
}

void MovingPicture::hide(TableGfx& g) {
    if (shown.isNull()) return;
    fnCopyTableToWindow(g, shown);
    g.showNow(shown);
    shown = QRect();
}

int fnFlightStep(int distance, bool fast) {
    const int d = std::abs(distance);
    // For 100 pixels this is 100 / 5.28 + 0.5, cut to 19, and the fast step is 5. A distance of 2
    // gives 0, and the flight is then a single jump.
    int step = int(d / (d * 0.0128 + 4) + 0.5);
    if (fast) step = int(step * 0.3);
    return std::min(step, d);
}

void fnFlyPicture(TableGfx& g, MovingPicture& pic, QPoint from, QPoint landing, int pauseMs,
                  bool fast, int lift) {
    const QPoint to = landing - QPoint(lift, lift);
    const MovingPicture* outer = g.flight;
    g.flight = &pic;
    // The flight is seen from its first place on.
    pic.moveTo(g, from);
    const bool alongX = std::abs(to.x() - from.x()) >= std::abs(to.y() - from.y());
    const int major0 = alongX ? from.x() : from.y(), major1 = alongX ? to.x() : to.y();
    const int minor0 = alongX ? from.y() : from.x(), minor1 = alongX ? to.y() : to.x();
    const int whole = major1 - major0;
    const int step = fnFlightStep(whole, fast) * (whole < 0 ? -1 : 1);
    int major = major0;
    while (step != 0) {
        major += step;
        const bool arrived = step > 0 ? major >= major1 : major <= major1;
        if (arrived) major = major1;
        // Both differences have the same sign, so the percentage is positive in either direction.
        // `whole` is not 0 here, as the step would then be 0 too.
        const int percent = int(double(major - major0) * 100.0 / whole + 0.5);
        const int minor = minor0 + (minor1 - minor0) * percent / 100;
        if (!fast && pauseMs >= 1) fnDelay(uint32_t(pauseMs));
        // The end place is drawn after the loop, so rounding of the shorter axis cannot shift the
        // landing.
        if (arrived) break;
        pic.moveTo(g, alongX ? QPoint(major, minor) : QPoint(minor, major));
    }
    pic.moveTo(g, to);
    if (lift != 0) {
        if (pauseMs > 0) fnDelay(uint32_t(2 * pauseMs));
        pic.moveTo(g, landing);
    }
    g.flight = outer;
}

} // namespace kst
