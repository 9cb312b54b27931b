// Card images and card size over the built card-image library and pictures; the random
// appearance on a folder of its own.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include "app/asset_names.h"
#include "app/preference_keys.h"
#include "app/settings_record.h"
#include "app/shared_state.h"
#include "drawing/appearance.h"
#include "drawing/card_images.h"
#include "engine/cards.h"
#include "platform/gui/card_library.h"

using namespace kst;

namespace {

// A card table's state with no window. Size B, card set 001 and back 011 are the starting choice,
// so the clubs come from CB001C and the back from DB011.bmp. The folder must end in a slash.
struct Table {
    RecordingUi ui;
    SharedState st;
    // Built from st, so it has to be declared after it: members are constructed in the order of
    // declaration.
    TableGfx g{st};
    explicit Table(const QString& folder = KESTROVA_PROGRAM_DIR "/") {
        fnGlobalsCreate(st, folder.toStdString());
        st.ui = &ui;
        // fnApplyCardSize loads no pictures while this table is empty.
        fnBuildCardTable(st.CardTable);
        set(pref::CardSize, "B");
        setField(pref::Card, pref::CardW, "001");
        setField(pref::BackCard, pref::BackCardW, "011");
    }
    void set(int field, const char* value) { fnSetPrefField(st.prefs, field, 1, value); }
    void setField(int field, int width, const std::string& value) {
        fnSetPrefField(st.prefs, field, width, value);
    }
    std::string field(int position, int width) const {
        return fnGetPrefField(st.prefs, position, width);
    }
};

} // namespace

// The picture library is loaded once and shared by the tests, while each test makes its own Table,
// so preferences and recorded messages start afresh.
class CardImagesTest : public QObject {
    Q_OBJECT
    CardLibrary lib;
    // Captures this and reads lib, so it is valid only as long as the test object.
    PictureLookup lookup;

  private slots:
    void initTestCase() {
        // If the library does not load, this check fails and Qt Test skips the remaining tests.
        QVERIFY(lib.load(KESTROVA_PROGRAM_DIR "/KST.RGF"));
        lookup = [this](const std::string& name) { return lib.bitmap(name); };
    }

    // Goes through every size letter with card set 004. Library pictures are decoded on first use,
    // so reading each face and sign here is what makes it load.
    void everySizeLoadsPicturesOfItsSize() {
        for (char size : kCardSizeLetters) {
            Table t;
            t.setField(pref::CardSize, 1, std::string(1, size));
            t.setField(pref::Card, 3, "004");
            fnApplyCardSize(t.g, lookup);
            const QSize card(fnCardSizeOfLetter(size)->width, fnCardSizeOfLetter(size)->height);
            QCOMPARE(QSize(t.st.CardWidth, t.st.CardHeight), card);
            for (const QImage& face : t.g.pics.CardFaceBitmaps)
                QCOMPARE(face.size(), card);
            QCOMPARE(t.g.pics.CardBackBitmap.size(), card);
            for (auto code : kPileSignCodes)
                QCOMPARE(t.g.pics.sign(std::string(code)).size(), card);
            QVERIFY(!t.g.pics.Shadow1.isNull() && !t.g.pics.StockEdge2.isNull());
            // The clear colours of shadows (white) and stock edges (pure blue) let the table
            // show through; each picture holds some of its clear colour.
            for (auto [picture, name, clear] :
                 {std::tuple{&t.g.pics.Shadow1, fnShadowName(size, 1), qRgb(255, 255, 255)},
                  std::tuple{&t.g.pics.StockEdge1, fnStockEdgeName(size, 1), qRgb(0, 0, 255)},
                  std::tuple{&t.g.pics.StockEdge2, fnStockEdgeName(size, 2), qRgb(0, 0, 255)}}) {
                // A fresh copy straight from the library is the yardstick. The masks below leave
                // out the alpha byte, so only red, green and blue decide whether a pixel is clear.
                const QImage original = lib.bitmap(name).convertToFormat(QImage::Format_RGB32);
                int clearPixels = 0;
                for (int y = 0; y < original.height(); ++y)
                    for (int x = 0; x < original.width(); ++x) {
                        const bool isClear =
                            (original.pixel(x, y) & 0xFFFFFF) == (clear & 0xFFFFFF);
                        clearPixels += isClear;
                        // Only full transparency or full opacity is allowed; a blended edge would
                        // fail.
                        QCOMPARE(qAlpha(picture->image().pixel(x, y)), isClear ? 0 : 255);
                    }
                // Without this, a picture with none of its clear colour would pass the loop and
                // prove nothing about transparency.
                QVERIFY(clearPixels > 0);
            }
            QCOMPARE(t.g.pics.DragImage, t.g.pics.CardFaceBitmaps[0]);
            // -1 is what the recording ui holds while nothing has ended the program; a failed
            // images file sets it to 2.
            QCOMPARE(t.ui.exitCode, -1);
        }
    }

