// The table's background is kept as the picture it repeats. Whatever is read of it (the whole,
// a part drawn elsewhere, one pixel) must be what the background painted over a whole canvas
// shows, at one pixel per logical pixel and at the twins' two, also after the table grows.
#include <QPainter>
#include <QTest>

#include "drawing/card_images.h"
#include "drawing/table_background.h"
#include "platform/gui/logical_pixels.h"

using namespace kst;

namespace {

int gScale = 1;

QImage canvas(QSize size) {
    QImage img = fnScaledImage(size, QImage::Format_RGB32, gScale);
    img.fill(Qt::black);
    return img;
}

// A picture whose every pixel differs from its neighbours, so a shifted copy shows.
QImage pattern(QSize size) {
    QImage img = fnScaledImage(size, QImage::Format_ARGB32, gScale);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgba(x * 7 % 256, y * 13 % 256, (x + y) * 5 % 256, 255));
    return img;
}

// What a background of that tile painted over a whole canvas shows.
QImage tiledWhole(QSize size, const QImage& tile) {
    QImage img = canvas(size);
    fnTileImage(img, tile, size.width() + 1, size.height() + 1);
    return img;
}

// A canvas of that size showing the picture at its top left, black beyond.
QImage atTopLeft(QSize size, const QImage& picture) {
    QImage img = canvas(size);
    QPainter(&img).drawImage(0, 0, picture);
    return img;
}

// Everything read of the background agrees with the reference picture.
void agrees(const TableBackground& b, const QImage& reference) {
    const QSize size = fnLogicalSize(reference);
    QCOMPARE(b.size(), size);
    QCOMPARE(b.image(), reference);
    const int w = size.width(), h = size.height();
    for (QPoint p : {QPoint(0, 0), QPoint(w - 1, h - 1), QPoint(w / 2, 0), QPoint(0, h / 2),
                     QPoint(w / 3, h / 3), QPoint(w - 1, 0), QPoint(263, 301)}) {
        const LogicalPixel got = b.pixel(p.x(), p.y()),
                           want = fnReadLogicalPixel(reference, p.x(), p.y());
        QVERIFY2(got.rgb == want.rgb, qPrintable(QString("pixel %1,%2").arg(p.x()).arg(p.y())));
    }
    QVERIFY(b.pixel(w, 0).rgb == LogicalPixel{}.rgb);
    QVERIFY(b.pixel(-1, 3).rgb == LogicalPixel{}.rgb);
    // A part that straddles tiles, drawn somewhere else; one that runs off the background
    // draws only what the background covers.
    for (const QRect part : {QRect(250, 190, 301, 277), QRect(w - 40, h - 30, 80, 60)}) {
        QImage got = canvas(QSize(320, 300));
        QImage want = got.copy();
        QPainter(&want).drawImage(QPoint(7, 9), fnCopyPart(reference, part & reference.rect()));
        QPainter p(&got);
        b.drawPart(p, QPoint(7, 9), part);
        p.end();
        QCOMPARE(got, want);
    }
}

} // namespace

class TableBackgroundTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase_data() {
        QTest::addColumn<int>("scale");
        QTest::newRow("one pixel") << 1;
        QTest::newRow("twins") << 2;
    }
    void init() {
        QFETCH_GLOBAL(int, scale);
        gScale = scale;
    }

    void aKeptTileReadsAsTheBackgroundPaintedWhole_data() {
        QTest::addColumn<QSize>("tile");
        QTest::newRow("small tile") << QSize(37, 23);
        QTest::newRow("wider than the table") << QSize(900, 40);
        QTest::newRow("taller than the table") << QSize(50, 750);
        QTest::newRow("larger than the table") << QSize(1000, 900);
        QTest::newRow("a strip as tall as the table") << QSize(256, 700);
    }
    void aKeptTileReadsAsTheBackgroundPaintedWhole() {
        QFETCH(QSize, tile);
        const QSize size(800, 700);
        const QImage picture = pattern(tile);
        TableBackground b;
        b.resize(size, gScale);
        b.setTile(picture);
        agrees(b, tiledWhole(size, picture));
        // A taller table: a tile that repeated keeps repeating; one that covered the table
        // stays where it was, with black below, as a grown canvas would show it.
        const QSize taller(800, 1000);
        b.resize(taller, gScale);
        agrees(b, tile.height() < size.height() ? tiledWhole(taller, picture)
                                                : atTopLeft(taller, tiledWhole(size, picture)));
    }

    void aColumnOfBandsReadsAsTheBandsPaintedWhole() {
        const QSize size(800, 700);
        QImage column = fnScaledImage(QSize(1, 700), QImage::Format_RGB32, gScale);
        for (int y = 0; y < column.height(); ++y)
            for (int x = 0; x < column.width(); ++x)
                column.setPixel(x, y, qRgb(y * 13 % 256, y * 7 % 256, y * 3 % 256));
        TableBackground b;
        b.resize(size, gScale);
        b.setBands(column);
        agrees(b, tiledWhole(size, column));
        // A taller table shows black below the bands until they are painted again.
        const QSize taller(800, 1000);
        b.resize(taller, gScale);
        agrees(b, atTopLeft(taller, tiledWhole(size, column)));
    }

    void aColourAndAPictureDrawnOverIt() {
        const QSize size(640, 480);
        TableBackground b;
        b.resize(size, gScale);
        b.setColour(QColor(0, 96, 0));
        QImage want = canvas(size);
        want.fill(QColor(0, 96, 0));
        agrees(b, want);
        const QImage picture = pattern(QSize(300, 200));
        b.drawOver(picture);
        QPainter(&want).drawImage(0, 0, picture);
        agrees(b, want);
    }
};

QTEST_MAIN(TableBackgroundTest)
#include "table_background_guitest.moc"
