// Drawing the table: every card lands where the card places say, with rounded corners, signs on
// empty piles, the stock's thickness, and a card erased from the picture while the piles keep it.
// All of it at one pixel per logical pixel and at the twins' two, where the canvases carry their
// device pixel ratio and every position stays logical.
#include <QPainter>
#include <QTest>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "drawing/card_places.h"
#include "drawing/erase_cards.h"
#include "drawing/table_drawing.h"
#include "engine/cards.h"
#include "engine/piles.h"
#include "platform/gui/logical_pixels.h"

using namespace kst;

namespace {

constexpr int CW = 71, CH = 96;

// Each card face one plain colour that names its code.
QColor faceColour(int code) {
    return QColor(code * 2, 255 - code * 2, (code * 37) % 256);
}
const QColor kBack(20, 20, 160), kSign(250, 250, 0), kEdge(90, 60, 30);

int gScale = 1; // pixels per logical pixel of the pictures and canvases of this test run

QImage plain(const QColor& c, int w = CW, int h = CH) {
    QImage img = fnScaledImage(QSize(w, h), QImage::Format_RGB32, gScale);
    img.fill(c);
    return img;
}

// The colour of a logical pixel; no colour when its pixels differ.
QColor logicalColour(const QImage& img, int x, int y) {
    const LogicalPixel p = fnReadLogicalPixel(img, x, y);
    for (QRgb c : p.rgb)
        if (c != p.rgb[0]) return QColor();
    return QColor(p.rgb[0]);
}

std::string pileOf(std::initializer_list<int> cards) {
    std::string s;
    for (int c : cards)
        s += fnCardText(c);
    return s;
}

struct Table {
    SharedState st;
    TableGfx g{st};

    // A FreeCell-like table: four reserves and four foundations above eight tableau piles.
    Table() {
        g.scale = gScale;
        fnGlobalsCreate(st, "/tmp/");
        fnBuildCardTable(st.CardTable);
        fnAddEmptyPiles(st);
        st.CardWidth = CW;
        st.CardHeight = CH;
        auto& w = st.GameDef;
        w[gd::TableauSpread] = 1;
        w[gd::FoundationCount] = 4;
        w[gd::TableauCount] = 8;
        w[gd::ReserveCount] = 4;
        w[gd::CardCount] = 52;
        for (int f = 0; f < 4; ++f)
            w[gd::FoundationBase + f] = 1;
        st.PlayState[ps::FanSpacing0] = 18;
        st.PlayState[ps::FanSpacing2] = 4;
        auto& geo = st.geometry;
        geo.StockX.fill(kPileAbsent);
        geo.StockY.fill(kPileAbsent);
        geo.FoundationX.fill(kPileAbsent - 1);
        geo.TableauX.fill(kPileAbsent - 2);
        geo.ReserveX.fill(kPileAbsent - 3);
        for (int i = 0; i < 4; ++i) {
            geo.ReserveX[i] = 10 + i * 80;
            geo.ReserveY[i] = 60;
            geo.FoundationX[i] = 350 + i * 80;
            geo.FoundationY[i] = 60;
        }
        for (int t = 0; t < 8; ++t) {
            geo.TableauX[t] = 10 + t * 85;
            geo.TableauY[t] = 180;
        }
        for (int code = 1; code <= 52; ++code)
            st.TableauPiles[(code - 1) % 8] += fnCardText(code);
        for (int i = 0; i < 52; ++i)
            g.pics.CardFaceBitmaps[i] = plain(faceColour(i + 1));
        g.pics.CardBackBitmap = plain(kBack);
        for (const char* s : {"001", "004", "010", "_TABLEAU", "022", "008", "_WASTE"})
            g.pics.signs[s] = plain(kSign);
        g.pics.StockEdge1 = plain(kEdge, 16, CH + 13);
        g.pics.StockEdge2 = plain(kEdge, CW + 11, 16);
        fnSizeBuffers(g, QSize(800, 700), QSize(800, 700));
        fnSetPrefField(st.prefs, 27, 1, "Y"); // the default background
        st.GameRunning = true;
    }

    void draw() {
        fnPaintBackgroundFromSettings(g, Canvas::Table);
        fnDrawTable(g, Canvas::Table, false);
    }
    QColor at(int x, int y) const { return logicalColour(g.tablePicture(), x, y); }
};

} // namespace

