// The animated picture control: frame arithmetic, the timer's life and what it paints.
#include <QtTest>

#include "platform/gui/bitmap_animated.h"

using namespace kst;

namespace {

// A strip of n frames of 10 x 10, frame f filled with the grey f x 20.
QImage strip(int n) {
    QImage img(10 * n, 10, QImage::Format_RGB32);
    for (int f = 0; f < n; ++f)
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x)
                img.setPixel(f * 10 + x, y, qRgb(f * 20, f * 20, f * 20));
    return img;
}

} // namespace

class BitmapAnimatedTest : public QObject {
    Q_OBJECT
  private slots:
    void framesWrapBothWays() {
        C_TBitmapAnimated c;
        c.SetFrameCount(12);
        int changes = 0;
        c.OnChangeFrame = [&] { ++changes; };
        struct Case {
            int set, shown;
        };
        for (auto k : {Case{13, 1}, Case{-1, 11}, Case{24, 0}, Case{11, 11}, Case{-7, 11}}) {
            c.SetFrame(k.set);
            QCOMPARE(c.Frame(), k.shown);
        }
        // Only real changes are reported: 13 -> 1, -1 -> 11, 24 -> 0, 11 -> 11.
        QCOMPARE(changes, 4);
        c.SetFrameCount(0);
        QCOMPARE(c.FrameCount(), 1);
        QCOMPARE(c.Frame(), 0);
    }

    void withoutLoopTheStripStopsAtItsEnd() {
        for (bool reverse : {false, true}) {
            C_TBitmapAnimated c;
            c.SetFrameCount(4);
            c.Loop = false;
            c.Reverse = reverse;
            c.SetInterval(50);
            c.SetPlay(true);
            QVERIFY(c.timerRunning());
            for (int i = 0; i < 10 && c.Play(); ++i)
                c.fnFrameStep();
            QVERIFY(!c.Play());
            QVERIFY(!c.timerRunning());
            QCOMPARE(c.Frame(), reverse ? 0 : 3);
        }
    }

    void aLoopGoesRoundForEver() {
        C_TBitmapAnimated c;
        c.SetFrameCount(3);
        c.SetInterval(10);
        c.SetPlay(true);
        for (int i = 0; i < 7; ++i)
            c.fnFrameStep();
        QVERIFY(c.Play());
        QCOMPARE(c.Frame(), 1);
    }

    void aZeroIntervalPausesWithoutEndingPlay() {
        C_TBitmapAnimated c;
        c.SetFrameCount(2);
        c.SetInterval(20);
        c.SetPlay(true);
        c.SetInterval(0);
        QVERIFY(c.Play());
        QVERIFY(!c.timerRunning());
        c.SetInterval(30);
        QVERIFY(c.timerRunning());
        c.SetPlay(false);
        QVERIFY(!c.timerRunning());
        // The timer really steps the frames.
        c.SetPlay(true);
        QTRY_COMPARE_WITH_TIMEOUT(c.Frame(), 1, 2000);
    }

    void paintsTheShownFrameAndItsOwnColourForTheTransparentOne() {
        C_TBitmapAnimated c;
        c.resize(10, 10);
        QCOMPARE(c.grab().toImage().pixelColor(5, 5), QColor(Qt::white)); // no strip yet
        c.SetBitMap(strip(3));
        QCOMPARE(c.height(), 10);
        c.SetFrameCount(3);
        c.SetFrame(2);
        QCOMPARE(c.grab().toImage().pixelColor(5, 5), QColor(40, 40, 40));
        QPalette pal = c.palette();
        pal.setColor(c.backgroundRole(), QColor(1, 2, 3));
        c.setPalette(pal);
        c.SetTransparentColor(fnRGB(40, 40, 40));
        QCOMPARE(c.grab().toImage().pixelColor(5, 5), QColor(1, 2, 3));
        c.SetBitMap(QImage());
        QCOMPARE(c.height(), 30);
    }
};

QTEST_MAIN(BitmapAnimatedTest)
#include "bitmap_animated_guitest.moc"