    void facesAreCutFromTheirSheetsInReadingOrder() {
        Table t;
        // Another card set than the default, so the faces must follow the preference: size B, set
        // 002 and clubs give the sheet CB002C.
        t.setField(pref::Card, 3, "002");
        fnApplyCardSize(t.g, lookup);
        const int w = t.st.CardWidth, h = t.st.CardHeight;
        const QImage clubs = lib.bitmap("CB002C");
        // Element 26 + rank - 1 is the club of that rank: ace at (0, 0), 6 at (0, h), king at
        // (2w, 2h).
        QCOMPARE(t.g.pics.CardFaceBitmaps[26],
                 clubs.copy(0, 0, w, h).convertToFormat(QImage::Format_RGB32));
        // Each row of a sheet holds five cards. Element 31 is the 6, at offset 5 in its suit:
        // column 5 % 5 = 0, row 5 / 5 = 1. The king, at offset 12, lands in column 2, row 2.
        QCOMPARE(t.g.pics.CardFaceBitmaps[31],
                 clubs.copy(0, h, w, h).convertToFormat(QImage::Format_RGB32));
        QCOMPARE(t.g.pics.CardFaceBitmaps[38],
                 clubs.copy(2 * w, 2 * h, w, h).convertToFormat(QImage::Format_RGB32));
        // Elements 0 and 13 are the aces of two different suits, so equal pictures would mean both
        // were cut from one sheet.
        QVERIFY(t.g.pics.CardFaceBitmaps[0] != t.g.pics.CardFaceBitmaps[13]);
    }

    void libraryPicturesAreDecodedWhenFirstDrawn() {
        Table t;
        std::vector<std::string> fetched;
        // Pictures are fetched after fnApplyCardSize has returned, so this lookup and its list
        // have to outlive every later read of them.
        const PictureLookup counting = [&](const std::string& name) {
            fetched.push_back(name);
            return lib.bitmap(name);
        };
        fnApplyCardSize(t.g, counting);
        QVERIFY(fetched.empty());
        QVERIFY(!t.g.pics.CardBackBitmap.isNull()); // a file, read at once
        // The first club drawn cuts the whole sheet of clubs, and nothing else.
        const QImage sixOfClubs = t.g.pics.CardFaceBitmaps[31];
        QCOMPARE(fetched, std::vector<std::string>{"CB001C"});
        // All 13 clubs, elements 26 to 38, were cut from the sheet fetched for the 6, so reading
        // them adds no second fetch.
        for (size_t club = 26; club < 39; ++club)
            QCOMPARE(t.g.pics.CardFaceBitmaps[club].size(), sixOfClubs.size());
        QCOMPARE(fetched.size(), size_t(1));
        QVERIFY(!t.g.pics.sign("010").isNull());
        QVERIFY(!t.g.pics.Shadow2.isNull());
        // The complete list in order: one sheet, one sign, one shadow. Pictures not asked for,
        // such as the other shadow, must not appear.
        QCOMPARE(fetched, (std::vector<std::string>{"CB001C", fnPileSignName('B', "010"),
                                                    fnShadowName('B', 2)}));
        // The drag image is the ace of hearts, cut when it is first needed.
        QCOMPARE(t.g.pics.DragImage.image(), t.g.pics.CardFaceBitmaps[0].image());
        QCOMPARE(fetched.back(), std::string("CB001H"));
    }