class TableDrawingTest : public QObject {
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

    void theCanvasesCarryTheScale() {
        Table t;
        const QImage window = t.g.windowPicture(), table = t.g.tablePicture(),
                     background = t.g.BackgroundBuffer.image();
        for (const QImage* canvas : {&table, &background, &window}) {
            QCOMPARE(canvas->devicePixelRatio(), double(gScale));
            QCOMPARE(fnLogicalSize(*canvas), QSize(800, 700));
        }
    }

    void everyCardIsDrawnWhereTheCardPlacesSay() {
        Table t;
        t.draw();
        for (int p = 0; p < 8; ++p) {
            const std::string name = "Fila" + std::to_string(p + 1);
            const std::string& pile = t.st.TableauPiles[p];
            const int count = fnPileCardCount(pile);
            for (int k = 0; k < count; ++k) {
                const int code = fnCardAt(pile, k * 3);
                const int x = cardLeft(t.st, name, count - 1 - k, false);
                const int y = cardTop(t.st, name, count - 1 - k, false);
                // The strip of a covered card that stays visible, and the middle of the top card.
                const int probeY = k + 1 < count ? y + 9 : y + CH / 2;
                QCOMPARE(t.at(x + CW / 2, probeY), faceColour(code));
            }
        }
        // The lowest card reached sets the scroll range.
        QCOMPARE(t.st.PlayState[ps::LowestCardY], 180 + 6 * 18 + CH);
    }

    void cornersAreRoundAndEmptyPilesShowTheirSigns() {
        Table t;
        t.draw();
        const QColor green(0, 96, 0);
        const int x = t.st.geometry.TableauX[0], y = 180 + 6 * 18; // the top card of pile 1
        QCOMPARE(t.at(x, y + CH - 1), green);
        QCOMPARE(t.at(x + CW - 1, y + CH - 1), green);
        QCOMPARE(t.at(x + CW - 2, y + CH - 1), green);
        QCOMPARE(t.at(x + CW - 3, y + CH - 1), faceColour(49));
        // A covered card's top corners show what lay under them: the background.
        QCOMPARE(t.at(x, 180), green);
        // Empty reserves and foundations show their signs.
        QCOMPARE(t.at(10 + CW / 2, 60 + CH / 2), kSign);
        QCOMPARE(t.at(350 + CW / 2, 60 + CH / 2), kSign);
    }

    void stockThicknessShiftsTheStockAndDrawsItsEdges() {
        Table t;
        auto& geo = t.st.geometry;
        stockBaseX(t.st, 0) = geo.StockX[0] = 700;
        stockBaseY(t.st, 0) = geo.StockY[0] = 400;
        stockBaseYScrolled(t.st, 0) = 400;
        t.g.pics.signs["022"] = plain(kSign);
        t.st.StockPiles[0] = pileOf({1, 2});
        fnPaintBackgroundFromSettings(t.g, Canvas::Table);
        fnDrawStockThickness(t.g, Canvas::Table, 0, 6, true, false);
        QCOMPARE(geo.StockX[0], 699); // two cards: one edge line, one pixel up and left
        QCOMPARE(geo.StockY[0], 399);
        std::string all;
        for (int c = 1; c <= 104; ++c)
            all += fnCardText(c);
        fnDrawStockThickness(t.g, Canvas::Table, 0, static_cast<int>(all.size()), true, false);
        QCOMPARE(geo.StockX[0], 700 - 15);
        QCOMPARE(t.at(700 + CW - 1, 400 + CH / 2), kEdge); // the right edge lines
        QCOMPARE(t.at(700 - 20, 400 - 20), QColor(0, 96, 0));
    }

    void erasingATopCardRepaintsWhatItCoveredAndKeepsThePiles() {
        Table t;
        t.draw();
        const auto before = t.st.TableauPiles;
        const int top = fnPileTopCard(t.st.TableauPiles[0]);
        const int below = fnCardAt(t.st.TableauPiles[0], t.st.TableauPiles[0].size() - 6);
        const int x = t.st.geometry.TableauX[0], y = 180 + 6 * 18;
        fnDrawTableWithoutCard(t.g, top, true);
        QCOMPARE(t.st.TableauPiles, before);
        // The card below now shows whole, and the background below it.
        QCOMPARE(t.at(x + CW / 2, y - 18 + CH - 3), faceColour(below));
        QCOMPARE(t.at(x + CW / 2, y + CH - 5), QColor(0, 96, 0));
    }

