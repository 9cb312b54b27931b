// The program on a screen of device pixel ratio 2 (a 4K screen at 200 %, here Qt's scale factor
// 2): the card-image library's twins, canvases of twice the pixels carrying their ratio, and the
// same logical table as on any other screen, so nothing is blown up from a small picture.
#include <QApplication>
#include <QMouseEvent>
#include <QToolButton>
#include <QtTest>

#include "app/asset_names.h"
#include "drawing/card_places.h"
#include "engine/cards.h"
#include "engine/piles.h"
#include "main_window/main_menu.h"
#include "main_window/table_surface.h"
#include "platform/gui/logical_pixels.h"
#include "support/started_window.h"

using namespace kst;

class ScreenScaleTest : public QObject {
    Q_OBJECT
  private slots:
    void theTableShowsTheTwinsPixelForPixel() {
        test::StartedWindow s;
        QVERIFY(s.exposed);
        QCOMPARE(s.w->devicePixelRatio(), 2.0);
        TableGfx& g = s.w->gfx();
        QCOMPARE(g.scale, kTwinScale);
        const QImage window = g.windowPicture(), table = g.tablePicture(),
                     background = g.BackgroundBuffer.image();
        for (const QImage* canvas : {&table, &background, &window})
            QCOMPARE(canvas->devicePixelRatio(), double(kTwinScale));
        // The window canvas covers the table in logical pixels.
        QCOMPARE(fnLogicalSize(window), s.w->table()->size());
        // The faces and the back are whole twins of the card size.
        for (const QImage* picture :
             {&g.pics.CardFaceBitmaps[0].image(), &std::as_const(g.pics.CardBackBitmap)}) {
            QCOMPARE(picture->devicePixelRatio(), double(kTwinScale));
            QCOMPARE(fnLogicalSize(*picture), QSize(s.st.CardWidth, s.st.CardHeight));
        }
        // The top card of the first pile on the screen: every pixel of it is the twin's own.
        const std::string& pile = s.st.TableauPiles[0];
        QVERIFY(!pile.empty());
        const int top = fnPileTopCard(pile);
        const QPoint at(cardLeft(s.st, "Fila1", 0, false), cardTop(s.st, "Fila1", 0, false));
        const QImage screen = s.w->table()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(screen.devicePixelRatio(), double(kTwinScale));
        const QRect inside(3, 3, s.st.CardWidth - 6, s.st.CardHeight - 6);
        QCOMPARE(fnCopyPart(screen, inside.translated(at)),
                 fnCopyPart(g.pics.CardFaceBitmaps[size_t((top - 1) % 52)], inside)
                     .convertToFormat(QImage::Format_RGB32));
    }

    // A card picked up keeps every pixel of its twin while it follows the pointer.
    void aDraggedCardKeepsItsPixels() {
        test::StartedWindow s;
        QVERIFY(s.exposed);
        TableSurface* table = s.w->table();
        const auto send = [&](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held,
                              QPoint at) {
            QMouseEvent e(type, at, table->mapToGlobal(at), button, held, Qt::NoModifier);
            QApplication::sendEvent(table, &e);
        };
        const int top = fnPileTopCard(s.st.TableauPiles[0]);
        const QPoint at(cardLeft(s.st, "Fila1", 0, false), cardTop(s.st, "Fila1", 0, false));
        // A short way, so that the card stays inside the window.
        const QPoint grip = at + QPoint(20, 30), shift(30, 50);
        send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, grip);
        for (int k = 1; k <= 4; ++k)
            send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, grip + shift * k / 4);
        const QRect inside(3, 3, s.st.CardWidth - 6, s.st.CardHeight - 6);
        const TableGfx& g = s.w->gfx();
        // Picked up, a card is lifted up and left above its shadow.
        const int lift = g.flags.ShadowOffset - 2;
        QCOMPARE(fnCopyPart(g.windowPicture(), inside.translated(at + shift - QPoint(lift, lift))),
                 fnCopyPart(g.pics.CardFaceBitmaps[size_t((top - 1) % 52)], inside));
        send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, grip + shift);
    }

    void glyphsAndPointersHaveTheirTwins() {
        test::StartedWindow s;
        QVERIFY(s.exposed);
        QToolButton* undo = s.w->toolbar(false)->button(Command::Undo);
        const QPixmap glyph = undo->icon().pixmap(undo->iconSize(), 2.0);
        QCOMPARE(glyph.devicePixelRatio(), 2.0);
        QCOMPARE(glyph.size(), undo->iconSize() * 2);
        const QCursor pointer = s.w->table()->cursor();
        QCOMPARE(pointer.shape(), Qt::BitmapCursor);
        QCOMPARE(pointer.pixmap().devicePixelRatio(), double(kTwinScale));
    }
};

int main(int argc, char** argv) {
    // Set before the application starts, as a user would for the whole session.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    ScreenScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "screen_scale_guitest.moc"
