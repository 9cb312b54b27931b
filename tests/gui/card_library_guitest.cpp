// The built card-image library: every name the program fetches is there, at the right size.
#include <QDir>
#include <QRegularExpression>
#include <QResource>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <functional>

#include "app/asset_names.h"
#include "app/game_def_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/gui/card_library.h"
#include "platform/png_chunks.h"

using namespace kst;

namespace {

// Loads the card-image library of the program folder and holds it against the name lists and size
// constants that the program's own code supplies. One library, loaded once at the start, serves
// the tests that only read from it; tests of the twin scale or of bad files load further libraries
// of their own. The later tests measure how much of the file stays in memory after decoding and
// feed in copies damaged at computed offsets. Those offsets are found by walking the intact file,
// so they follow its contents when the library is rebuilt.
const QString kLibrary = KESTROVA_PROGRAM_DIR "/KST.RGF";

// The kilobytes of a file's mappings this process holds in memory.
int residentKb(const QString& file) {
    // On Linux smaps lists each mapping as a header line followed by its fields. Where it can't be
    // opened the answer is -1, which fails the caller's first check for more than 64 KB, so the
    // later upper limit can't pass for want of a measurement.
    QFile smaps("/proc/self/smaps");
    if (!smaps.open(QIODevice::ReadOnly)) return -1;
    static const QRegularExpression mapping("^[0-9a-f]+-[0-9a-f]+ ");
    // The kernel lists a mapped file by its resolved path, so symbolic links must be gone from
    // ours before the line ends are compared.
    const QByteArray path = QFile::encodeName(QFileInfo(file).canonicalFilePath());
    bool ours = false;
    int kb = 0;
    // Each header line sets anew whether the fields below it count, and the sizes of all mappings
    // of the file are added up. A line "Rss:   48 kB" loses its first four characters and its
    // blanks, and the part before the next blank gives 48.
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        if (mapping.match(QString::fromLatin1(line)).hasMatch())
            ours = line.endsWith(' ' + path);
        else if (ours && line.startsWith("Rss:"))
            kb += line.mid(4).trimmed().split(' ').front().toInt();
    }
    return kb;
}