    // The first call sets 71 x 96 for letter B. The second finds no size for X and keeps those
    // numbers, but still builds picture names with X and drops the pictures it had.
    void anUnknownLetterKeepsTheSizeButReloadsUnderIt() {
        Table t;
        fnApplyCardSize(t.g, lookup);
        t.set(pref::CardSize, "X");
        fnApplyCardSize(t.g, lookup);
        QCOMPARE(QSize(t.st.CardWidth, t.st.CardHeight), QSize(71, 96));
        // There is no deck back "DX011": the images-file message ends the program.
        QCOMPARE(t.ui.exitCode, 2);
        // The sign loaded under B must not linger; no picture is found under the new letter.
        QVERIFY(t.g.pics.sign("004").isNull());
    }

    void nothingLoadsBeforeTheCardTableExists() {
        Table t;
        // Undoes what the Table constructor filled in, to stand for a call made too early. The
        // width is 71 all the same, but even the deck back, which is otherwise read at once, stays
        // empty.
        t.st.CardTable.clear();
        fnApplyCardSize(t.g, lookup);
        QCOMPARE(t.st.CardWidth, 71);
        QVERIFY(t.g.pics.CardBackBitmap.isNull());
    }

    void aPictureFileThatIsMissingOrBrokenStopsTheProgram() {
        // A PNG's header chunk claiming a gigabyte: the decoder would set that much aside.
        const QByteArray gigabyteChunk =
            QByteArray("\x89PNG\r\n\x1A\n\x40\x00\x00\x09IHDR", 16) + QByteArray(17, '\1');
        // A whole 1 x 1 picture but for a text chunk claiming a gigabyte.
        const QByteArray textChunk = QByteArray::fromHex(
            "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de"
            "4000000974455874610062dc49a23b0000000c49444154789c63606060000000040001"
            "f61738550000000049454e44ae426082");
        // The last case is an empty file. It exists, so it has to be reported as damaged and not
        // as missing.
        for (const QByteArray& damage :
             {QByteArray("BM not really a bitmap"), gigabyteChunk, textChunk, QByteArray()}) {
            QTemporaryDir dir;
            QDir(dir.path()).mkpath("Images");
            QFile broken(dir.filePath("Images/DB011.bmp"));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write(damage);
            broken.close();
            Table t(dir.path() + "/");
            // A red 5 x 5 picture stands in for the caller's image: a failed load must leave it
            // alone, not empty or resize it.
            QImage target(5, 5, QImage::Format_RGB32);
            target.fill(Qt::red);
            // The short name is completed to Images/DB011.bmp under the program folder. Failure
            // shows in two ways, a false result and a stop with exit code 2.
            QVERIFY(!fnLoadImageFile(t.st, target, "DB011"));
            QCOMPARE(t.ui.exitCode, 2);
            QVERIFY(t.ui.stops.at(0).find("DB011.bmp") != std::string::npos);
            // It is there: the player is told it is damaged, not sent looking for it.
            QCOMPARE(t.ui.stops.at(0).rfind("The images file is damaged:\r", 0), 0u);
            QCOMPARE(target.size(), QSize(5, 5));
        }
        // A folder with nothing in it, so the message has to be the other one. rfind with position
        // 0 asks whether the text begins with these words.
        QTemporaryDir dir;
        Table u(dir.path() + "/");
        QImage target;
        QVERIFY(!fnLoadImageFile(u.st, target, "B257"));
        QCOMPARE(u.ui.exitCode, 2);
        QCOMPARE(u.ui.stops.at(0).rfind("Cannot find images file:\r", 0), 0u);
        // A name with a folder part is a path of its own.
        Table v;
        // The folder and the extension are already part of this name, so neither may be added
        // again.
        QVERIFY(fnLoadImageFile(v.st, target, KESTROVA_PROGRAM_DIR "/Images/DM001.bmp"));
        QCOMPARE(target.size(), QSize(59, 80));
    }

