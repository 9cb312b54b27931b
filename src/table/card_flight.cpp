#include "table/card_flight.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/gui/waits.h"
#include "table/table_drawing.h"

namespace kst {

namespace {

QRect pictureRect(const MovingPicture& pic, QPoint at) {
    QRect r(at, pic.image.size());
    if (pic.shadow) r.adjust(0, 0, kDragShadow, kDragShadow);
    return r;
}

} // namespace

void MovingPicture::moveTo(TableGfx& g, QPoint at) {
    const QRect next = pictureRect(*this, at);
    const QRect old = shown;
    if (!old.isNull()) fnCopyTableToWindow(g, old);
    {
        QPainter p(&g.WindowImage);
        if (shadow) {
            const QRect body(at, image.size());
            p.fillRect(body.translated(kDragShadow, kDragShadow), QColor(0, 0, 0, 90));
        }
        p.drawImage(at, image);
    }
    shown = next;
    if (g.windowChanged) g.windowChanged(old.isNull() ? next : old.united(next));
}

void MovingPicture::hide(TableGfx& g) {
    if (shown.isNull()) return;
    fnCopyTableToWindow(g, shown);
    if (g.windowChanged) g.windowChanged(shown);
    shown = QRect();
}

int fnFlightStep(int distance, bool fast) {
    const int d = std::abs(distance);
    int step = int(d / (d * 0.0128 + 4) + 0.5);
    if (fast) step = int(step * 0.3);
    return std::min(step, d);
}

void fnFlyPicture(TableGfx& g, MovingPicture& pic, QPoint from, QPoint to, int pauseMs, bool fast) {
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
        const int percent = int(double(major - major0) * 100.0 / whole + 0.5);
        const int minor = minor0 + (minor1 - minor0) * percent / 100;
        if (!fast && pauseMs >= 1) fnDelay(uint32_t(pauseMs));
        if (arrived) break;
        pic.moveTo(g, alongX ? QPoint(major, minor) : QPoint(minor, major));
    }
    pic.moveTo(g, to);
}

} // namespace kst