    void aCardOnAnEmptyPileShowsTheTableAtItsCorners() {
        // The free cell and the foundation show their signs; a card put there alone lies on the
        // table, as a fresh drawing shows it, not on the sign.
        Table t;
        t.draw();
        const QColor green(0, 96, 0);
        QCOMPARE(t.at(10, 60), kSign);
        t.st.ReservePiles[0] = pileOf({7});
        fnRedrawPile(t.g, "Appogg1", 0, 0, false, Canvas::Table);
        t.st.FoundationPiles[0] = pileOf({1});
        fnRedrawStockPileTop(t.g, "Dest1", 0, Canvas::Table);
        for (const QPoint corner : {QPoint(10, 60), QPoint(10 + CW - 1, 60), QPoint(350, 60),
                                    QPoint(350 + CW - 2, 60), QPoint(351, 60)})
            QCOMPARE(t.at(corner.x(), corner.y()), green);
        QCOMPARE(t.at(12, 62), faceColour(7));
    }

    // A demonstration shows its own picture under the cards: the corners of the cards and the
    // margin a thinner stock leaves show that picture, not the player's background.
    void aDemonstrationsCornersAndStockMarginShowItsPicture() {
        Table t;
        const QColor demo(40, 60, 200);
        t.g.imageFile = [&](const std::string& name) {
            return name == "Y001" ? plain(demo, 32, 32) : QImage();
        };
        auto& geo = t.st.geometry;
        stockBaseX(t.st, 0) = geo.StockX[0] = 700;
        stockBaseY(t.st, 0) = geo.StockY[0] = 400;
        stockBaseYScrolled(t.st, 0) = 400;
        std::string all;
        for (int c = 1; c <= 104; ++c)
            all += fnCardText(c);
        t.st.StockPiles[0] = all;
        t.st.DemoMode = true;
        t.st.GameRunning = false;
        t.draw();
        const int x = geo.TableauX[0], y = 180 + 6 * 18; // the top card of pile 1
        for (const QPoint corner : {QPoint(x, y + CH - 1), QPoint(x + CW - 1, y + CH - 1)})
            QCOMPARE(t.at(corner.x(), corner.y()), demo);
        QCOMPARE(t.at(x, 180), demo);
        // The stock grows thin: the edges it no longer has give way to the picture.
        fnDrawStockThickness(t.g, Canvas::Table, 0, 6, true, false);
        QCOMPARE(t.at(700 - 10, 400 + CH / 2), demo);
        QCOMPARE(t.at(700 + CW / 2, 400 - 10), demo);
    }

    // A sign with clear parts shows the table through them, also where a card lay before.
    void aSignWithClearPartsShowsTheBackgroundAroundIt() {
        Table t;
        QImage sign = fnScaledImage(QSize(CW, CH), QImage::Format_ARGB32, gScale);
        sign.fill(Qt::transparent);
        {
            QPainter p(&sign);
            p.fillRect(QRect(10, 10, CW - 20, CH - 20), kSign);
        }
        t.g.pics.signs["010"] = sign;
        t.draw();
        const QColor green(0, 96, 0);
        QCOMPARE(t.at(350 + CW / 2, 60 + CH / 2), kSign);
        QCOMPARE(t.at(350 + 3, 60 + 3), green);
        t.st.FoundationPiles[0] = pileOf({1});
        fnRedrawStockPileTop(t.g, "Dest1", 0, Canvas::Table);
        QCOMPARE(t.at(350 + 3, 60 + 3), faceColour(1));
        t.st.FoundationPiles[0].clear();
        fnRedrawStockPileTop(t.g, "Dest1", 0, Canvas::Table);
        QCOMPARE(t.at(350 + 3, 60 + 3), green);
        QCOMPARE(t.at(350 + CW / 2, 60 + CH / 2), kSign);
    }

