/*
 * Draws a set of pie pictures once and derives each displayed picture from them by replacing exact
 * colours. A value and its complement to 100 share one source picture, so only shares from 50 up
 * are drawn; values below 50 get their colours exchanged afterwards. This works only while the
 * drawing uses the flat colour constants that the replacement compares with.
 */
#include "record_windows/percent_picture.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

#include "platform/gui/logical_pixels.h"

namespace kst {

namespace {

constexpr int kWidth = 76, kHeight = 54, kDepth = 10;
const QColor kRed(255, 0, 0), kLime(0, 255, 0), kMaroon(128, 0, 0), kGreen(0, 128, 0);
const QColor kSilver(192, 192, 192);

// A pie seen from above at a slant: the share's slice in red, centred at the front, so that its
// side (maroon) is the only side that shows when the share is at least half.
QImage drawPie(double share, bool noValues) {
    QImage image =
        fnScaledImage(QSize(kWidth, kHeight), QImage::Format_RGB32, fnScreenPictureScale());
    image.fill(kSilver);
    QPainter p(&image);
    // No smoothing: the recolouring looks for exact colours.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRectF top(4, 4, kWidth - 8, kHeight - 8 - kDepth);
    const QColor side = noValues ? QColor(96, 96, 96) : kMaroon;
    const QColor front = noValues ? QColor(128, 128, 128) : kRed;
    p.setPen(Qt::NoPen);
    p.setBrush(side);
    // The side is a stack of ellipses, one for each pixel of depth from the lowest up; the top
    // face then covers all but the front rim.
    for (int d = kDepth; d > 0; --d)
        p.drawEllipse(top.translated(0, d));
    p.setBrush(front);
    p.drawEllipse(top);
    if (!noValues && share < 100.0) {
        // The smaller slice at the back; Qt counts angles counter-clockwise from three o'clock.
        const double span = (100.0 - share) * 3.6;
        // For a share of 75 the span is 90 degrees, starting at 45 and centred on 90, the back. Qt
        // takes sixteenths of a degree, so 720 and 1440 are passed.
        p.setBrush(kLime);
        p.drawPie(top, int(std::lround((90.0 - span / 2) * 16)), int(std::lround(span * 16)));
    }
    return image;
}

// Maps 30 to 70 and then to step 8, as 20 / 2.5 is 8. The last step is kept for a full 100: 99
// gives step 19, and 0 becomes 100 and gives step 20. Negative values give -1.
int stepOf(int value) {
    if (value >= 0 && value < 50) value = 100 - value;
    if (value < 50) return -1;
    if (value >= 100) return kPercentPictureSteps - 1;
    // The largest step s of 50, 52.5, ... 97.5 with value >= s.
    return std::min(int(std::floor((value - 50) / 2.5)), kPercentPictureSteps - 2);
}

} // namespace

const QImage& fnPercentSourcePicture(int step) {
    // Made on the first call and kept. Index 0 is the no-values picture, so step s is stored at s
    // + 1.
    static const std::array<QImage, kPercentPictureSteps + 1> pictures = [] {
        std::array<QImage, kPercentPictureSteps + 1> made;
        made[0] = drawPie(0, true);
        for (int s = 0; s < kPercentPictureSteps; ++s)
            made[s + 1] = drawPie(50.0 + 2.5 * s, false);
        return made;
    }();
    return pictures[std::clamp(step, -1, kPercentPictureSteps - 1) + 1];
}

QString fnPercentPictureName(int value) {
    const int step = stepOf(value);
    if (step < 0) return QStringLiteral("imgGraphNoValues");
    return QStringLiteral("imgGraph%1").arg(500 + step * 25, 4, 10, QLatin1Char('0'));
}

QImage fnPercentPicture(int value, const QColor& background) {
    QImage copy = fnPercentSourcePicture(stepOf(value)).copy();
    const bool swap = value < 50;
    QImage out(copy.size(), QImage::Format_RGB32);
    out.setDevicePixelRatio(copy.devicePixelRatio());
    for (int y = 0; y < copy.height(); ++y) {
        const QRgb* in = reinterpret_cast<const QRgb*>(copy.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < copy.width(); ++x) {
            // The unused top byte is set so that the pixel can compare equal to the opaque
            // constants. Each pixel takes one branch at most; replacing red and then lime in
            // separate passes would turn the first change back. For -1 the swap is on but finds
            // nothing, since that picture holds only greys.
            QRgb pixel = in[x] | 0xff000000u;
            if (pixel == kSilver.rgb())
                pixel = background.rgb();
            else if (swap && pixel == kRed.rgb())
                pixel = kLime.rgb();
            else if (swap && pixel == kLime.rgb())
                pixel = kRed.rgb();
            else if (swap && pixel == kMaroon.rgb())
                pixel = kGreen.rgb();
            line[x] = pixel;
        }
    }
    return out;
}

void fnDrawPercentPicture(int value, QLabel* target) {
    // The background is painted into the pixmap, so a later palette change shows only after
    // another call.
    const QColor face = target->palette().color(QPalette::Button);
    target->setPixmap(QPixmap::fromImage(fnPercentPicture(value, face)));
    target->setAlignment(Qt::AlignCenter);
    target->setMinimumSize(kWidth, kHeight);
}

} // namespace kst
