// The background the table is erased to. Every background the table shows repeats a small
// picture from the table's origin (a plain colour, a strip of fading bands, a tiled picture), so
// it is kept as that picture and the size it covers rather than as a copy the size of the screen;
// only a picture drawn once over what was there before is kept whole.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include "platform/gui/logical_pixels.h"

class QPainter;

namespace kst {

class TableBackground {
  public:
    // The logical size it covers and the scale of its pixels.
    QSize size() const { return size_; }
    int scale() const { return scale_; }
    bool isNull() const { return size_.isEmpty(); }
    // A repeated picture keeps repeating over a new size; a whole one keeps its top left and
    // is black beyond.
    void resize(QSize logical, int scale);

    // Plain colour over the whole size.
    void setColour(const QColor& colour);
    // A picture repeated from the origin both ways, drawn as on the table's canvases.
    void setTile(const QImage& tile);
    // Bands that run across the table: a column of them (each row of it one colour), the height
    // of the size, repeated along it.
    void setBands(const QImage& column);
    // A picture drawn at the origin over the background as it stands.
    void drawOver(const QImage& picture);

    // One pixel; outside the size every pixel of it is 0.
    LogicalPixel pixel(int x, int y) const;
    bool contains(int x, int y) const { return QRect(QPoint(0, 0), size_).contains(x, y); }
    // Draws a logical rectangle of the background (as far as it covers it) with its top left
    // at `at`.
    void drawPart(QPainter& p, QPoint at, const QRect& logical) const;
    // The whole background as one picture of its scale.
    QImage image() const;

  private:
    enum class Kind { Colour, Bands, Tile };
    Kind kind_ = Kind::Colour;
    QSize size_;
    int scale_ = 1;
    QColor colour_ = Qt::black;
    // The column of bands, the tile (widened, so that drawing a large part takes few copies)
    // or the whole picture, at the background's scale.
    QImage picture_;
    bool repeatX_ = false, repeatY_ = false; // beyond a side that does not repeat, black
};

} // namespace kst