    void aHighlightTwiceGivesTheCardBackWithItsCorners() {
        Table t;
        t.draw();
        // A covered card of a fan: its top corners show the card beneath them.
        const QImage before = t.g.TableBuffer.copy();
        const int x = t.st.geometry.TableauX[0], y = 180 + 18;
        fnHighlightCard(t.g, Canvas::Table, false, x, y, x + CW, y + CH);
        QVERIFY(t.g.TableBuffer != before);
        QCOMPARE(t.at(x, y), logicalColour(before, x, y)); // the corners keep what shows through
        fnHighlightCard(t.g, Canvas::Table, false, x, y, x + CW, y + CH);
        QCOMPARE(t.g.TableBuffer, before);
    }

    void scrolledTableDrawsAtTablePositions() {
        Table t;
        t.draw();
        t.st.PlayState[ps::VertScrollOffset] = 50;
        const int x = t.st.geometry.TableauX[1];
        const int top = fnPileTopCard(t.st.TableauPiles[1]);
        // Drawn at window y 100, the card lands at table y 150 in the buffer.
        fnDrawCard(t.g, top, x, 100, 1, Canvas::Table, false);
        QCOMPARE(t.at(x + 10, 150 + 10), faceColour(top));
        fnPaintTableFromBuffer(t.g);
        QCOMPARE(logicalColour(t.g.windowPicture(), x + 10, 110), faceColour(top));
    }

    void theWindowShowsTheTableUntilSomethingIsDrawnOnTheWindowAlone() {
        Table t;
        t.draw();
        t.st.PlayState[ps::VertScrollOffset] = 50;
        fnPaintTableFromBuffer(t.g);
        const QRect window(QPoint(0, 0), t.g.WindowSize);
        QVERIFY(t.g.WindowImage.isNull()); // no second picture of the same table
        QCOMPARE(t.g.windowPicture(), fnCopyPart(t.g.TableBuffer, window.translated(0, 50)));
        // A card flown on the window only: the table buffer does not change.
        const QImage tableBefore = t.g.TableBuffer.copy();
        fnDrawCard(t.g, 5, 600, 20, 0, Canvas::Window, false);
        QCOMPARE(logicalColour(t.g.windowPicture(), 600 + CW / 2, 20 + CH / 2), faceColour(5));
        QCOMPARE(t.g.TableBuffer, tableBefore);
        // A part of the table copied back shows under the card; the whole lets the copy go.
        fnCopyTableToWindow(t.g, QRect(600, 20, CW, CH / 2));
        QCOMPARE(logicalColour(t.g.windowPicture(), 600 + CW / 2, 20 + 2), t.at(600 + CW / 2, 72));
        QCOMPARE(logicalColour(t.g.windowPicture(), 600 + CW / 2, 20 + CH - 3), faceColour(5));
        fnCopyTableToWindow(t.g, window);
        QVERIFY(t.g.WindowImage.isNull());
        QCOMPARE(t.g.windowPicture(), fnCopyPart(t.g.TableBuffer, window.translated(0, 50)));
    }

    void aTableOfBackgroundAloneHoldsNoPictureOfItsOwn() {
        for (const char* mode : {"Y", "N"}) { // the default green, a colour
            Table t;
            fnSetPrefField(t.st.prefs, 27, 1, mode);
            fnDrawCard(t.g, 1, 20, 20, 0, Canvas::Table, false);
            fnPaintBackgroundFromSettings(t.g, Canvas::Table);
            QVERIFY(t.g.TableBuffer.isNull());
            const QImage background = t.g.BackgroundBuffer.image();
            QCOMPARE(t.g.windowPicture(), fnCopyPart(background, QRect(0, 0, 800, 700)));
            // The first card drawn makes the table's picture; the background stays as it was,
            // and shows at the card's bottom corners.
            fnDrawCard(t.g, 1, 20, 20, 0, Canvas::Table, false);
            QVERIFY(!t.g.TableBuffer.isNull());
            QCOMPARE(t.at(20 + CW / 2, 20 + CH / 2), faceColour(1));
            QCOMPARE(t.at(20, 20 + CH - 1), logicalColour(background, 20, 20 + CH - 1));
            QCOMPARE(t.g.BackgroundBuffer.image(), background);
            // Erasing the whole table to its background lets its picture go again.
            fnCopyBackgroundToCanvas(t.g, Canvas::Table);
            QVERIFY(t.g.TableBuffer.isNull());
            QCOMPARE(t.g.tablePicture(), background);
        }
    }
};

QTEST_MAIN(TableDrawingTest)
#include "table_drawing_guitest.moc"
