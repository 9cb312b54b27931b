#include "platform/gui/display.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace kst {

QColor fnQColor(TColor c) {
    TColor rgb = fnColorToRGB(c);
    return QColor(fnRed(rgb), fnGreen(rgb), fnBlue(rgb));
}

void fnGradientFill(QPainter& painter, const QRect& r, TColor top, TColor bottom) {
    TColor from = fnColorToRGB(top);
    TColor to = bottom & 0x00FFFFFF;
    int left = r.x(), right = r.x() + r.width();
    int rectBottom = r.y() + r.height();
    int h = r.height();
    auto channel = [](int lower, int upper, int i) {
        return (lower + MulDiv(i, upper - lower, 256)) & 0xFF;
    };
    for (int i = 0; i < 256; ++i) {
        int bandTop = rectBottom - MulDiv(i + 1, h, 256);
        int bandBottom = rectBottom - MulDiv(i, h, 256);
        if (bandBottom <= bandTop) continue;
        QColor colour(channel(fnRed(to), fnRed(from), i), channel(fnGreen(to), fnGreen(from), i),
                      channel(fnBlue(to), fnBlue(from), i));
        painter.fillRect(QRect(left, bandTop, right - left, bandBottom - bandTop), colour);
    }
}

int64_t fnColorCount(const QWidget* widget) {
    QScreen* screen =
        widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    return fnColorCountFor(screen ? screen->depth() : 32);
}

} // namespace kst
