#include "drawing/table_background.h"

#include <QPainter>

#include "drawing/card_images.h"

namespace kst {

namespace {

// A tile narrower than this is repeated into a picture about this wide before it is kept, so
// that drawing the background over a window takes a few hundred copies at most, not thousands.
constexpr int kWidenTo = 64;

// How wide the kept picture is along one side: the tile widened, or cut to the covered size
// when one tile covers it (then the picture does not repeat that way).
int keptExtent(int period, int covered, bool& repeat) {
    repeat = period < covered;
    if (!repeat) return std::max(covered, 1);
    return period * ((kWidenTo + period - 1) / period);
}

QImage blackPicture(QSize logical, int scale) {
    QImage picture = fnScaledImage(logical.expandedTo(QSize(1, 1)), QImage::Format_RGB32, scale);
    picture.fill(Qt::black);
    return picture;
}

} // namespace

void TableBackground::resize(QSize logical, int scale) {
    if (kind_ != Kind::Colour && scale != scale_) {
        // Redrawn at the new scale, as a canvas of the old scale would be copied to a new one.
        QImage next = blackPicture(fnLogicalSize(picture_), scale);
        QPainter(&next).drawImage(0, 0, picture_);
        picture_ = std::move(next);
    }
    size_ = logical;
    scale_ = scale;
}

void TableBackground::setColour(const QColor& colour) {
    kind_ = Kind::Colour;
    colour_ = QColor(colour.rgb());
    picture_ = QImage();
}

void TableBackground::setTile(const QImage& tile) {
    const QSize period = fnLogicalSize(tile);
    if (period.isEmpty()) return setColour(Qt::black);
    const int w = keptExtent(period.width(), size_.width(), repeatX_);
    const int h = keptExtent(period.height(), size_.height(), repeatY_);
    kind_ = Kind::Tile;
    // A tile made for the background at its scale is kept as it is.
    if (QSize(w, h) == period && tile.format() == QImage::Format_RGB32 &&
        fnPictureScale(tile) == scale_) {
        picture_ = tile;
        return;
    }
    QImage kept = blackPicture(QSize(w, h), scale_);
    fnTileImage(kept, tile, w, h);
    picture_ = std::move(kept);
}

void TableBackground::setBands(const QImage& column) {
    if (fnLogicalSize(column).isEmpty()) return setColour(Qt::black);
    kind_ = Kind::Bands;
    repeatX_ = repeatY_ = false;
    picture_ = blackPicture(QSize(1, size_.height()), scale_);
    QPainter p(&picture_);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, column);
}

void TableBackground::drawOver(const QImage& picture) {
    if (isNull()) return;
    QImage whole = image();
    QPainter(&whole).drawImage(0, 0, picture);
    kind_ = Kind::Tile;
    repeatX_ = repeatY_ = false;
    picture_ = std::move(whole);
}

LogicalPixel TableBackground::pixel(int x, int y) const {
    if (!contains(x, y)) return {};
    if (kind_ == Kind::Colour) {
        LogicalPixel p;
        p.rgb.fill(colour_.rgb());
        return p;
    }
    if (kind_ == Kind::Bands) x = 0;
    const QSize period = fnLogicalSize(picture_);
    if (repeatX_) x %= period.width();
    if (repeatY_) y %= period.height();
    // Beyond a picture that does not repeat, the background is black.
    return fnReadLogicalPixel(picture_, x, y, qRgb(0, 0, 0));
}

void TableBackground::drawPart(QPainter& p, QPoint at, const QRect& logical) const {
    const QRect r = logical & QRect(QPoint(0, 0), size_);
    if (r.isEmpty()) return;
    const QPoint offset = at - logical.topLeft();
    if (kind_ == Kind::Colour) {
        p.fillRect(r.translated(offset), colour_);
        return;
    }
    if (kind_ == Kind::Bands) {
        // Every column is the one kept: it is stretched across, row for row.
        const QRect rows =
            r & QRect(QPoint(0, 0), QSize(size_.width(), fnLogicalSize(picture_).height()));
        if (rows != r) p.fillRect(r.translated(offset), Qt::black);
        if (!rows.isEmpty())
            p.drawImage(rows.translated(offset), picture_,
                        QRect(0, rows.top() * scale_, 1, rows.height() * scale_));
        return;
    }
    const QSize period = fnLogicalSize(picture_);
    const int pw = period.width(), ph = period.height();
    const QRect covered(0, 0, repeatX_ ? size_.width() : pw, repeatY_ ? size_.height() : ph);
    if (!covered.contains(r)) p.fillRect(r.translated(offset), Qt::black);
    const int x0 = repeatX_ ? r.left() / pw * pw : 0;
    const int y0 = repeatY_ ? r.top() / ph * ph : 0;
    for (int ty = y0; ty <= r.bottom() && (repeatY_ || ty == 0); ty += ph)
        for (int tx = x0; tx <= r.right() && (repeatX_ || tx == 0); tx += pw) {
            const QRect part = r & QRect(tx, ty, pw, ph);
            if (!part.isEmpty())
                fnDrawPart(p, part.topLeft() + offset, picture_, part.translated(-tx, -ty));
        }
}

QImage TableBackground::image() const {
    if (isNull()) return QImage();
    QImage whole = fnScaledImage(size_, QImage::Format_RGB32, scale_);
    QPainter p(&whole);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    drawPart(p, QPoint(0, 0), QRect(QPoint(0, 0), size_));
    return whole;
}

} // namespace kst