    void tilingCoversTheAreaInWholeTiles() {
        QImage tile(64, 64, QImage::Format_RGB32);
        tile.fill(Qt::blue);
        // One red pixel in the corner marks where each tile starts, so a shifted or stretched tile
        // shows up.
        tile.setPixel(0, 0, qRgb(255, 0, 0));
        QImage canvas(200, 200, QImage::Format_RGB32);
        canvas.fill(Qt::black);
        // 130 is not a multiple of 64. Tiles start at 0, 64 and 128, and the last is drawn whole,
        // so paint reaches 191 although only 130 was asked for; 192 stays black.
        fnTileImage(canvas, tile, 130, 130);
        for (int at : {0, 64, 128}) {
            QCOMPARE(canvas.pixel(at, 0), qRgb(255, 0, 0));
            QCOMPARE(canvas.pixel(0, at), qRgb(255, 0, 0));
        }
        QCOMPARE(canvas.pixel(191, 191), qRgb(0, 0, 255));
        QCOMPARE(canvas.pixel(192, 192), qRgb(0, 0, 0));

        Table t;
        // An option that fnRiempi does not know is reported through the ui.
        fnRiempi(t.st, canvas, 10, 10, "");
        QCOMPARE(t.ui.infos.at(0), std::string("fnRiempi Image: bad option"));
    }

    void randomAppearanceDrawsOnlyExistingFiles() {
        // A folder with gaps in its numbers and names that do not fit the patterns.
        QTemporaryDir dir;
        QDir(dir.path()).mkpath("Images");
        const QString source = KESTROVA_PROGRAM_DIR "/Images/";
        // Names in either case count, so b301.BMP and db027.bmp must be found. B002.bmp and
        // B31.bmp are real pictures under names that must never be drawn.
        for (auto [from, to] : {std::pair{"B257.bmp", "B257.bmp"},
                                {"B301.bmp", "b301.BMP"},
                                {"DB001.bmp", "DB001.bmp"},
                                {"DB011.bmp", "DB011.bmp"},
                                {"DB027.bmp", "db027.bmp"},
                                {"B257.bmp", "B002.bmp"},
                                {"B257.bmp", "B31.bmp"}})
            QVERIFY(QFile::copy(source + from, dir.filePath("Images/") + to));
        Table t(dir.path() + "/");
        t.set(pref::RandomBackground, "Y");
        t.set(pref::RandomDeck, "Y");
        t.set(pref::RandomCard, "Y");
        // With fading off, the buffer keeps the picture's own colours, which the last check
        // depends on.
        t.set(pref::FadeBackground, "N");
        fnApplyCardSize(t.g, lookup);
        // The buffers are given a size before the first draw, as the background is read back from
        // one of them at the end.
        fnSizeBuffers(t.g, QSize(300, 200), QSize(300, 200));
        // A name that cannot be loaded would return an empty picture and leave exit code 2 in the
        // ui, so the check for -1 after the loop covers all 60 draws.
        t.g.imageFile = [&t](const std::string& name) {
            QImage picture;
            fnLoadImageFile(t.st, picture, name);
            return picture;
        };
        // The fixed seed makes the run repeatable, and 60 rounds leave ample room for each of the
        // two backgrounds and three backs to turn up.
        t.st.Random.seed(12345);
        std::set<std::string> backgrounds, backs;
        for (int i = 0; i < 60; ++i) {
            fnRandomizeAppearance(t.g, lookup, false);
            backgrounds.insert(t.field(pref::BackgroundBmp, pref::BackgroundBmpW));
            backs.insert(t.field(pref::BackCard, pref::BackCardW));
            QCOMPARE(t.g.pics.CardBackBitmap.size(), QSize(71, 96));
        }
        // Equality works both ways: each usable file was drawn at least once, and nothing outside
        // the folder was.
        QCOMPARE(backgrounds, (std::set<std::string>{"257", "301"}));
        QCOMPARE(backs, (std::set<std::string>{"001", "011", "027"}));
        QCOMPARE(t.ui.exitCode, -1);
        // The field must name the picture that was really painted. It is compared with the source
        // folder's file because the copy of B301 is spelt in another case.
        QCOMPARE(
            t.g.BackgroundBuffer.image().pixelColor(10, 10),
            QImage(source + "B" + QString::fromStdString(t.field(pref::BackgroundBmp, 4)) + ".bmp")
                .pixelColor(10, 10));
    }
};

// The image classes need the application object that this main creates, and the moc include below
// must stay because the Q_OBJECT class is defined here.
QTEST_MAIN(CardImagesTest)
#include "card_images_guitest.moc"