// A file that can't be opened gives an empty array, the same as an empty file, so the caller has
// to check the size before it reads at offsets.
QByteArray readAll(const QString& file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file is flushed and closed when f goes out of scope, so the caller may load it as soon as
// this returns.
void writeFile(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class CardLibraryTest : public QObject {
    Q_OBJECT
    CardLibrary lib;

  private slots:
    // Qt Test runs this slot before the others and skips them if it fails, so the tests below may
    // use lib without checking that it is loaded.
    void initTestCase() { QVERIFY(lib.load(kLibrary)); }

    void suitSheetsHoldFifteenCardsOfTheirSize() {
        for (char size : kCardSizeLetters) {
            auto px = fnCardSizeOfLetter(size);
            for (int set = 1; set <= kCardFaceSets; ++set)
                for (char suit : kSuitLetters) {
                    // The set number goes into the name as three digits, so set 1 is written 001.
                    auto name = fnSuitSheetName(size, fnIntToZeroPadStr(set, 3), suit);
                    QImage sheet = lib.bitmap(name);
                    QVERIFY2(!sheet.isNull(), name.c_str());
                    QCOMPARE(sheet.width(), px->width * kSuitSheetColumns);
                    QCOMPARE(sheet.height(), px->height * kSuitSheetRows);
                }
        }
    }

    void holdsEveryNameTheProgramFetches() {
        for (const auto& name : fnCardLibraryBitmapNames()) {
            // The names come from the lists in the program's code, so a name added there is tested
            // here without any change to this loop.
            QImage img = lib.bitmap(name);
            QVERIFY2(!img.isNull(), name.c_str());
        }
        for (const auto& name : fnCardLibraryPointerNames()) {
            auto cursor = lib.pointer(name);
            QVERIFY2(cursor.has_value(), name.c_str());
            QPixmap picture = cursor->pixmap();
            QVERIFY(!picture.isNull());
            // The hot spot counts from 0, so in a picture 32 pixels wide it may lie from 0 to 31.
            QVERIFY(cursor->hotSpot().x() >= 0 && cursor->hotSpot().x() < picture.width());
            QVERIFY(cursor->hotSpot().y() >= 0 && cursor->hotSpot().y() < picture.height());
        }
    }

    void signsAndStripsFitTheirCardSize() {
        for (char size : kCardSizeLetters) {
            auto px = fnCardSizeOfLetter(size);
            for (auto code : kPileSignCodes) {
                const QImage sign = lib.bitmap(fnPileSignName(size, code));
                QCOMPARE(sign.size(), QSize(px->width, px->height));
                // A sign sits on any background: clear at its rounded corner, and what lies
                // under its middle shows through.
                QVERIFY(sign.hasAlphaChannel());
                QCOMPARE(qAlpha(sign.pixel(0, 0)), 0);
                // Column 1 at half the height is clear of the rounded corners yet still close to
                // the left side; any alpha below 255 will do.
                QVERIFY(qAlpha(sign.pixel(1, sign.height() / 2)) < 255);
            }
            // The table cuts up to 16 lines from the edge strips and draws them beside and under
            // a card; their transparent colour is pure blue, the shadows' white.
            QImage right = lib.bitmap(fnStockEdgeName(size, 1));
            QImage bottom = lib.bitmap(fnStockEdgeName(size, 2));
            QVERIFY(right.width() >= 16 && right.height() >= px->height + 13);
            QVERIFY(bottom.height() >= 16 && bottom.width() >= px->width + 11);
            // The top right pixel must be exactly the transparent colour; the shadow below is
            // sampled at the same corner.
            QCOMPARE(right.pixelColor(right.width() - 1, 0), QColor(0, 0, 255));
            QImage shadow = lib.bitmap(fnShadowName(size, 1));
            QCOMPARE(shadow.width(), kShadowThickness);
            QCOMPARE(shadow.pixelColor(shadow.width() - 1, 0), QColor(Qt::white));
        }
    }

    // Screens of device pixel ratio 2 get a twin of twice the pixels for every picture, pointer
    // and picture file, carrying its ratio, so it shows at the plain picture's logical size.
    void everyPictureHasItsTwin() {
        CardLibrary twins;
        QVERIFY(twins.load(KESTROVA_PROGRAM_DIR "/KST.RGF", kTwinScale));
        QCOMPARE(twins.scale(), kTwinScale);
        std::vector<std::string> names = fnCardLibraryBitmapNames();
        names.push_back(fnGamePreviewName(1));
        for (const auto& name : names) {
            const QImage plain = lib.bitmap(name), twin = twins.bitmap(name);
            QVERIFY2(!twin.isNull(), name.c_str());
            QCOMPARE(twin.devicePixelRatio(), double(kTwinScale));
            // QImage::size counts device pixels, whatever the ratio, so at a scale of 2 a plain
            // picture of 300 x 185 needs a twin of 600 x 370.
            QCOMPARE(twin.size(), plain.size() * kTwinScale);
        }
        for (const auto& name : fnCardLibraryPointerNames()) {
            const QCursor plain = *lib.pointer(name), twin = *twins.pointer(name);
            QCOMPARE(twin.pixmap().devicePixelRatio(), double(kTwinScale));
            QCOMPARE(twin.pixmap().size(), plain.pixmap().size() * kTwinScale);
            // Qt takes a hot spot in logical coordinates, so it stays the same while the pixels
            // double.
            QCOMPARE(twin.hotSpot(), plain.hotSpot());
        }
        // These pictures are loose files in a folder and not entries of the library, so they are
        // read directly by path.
        const QDir images(KESTROVA_PROGRAM_DIR "/Images");
        for (const auto& file : fnImageFileNames()) {
            const QImage plain(images.filePath(QString::fromStdString(file)));
            // The last four characters, a dot and an extension of three letters, are cut off
            // before the twin's name is made. A plain file that can't be read has the size 0 x 0,
            // which no readable twin matches, so its absence fails the size check as well.
            const QImage twin(images.filePath(
                QString::fromStdString(fnImageFileTwinName(file.substr(0, file.size() - 4)))));
            QVERIFY2(!twin.isNull(), file.c_str());
            QCOMPARE(twin.size(), plain.size() * kTwinScale);
        }
    }

    void everyGameOfTheCatalogueHasItsPreview() {
        SharedState st;
        QVERIFY(fnGlobalsCreate(st, KESTROVA_PROGRAM_DIR "/"));
        QCOMPARE(fnLoadGameCatalogue(st), std::string());
        // Without this an almost empty catalogue would pass, since the loop would have next to
        // nothing to check.
        QVERIFY(st.GameCatalogue.size() > 10);
        for (const std::string& line : st.GameCatalogue) {
            // The game's number stands in the fifth to seventh characters of a catalogue line, so
            // "007" there gives 7. std::stoi throws if no digits are found.
            const int id = std::stoi(line.substr(4, 3));
            QVERIFY2(lib.hasBitmap(fnGamePreviewName(id)), line.c_str());
        }
    }

    // A preview's twin is drawn anew at twice the size, not made of the plain picture's pixels
    // doubled; both fit the chooser's picture.
    void everyPreviewTwinIsDrawnAtItsScale() {
        CardLibrary twins;
        QVERIFY(twins.load(kLibrary, kTwinScale));
        SharedState st;
        QVERIFY(fnGlobalsCreate(st, KESTROVA_PROGRAM_DIR "/"));
        QCOMPARE(fnLoadGameCatalogue(st), std::string());
        for (const std::string& line : st.GameCatalogue) {
            const std::string name = fnGamePreviewName(std::stoi(line.substr(4, 3)));
            const QImage plain = lib.bitmap(name);
            // In RGB32 each pixel has full alpha, so the comparisons below see differences of
            // colour only.
            const QImage twin = twins.bitmap(name).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(plain.width() <= 300 && plain.height() <= 185, name.c_str());
            bool finer = false;
            // Had the pixels merely been doubled, plain pixel (3, 5) would fill the twin's columns
            // 6 and 7 in rows 10 and 11, and every 2 x 2 block starting at even coordinates would
            // be of one colour. A single mixed block proves otherwise and ends both loops. A null
            // twin has no blocks and so fails.
            for (int y = 0; y + 1 < twin.height() && !finer; y += 2)
                for (int x = 0; x + 1 < twin.width() && !finer; x += 2) {
                    const QRgb c = twin.pixel(x, y);
                    finer = twin.pixel(x + 1, y) != c || twin.pixel(x, y + 1) != c ||
                            twin.pixel(x + 1, y + 1) != c;
                }
            QVERIFY2(finer, name.c_str());
        }
    }

    void namesMatchWithoutRegardToCase() {
        QVERIFY(lib.hasBitmap("cb001h"));
        QCOMPARE(lib.bitmap("cb001h"), lib.bitmap("CB001H"));
        QVERIFY(lib.bitmap("NO_SUCH_PICTURE").isNull());
    }

    // Decoding brings pages of the file into memory; once the burst of decoding is over they
    // are let go, and the pictures decode the same from the pages read back.
    void decodingLeavesNoPagesOfTheFileInMemory() {
        std::vector<std::string> names;
        const std::vector<std::string> all = fnCardLibraryBitmapNames();
        // Every sixteenth picture is enough to touch many parts of the file while the test stays
        // quick.
        for (size_t i = 0; i < all.size(); i += 16)
            names.push_back(all[i]);
        const std::string pointerName = fnCardLibraryPointerNames().front();
        // Run twice, before and after the pages are let go. The pointer's picture goes last into
        // the list, and its hot spot is returned beside it.
        const auto decodeSome = [&] {
            std::vector<QImage> pictures;
            for (const auto& name : names)
                pictures.push_back(lib.bitmap(name));
            const QCursor pointer = *lib.pointer(pointerName);
            pictures.push_back(pointer.pixmap().toImage());
            return std::pair(pictures, pointer.hotSpot());
        };
        const auto first = decodeSome();
        // Shows that decoding did bring pages in; otherwise the low figure awaited next would
        // prove nothing.
        QVERIFY(residentKb(kLibrary) > 64);
        // The pages are let go some time after the decoding, so this polls and keeps the event
        // loop running until the figure drops or the macro's time runs out.
        QTRY_VERIFY(residentKb(kLibrary) <= 16);
        const auto again = decodeSome();
        QCOMPARE(again.second, first.second);
        // The loop below indexes both lists by the length of the first, so their lengths must
        // agree before it starts.
        QCOMPARE(again.first.size(), first.first.size());
        for (size_t i = 0; i < first.first.size(); ++i)
            QVERIFY(!first.first[i].isNull() && again.first[i] == first.first[i]);
    }

    void aMissingOrForeignFileIsNoLibrary() {
        // The same object goes through every failed load, so each attempt must leave it unloaded,
        // and asking it for a picture must give a null image.
        CardLibrary other;
        QVERIFY(!other.load("/nonexistent/KST.RGF"));
        QVERIFY(!other.isLoaded());
        QTemporaryDir dir;
        QVERIFY(!other.load(dir.path()));
        for (const QByteArray& junk : {QByteArray(), QByteArray("this is not a card library")}) {
            writeFile(dir.filePath("KST.RGF"), junk);
            QVERIFY(!other.load(dir.filePath("KST.RGF")));
            QVERIFY(!other.isLoaded());
            QVERIFY(other.bitmap("CB001H").isNull());
        }
    }

    // The resource system reads the tree of a library where its offsets point, and the picture
    // decoder trusts the chunk lengths of a picture: a damaged library is refused before either
    // sees it.
    void aDamagedLibraryIsRefusedOrLacksThePictureWithoutACrash() {
        const QByteArray whole = readAll(kLibrary);
        QVERIFY(whole.size() > 1000);
        // The library's words and the lengths in a PNG are both big-endian, so this one helper
        // writes either kind.
        const auto word = [](QByteArray& bytes, qsizetype at, quint32 value) {
            qToBigEndian(value, bytes.data() + at);
        };
        const qsizetype tree = qFromBigEndian<quint32>(whole.constData() + 8);
        // The root is node 0, so tree + node is the first node after it. Within a node the name
        // offset stands at 0; in a folder the number of entries follows at 6 and the index of the
        // first entry at 10.
        const qsizetype node = 22; // a tree node of the version rcc writes
        // Where the named picture's data starts: its length word.
        const qsizetype pictureData = [&] {
            // Qt finds the picture itself: the bytes are registered under a root of their own, and
            // the address of its data less the start of the array gives the offset. Four more
            // bytes back is the length word. The bytes must be unregistered with the same address
            // and root.
            QResource::registerResource(reinterpret_cast<const uchar*>(whole.constData()),
                                        "/probe");
            const QResource picture(":/probe/bmp/CB001H.png");
            const qsizetype at = picture.data() - reinterpret_cast<const uchar*>(whole.data()) - 4;
            QResource::unregisterResource(reinterpret_cast<const uchar*>(whole.constData()),
                                          "/probe");
            return at;
        }();
        QVERIFY(pictureData > 0 && pictureData < tree);
        // Where a chunk of the picture starts (its length word), and its check word made right.
        const qsizetype png = pictureData + 4;
        // Steps over the 8 bytes of the PNG signature, then from chunk to chunk: length, type and
        // check word take 12 bytes besides the data. A header chunk of 13 data bytes is thus
        // passed in 25. The loop ends only on a match, so ask only for a type the picture holds.
        const auto chunkAt = [&](const char* type) {
            qsizetype at = png + 8;
            while (whole.mid(at + 4, 4) != type)
                at += 12 + qsizetype(qFromBigEndian<quint32>(whole.constData() + at));
            return at;
        };
        const qsizetype header = chunkAt("IHDR"), data = chunkAt("IDAT");
        const quint32 dataLength = qFromBigEndian<quint32>(whole.constData() + data);
        // The check word covers the type and the data but not the length, hence length + 4 bytes
        // from at + 4, and it stands right behind the data. With it made right, the damage under
        // test is not masked by a wrong check word.
        const auto rightCheckWord = [&](QByteArray& b, qsizetype at, quint32 length) {
            word(b, at + 8 + length,
                 fnPngChunkCrc(reinterpret_cast<const unsigned char*>(b.constData() + at + 4),
                               length + 4));
        };
        struct Case {
            const char* what;
            std::function<void(QByteArray&)> damage;
            bool loads; // when it does, the picture is found damaged when first decoded
        };
        const Case cases[] = {
            {"cut in the header", [](QByteArray& b) { b.truncate(22); }, false},
            {"cut before the tree", [&](QByteArray& b) { b.truncate(tree); }, false},
            {"cut in the tree", [&](QByteArray& b) { b.truncate((tree + b.size()) / 2); }, false},
            {"cut by its last byte", [](QByteArray& b) { b.chop(1); }, false},
            {"a folder of more entries than the tree holds",
             [&](QByteArray& b) { word(b, tree + 6, 0x7fffffff); }, false},
            {"a folder whose entries lie past the tree",
             [&](QByteArray& b) { word(b, tree + 10, 0x00ffffff); }, false},
            {"a folder inside itself",
             [&](QByteArray& b) {
                 // The root now claims one entry, and the next line names node 0, the root itself,
                 // as that entry. Following it would never come to an end.
                 word(b, tree + 6, 1);
                 word(b, tree + 10, 0);
             },
             false},
            {"a name past the end", [&](QByteArray& b) { word(b, tree + node, 0x7fffff00); },
             false},
            {"a negative name offset", [&](QByteArray& b) { word(b, tree + node, 0xfffffff0); },
             false},
            {"a picture longer than the file",
             [&](QByteArray& b) { word(b, pictureData, 0x7fffff00); }, false},
            // The decoder would set aside a gigabyte for the picture's header before reading it.
            {"a picture chunk claiming a gigabyte",
             [&](QByteArray& b) { word(b, pictureData + 4 + 8, 0x40000009); }, false},
            {"a picture cut short by its own length",
             [&](QByteArray& b) {
                 // Only the length word shrinks and the file keeps its size, so the picture's last
                 // chunk lacks one byte.
                 word(b, pictureData, qFromBigEndian<quint32>(b.constData() + pictureData) - 1);
             },
             false},
            // The decoder would fail on it, or set aside gigabytes for its rows.
            {"a picture whose header claims 30000 x 30000",
             [&](QByteArray& b) {
                 // The chunk's data starts 8 bytes in with the width, and the height follows 4
                 // bytes later.
                 word(b, header + 8, 30000);
                 word(b, header + 12, 30000);
                 rightCheckWord(b, header, 13);
             },
             false},
            {"a picture whose header has a wrong check word",
             [&](QByteArray& b) { b[header + 8 + 13] = char(~b[header + 8 + 13]); }, false},
            {"a picture whose data has a wrong check word",
             [&](QByteArray& b) { b[data + 8 + dataLength] = char(~b[data + 8 + dataLength]); },
             true},
            {"a picture whose data does not unpack",
             [&](QByteArray& b) {
                 // The first two bytes, the zlib header, stay as they are and the rest is
                 // scrambled. As the check word is then made right, the fault shows only on
                 // unpacking, which is why this file still loads.
                 for (quint32 i = 2; i < dataLength; ++i)
                     b[data + 8 + i] = char(b[data + 8 + i] ^ 0x5A);
                 rightCheckWord(b, data, dataLength);
             },
             true},
        };
        QTemporaryDir dir;
        const QString file = dir.filePath("KST.RGF");
        for (const Case& c : cases) {
            // Each case damages a fresh copy, so no damage carries over to the next, and opens it
            // with a new library.
            QByteArray bytes = whole;
            c.damage(bytes);
            writeFile(file, bytes);
            CardLibrary damaged;
            int reports = 0;
            damaged.onDamaged = [&reports] { ++reports; };
            QVERIFY2(damaged.load(file) == c.loads, c.what);
            if (!c.loads) continue;
            // Damage to one picture must leave the others usable: a neighbour decodes as in the
            // intact library and raises no report.
            QVERIFY2(damaged.bitmap("CB001S") == lib.bitmap("CB001S"), c.what);
            QVERIFY2(reports == 0, c.what);
            // Told once, however often the picture is asked for.
            QVERIFY2(damaged.bitmap("CB001H").isNull(), c.what);
            QVERIFY2(damaged.bitmap("CB001H").isNull(), c.what);
            QVERIFY2(reports == 1, c.what);
        }
    }
};

// The macro supplies the application object that QPixmap and QCursor need. The include after it
// brings in moc's output, as the class is declared in a source file and not in a header.
QTEST_MAIN(CardLibraryTest)
#include "card_library_guitest.moc"
