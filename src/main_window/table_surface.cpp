#include "main_window/table_surface.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include "drawing/card_flight.h"
#include "drawing/table_gfx.h"

namespace kst {

TableSurface::TableSurface(const TableGfx& gfx, QWidget* parent) : QWidget(parent), gfx_(gfx) {
    setObjectName("imgSfondo");
    // The window canvas, and the green beyond it, cover every pixel: nothing to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TableSurface::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // On a screen whose ratio lies between the pictures' scales (1.5, say) Qt resamples the
    // image; smoothly then, not pixel by pixel.
    if (gfx_.scale != devicePixelRatioF()) p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRect r = event->rect();
    const QRect covered = gfx_.paintWindow(p, r);
    // Outside the drawing (a window larger than the last one) stays dark green, never garbage.
    const QRegion outside = QRegion(r).subtracted(QRegion(covered));
    for (const QRect& part : outside)
        p.fillRect(part, QColor(0, 96, 0));
    if (paintProbe) paintProbe(gfx_.flight ? gfx_.flight->shown : QRect());
}

void TableSurface::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (resized) resized();
}

void TableSurface::keyPressEvent(QKeyEvent* event) {
    if (!event->text().isEmpty() && keyTyped) keyTyped();
    QWidget::keyPressEvent(event);
}

void TableSurface::handle(const std::function<void()>& input) {
    if (!mouse_) return;
    if (guarded)
        guarded(input);
    else
        input();
}

void TableSurface::mousePressEvent(QMouseEvent* event) {
    const auto button = event->button();
    const auto modifiers = event->modifiers();
    const QPoint at = event->position().toPoint();
    handle([&] { mouse_->mouseDown(button, modifiers, at); });
}

void TableSurface::mouseMoveEvent(QMouseEvent* event) {
    const auto buttons = event->buttons();
    const auto modifiers = event->modifiers();
    const QPoint at = event->position().toPoint();
    handle([&] { mouse_->mouseMove(buttons, modifiers, at); });
}

void TableSurface::mouseReleaseEvent(QMouseEvent* event) {
    const auto button = event->button();
    const auto modifiers = event->modifiers();
    const QPoint at = event->position().toPoint();
    handle([&] { mouse_->mouseUp(button, modifiers, at); });
}

void TableSurface::mouseDoubleClickEvent(QMouseEvent* event) {
    const auto button = event->button();
    const auto modifiers = event->modifiers();
    const QPoint at = event->position().toPoint();
    handle([&] { mouse_->doubleClick(button, modifiers, at); });
}

} // namespace kst
