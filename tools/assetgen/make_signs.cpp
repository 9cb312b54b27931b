// Empty-pile and rank signs, drag shadow strips and stock edge strips, in every card size.
#include <QPainter>
#include <cmath>

#include "app/asset_names.h"
#include "generators.h"
#include "paint_kit.h"

namespace assetgen {

namespace {

// The signs stand on whatever background the player chose: outside their rounded rim they are
// clear, inside it they darken and lighten what lies under them.
const QColor kSlotShade(0, 0, 0, 60), kSlotShadeDeep(0, 0, 0, 100), kSlotLine(255, 255, 255, 150);
const QColor kMark(235, 245, 235, 200);

// An empty place on the table: a darker rounded card with a light rim.
QImage slot(int w, int h, bool pressed = false) {
    QImage img = canvas(w, h);
    QPainter p(&img);
    prepare(p);
    QLinearGradient g(0, 0, 0, h);
    g.setColorAt(0, pressed ? kSlotShadeDeep : kSlotShade);
    g.setColorAt(1, pressed ? kSlotShade : kSlotShadeDeep);
    p.setBrush(g);
    p.setPen(QPen(pressed ? kMark : kSlotLine, 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 2.5, 2.5);
    return img;
}

double unit(int w) {
    return w / 71.0;
}

void drawMarkText(QPainter& p, int w, int h, const QString& text, double heightShare) {
    double th = h * heightShare;
    double tw = w * (text.size() > 1 ? 0.62 : 0.42);
    QPainterPath path = textIn(text, font(FontFace::SerifBold, 60), QRectF(0, 0, tw, th));
    path.translate(QPointF(w / 2.0, h / 2.0) - path.boundingRect().center());
    p.setPen(Qt::NoPen);
    p.setBrush(kMark);
    p.drawPath(path);
}

// A circular arrow: the stock can be dealt again.
void drawRedealArrow(QPainter& p, int w, int h, const QColor& c) {
    QPointF centre(w / 2.0, h / 2.0);
    double r = std::min(w, h) * 0.27;
    double thick = std::max(1.5, r * 0.28);
    p.setPen(QPen(c, thick, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    QRectF ring(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    p.drawArc(ring, 100 * 16, 290 * 16);
    // Arrow head at the end of the arc (at 100 degrees, pointing clockwise-back).
    double a = 100 * M_PI / 180;
    QPointF tip(centre.x() + r * std::cos(a), centre.y() - r * std::sin(a));
    double s = thick * 1.6;
    QPainterPath head;
    head.moveTo(tip + QPointF(s * 1.2, 0));
    head.lineTo(tip + QPointF(-s * 0.4, -s * 1.1));
    head.lineTo(tip + QPointF(-s * 0.4, s * 1.1));
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(head);
}

// A ring crossed out: the stock cannot be dealt again.
void drawNoMoreSign(QPainter& p, int w, int h) {
    QPointF centre(w / 2.0, h / 2.0);
    double r = std::min(w, h) * 0.27;
    double thick = std::max(1.5, r * 0.22);
    p.setPen(QPen(QColor(210, 90, 80), thick));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(centre, r, r);
    double d = r * std::sqrt(0.5);
    p.drawLine(centre + QPointF(-d, -d), centre + QPointF(d, d));
}

// Four faint suit outlines: a place for any card.
void drawSuitsMark(QPainter& p, int w, int h) {
    double s = std::min(w, h) * 0.2;
    QPointF c(w / 2.0, h / 2.0);
    QPointF at[4] = {c + QPointF(-s * 0.65, -s * 0.65), c + QPointF(s * 0.65, -s * 0.65),
                     c + QPointF(-s * 0.65, s * 0.65), c + QPointF(s * 0.65, s * 0.65)};
    p.setPen(QPen(kMark, std::max(0.8, s * 0.09)));
    p.setBrush(Qt::NoBrush);
    for (int suit = 0; suit < 4; ++suit) {
        QRectF box(0, 0, s, s * 1.05);
        box.moveCenter(at[suit]);
        p.drawPath(suitIn(suit, box));
    }
}

// A dashed inner outline: the waste, a free cell, the reserve.
void drawDashedCard(QPainter& p, int w, int h) {
    double m = std::max(2.0, w * 0.1);
    QPen pen(kMark, std::max(0.8, unit(w) * 1.2), Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(m, m, w - 2 * m, h - 2 * m), 2, 2);
}

// Arrows closing up a row of cards (Monte Carlo's stock).
void drawCloseUpMark(QPainter& p, int w, int h) {
    double s = std::min(w, h) * 0.16;
    p.setPen(QPen(kMark, std::max(1.2, s * 0.35), Qt::SolidLine, Qt::RoundCap));
    for (int i = -1; i <= 1; i += 2) {
        double y = h / 2.0 + i * s * 1.2;
        p.drawLine(QPointF(w * 0.28, y), QPointF(w * 0.72, y));
        p.drawLine(QPointF(w * 0.28, y), QPointF(w * 0.28 + s, y - s * 0.8));
        p.drawLine(QPointF(w * 0.28, y), QPointF(w * 0.28 + s, y + s * 0.8));
    }
}

QImage drawSign(std::string_view code, int w, int h) {
    bool pressed = code == "005";
    QImage img = slot(w, h, pressed);
    QPainter p(&img);
    prepare(p);
    static const std::pair<std::string_view, const char*> ranks[] = {
        {"010", "A"}, {"012", "2"}, {"013", "3"}, {"014", "4"}, {"015", "5"},
        {"016", "6"}, {"017", "7"}, {"018", "8"}, {"019", "9"}, {"020", "10"},
        {"006", "J"}, {"003", "Q"}, {"011", "K"}};
    for (auto [c, text] : ranks)
        if (c == code) drawMarkText(p, w, h, text, 0.36);
    if (code == "001") drawDashedCard(p, w, h);
    if (code == "004") drawSuitsMark(p, w, h);
    if (code == "_TABLEAU") {
        // A plain place for a pile of the tableau: a faint inner rim.
        p.setPen(QPen(QColor(255, 255, 255, 90), 1));
        p.setBrush(Qt::NoBrush);
        double m = std::max(2.0, w * 0.07);
        p.drawRoundedRect(QRectF(m, m, w - 2 * m, h - 2 * m), 2, 2);
    }
    if (code == "_WASTE") {
        drawDashedCard(p, w, h);
        drawMarkText(p, w, h, "W", 0.2);
    }
    if (code == "005") drawRedealArrow(p, w, h, QColor(255, 255, 210));
    if (code == "022") drawRedealArrow(p, w, h, kMark);
    if (code == "008") drawNoMoreSign(p, w, h);
    if (code == "009") {
        QPainterPath jqk = textIn("JQK", font(FontFace::SerifBold, 60),
                                  QRectF(w * 0.15, h * 0.38, w * 0.7, h * 0.24));
        p.setPen(Qt::NoPen);
        p.setBrush(kMark);
        p.drawPath(jqk);
        drawDashedCard(p, w, h);
    }
    if (code == "021") drawCloseUpMark(p, w, h);
    return img;
}

// The chequered shadow strips; white is their transparent colour.
QImage shadowStrip(int w, int h, bool right) {
    QImage img = filled(w, h, Qt::white);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool dot = (x + y) % 2 == 0;
            // The far end of each strip is cut at a slant, so the corner looks soft.
            if (right && y < x) dot = false;
            if (!right && x > w - 1 - (h - 1 - y) / 2 - (y >= h - 2 ? 2 : 0)) dot = false;
            if (!right && x < y) dot = false;
            if (dot) setLogicalPixel(img, x, y, qRgb(0, 0, 0));
        }
    return img;
}

// The stock's edge strips: one line per card under the top one, each a pixel further
// down and right; pure blue is their transparent colour.
QColor edgeShade(int depth) {
    return depth % 2 == 0 ? QColor(120, 120, 120) : QColor(228, 228, 222);
}

QImage bottomEdge(int cw) {
    const int lines = kst::kStockEdgeLines;
    QImage img = filled(cw + lines, lines, QColor(0, 0, 255));
    for (int r = 0; r < lines; ++r) {
        int depth = lines - 1 - r;
        for (int x = 13 - depth + 2; x <= 13 - depth + cw - 3; ++x)
            if (x >= 0 && x < cw + lines) setLogicalPixel(img, x, r, edgeShade(depth).rgb());
    }
    return img;
}

QImage rightEdge(int ch) {
    const int lines = kst::kStockEdgeLines;
    QImage img = filled(lines, ch + 13, QColor(0, 0, 255));
    for (int c = 0; c < lines; ++c) {
        int depth = lines - 1 - c;
        for (int y = 13 - depth + 2; y <= 13 - depth + ch - 3; ++y)
            if (y >= 0 && y < ch + 13) setLogicalPixel(img, c, y, edgeShade(depth).rgb());
    }
    return img;
}

} // namespace

void makeTableSigns(Library& lib, Sheets& sheets) {
    for (char size : kst::kCardSizeLetters) {
        auto px = kst::fnCardSizeOfLetter(size);
        for (auto code : kst::kPileSignCodes) {
            QImage sign = drawSign(code, px->width, px->height);
            lib.bitmap(kst::fnPileSignName(size, code), sign);
            if (size == 'B') sheets.signs.push_back(sign);
        }
        const int t = kst::kShadowThickness;
        lib.bitmap(kst::fnShadowName(size, 1), shadowStrip(t, px->height - t, true));
        lib.bitmap(kst::fnShadowName(size, 2), shadowStrip(px->width - 1, t, false));
        lib.bitmap(kst::fnStockEdgeName(size, 1), rightEdge(px->height));
        lib.bitmap(kst::fnStockEdgeName(size, 2), bottomEdge(px->width));
    }
}

} // namespace assetgen
