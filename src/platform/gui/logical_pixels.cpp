#include "platform/gui/logical_pixels.h"

#include <QGuiApplication>
#include <QPainter>
#include <cmath>

#include "platform/picture_twins.h"

namespace kst {

int fnScreenPictureScale() {
    return qGuiApp && qGuiApp->devicePixelRatio() > 1.0 ? kTwinScale : 1;
}

QImage fnScaledImage(QSize logical, QImage::Format format, int scale) {
    QImage image(logical * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}

QPixmap fnScreenPixmap(QSize logical) {
    const int scale = fnScreenPictureScale();
    QPixmap pixmap(logical * scale);
    pixmap.setDevicePixelRatio(scale);
    return pixmap;
}

int fnPictureScale(const QImage& picture) {
    return std::max(1, int(std::lround(picture.devicePixelRatio())));
}

QSize fnLogicalSize(const QImage& picture) {
    const int s = fnPictureScale(picture);
    return QSize(picture.width() / s, picture.height() / s);
}

QRect fnPixelRect(const QImage& picture, const QRect& logical) {
    const int s = fnPictureScale(picture);
    return QRect(logical.topLeft() * s, logical.size() * s);
}

QImage fnCopyPart(const QImage& picture, const QRect& logical) {
    QImage part = picture.copy(fnPixelRect(picture, logical));
    part.setDevicePixelRatio(picture.devicePixelRatio());
    return part;
}

void fnDrawPart(QPainter& p, QPoint at, const QImage& picture, const QRect& logical) {
    // Qt reads an empty source as "the whole picture"; an empty part is nothing to draw.
    if (logical.isEmpty()) return;
    p.drawImage(QRect(at, logical.size()), picture, fnPixelRect(picture, logical));
}

bool fnLogicalPixelValid(const QImage& picture, int x, int y) {
    const int s = fnPictureScale(picture);
    return picture.valid(x * s, y * s) && picture.valid(x * s + s - 1, y * s + s - 1);
}

// Corners are repaired pixel by pixel for every card drawn: the common one-to-one case takes
// the short way.
LogicalPixel fnReadLogicalPixel(const QImage& picture, int x, int y, QRgb fallback) {
    LogicalPixel pixel;
    const int s = fnPictureScale(picture);
    if (s == 1) {
        pixel.rgb.fill(picture.valid(x, y) ? picture.pixel(x, y) : fallback);
        return pixel;
    }
    if (!fnLogicalPixelValid(picture, x, y)) {
        pixel.rgb.fill(fallback);
        return pixel;
    }
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            pixel.rgb[size_t(dy * 2 + dx)] = picture.pixel(x * s + dx, y * s + dy);
    return pixel;
}

void fnWriteLogicalPixel(QImage& picture, int x, int y, const LogicalPixel& pixel) {
    const int s = fnPictureScale(picture);
    if (s == 1) {
        if (picture.valid(x, y)) picture.setPixel(x, y, pixel.rgb[0]);
        return;
    }
    if (!fnLogicalPixelValid(picture, x, y)) return;
    for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx)
            picture.setPixel(x * s + dx, y * s + dy, pixel.rgb[size_t(dy * 2 + dx)]);
}

void fnCopyLogicalPixel(QImage& to, int x, int y, const QImage& from, int fromX, int fromY) {
    if (fnLogicalPixelValid(to, x, y) && fnLogicalPixelValid(from, fromX, fromY))
        fnWriteLogicalPixel(to, x, y, fnReadLogicalPixel(from, fromX, fromY));
}

} // namespace kst
