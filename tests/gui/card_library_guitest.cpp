// The built card-image library: every name the program fetches is there, at the right size.
#include <QTemporaryDir>
#include <QtTest>

#include "app/asset_names.h"
#include "app/text_utils.h"
#include "platform/gui/card_library.h"

using namespace kst;

class CardLibraryTest : public QObject {
    Q_OBJECT
    CardLibrary lib;

  private slots:
    void initTestCase() { QVERIFY(lib.load(KESTROVA_PROGRAM_DIR "/KST.RGF")); }

    void suitSheetsHoldFifteenCardsOfTheirSize() {
        for (char size : kCardSizeLetters) {
            auto px = fnCardSizeOfLetter(size);
            for (int set = 1; set <= kCardFaceSets; ++set)
                for (char suit : kSuitLetters) {
                    auto name = fnSuitSheetName(size, fnIntToZeroPadStr(set, 3), suit);
                    QImage sheet = lib.bitmap(name);
                    QVERIFY2(!sheet.isNull(), name.c_str());
                    QCOMPARE(sheet.width(), px->width * kSuitSheetColumns);
                    QCOMPARE(sheet.height(), px->height * kSuitSheetRows);
                }
        }
    }

    void namesMatchWithoutRegardToCase() {
        QVERIFY(lib.hasBitmap("cb001h"));
        QCOMPARE(lib.bitmap("cb001h"), lib.bitmap("CB001H"));
        QVERIFY(lib.bitmap("NO_SUCH_PICTURE").isNull());
    }

    void aMissingOrForeignFileIsNoLibrary() {
        CardLibrary other;
        QVERIFY(!other.load("/nonexistent/KST.RGF"));
        QVERIFY(!other.isLoaded());
        QTemporaryDir dir;
        QFile junk(dir.filePath("KST.RGF"));
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("this is not a card library");
        junk.close();
        QVERIFY(!other.load(junk.fileName()));
        QVERIFY(!other.isLoaded());
        QVERIFY(other.bitmap("CB001H").isNull());
    }
};

QTEST_MAIN(CardLibraryTest)
#include "card_library_guitest.moc"
