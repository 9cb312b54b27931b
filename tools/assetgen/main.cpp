// kestrova_assetgen <stage folder> <program folder>
// Draws every picture, pointer and sound the program fetches. The library's pictures go to the
// stage folder with a resource collection file (rcc turns it into "KST.RGF"); the pictures of
// "Images" and the sounds of "SOUNDS" go straight into the program folder.
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "app/asset_names.h"
#include "generators.h"
#include "output.h"
#include "paint_kit.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: kestrova_assetgen <stage folder> <program folder>\n");
        return 2;
    }
    if (!assetgen::loadFonts()) {
        std::fprintf(stderr,
                     "kestrova_assetgen: the DejaVu fonts (fonts-dejavu-core) are missing\n");
        return 1;
    }
    const QString stage = QString::fromLocal8Bit(argv[1]);
    const QString program = QString::fromLocal8Bit(argv[2]);
    QDir(stage).removeRecursively();
    QDir().mkpath(stage);
    for (const char* sub : {"Images", "SOUNDS"}) {
        QDir(program + "/" + sub).removeRecursively();
        QDir(program).mkpath(sub);
    }

    assetgen::Library library(stage);
    assetgen::Sheets sheets;
    assetgen::makeCardFaces(library, sheets);
    assetgen::makeTableSigns(library, sheets);
    assetgen::makeSmallPictures(library);
    assetgen::makePointers(library);
    assetgen::makeDeckBacks(program + "/Images", sheets);
    assetgen::makeBackgrounds(program + "/Images");
    assetgen::makeSounds(program + "/SOUNDS");
    assetgen::writeContactSheets(stage, sheets);

    int missing = 0;
    for (const auto& name : kst::fnCardLibraryBitmapNames()) {
        if (!library.has(name)) {

            ++missing;
        }
    }
    for (const auto& name : kst::fnCardLibraryPointerNames()) {
        if (!library.has(name)) {

            ++missing;
        }
    }
    if (!library.writeCollection()) {
        std::fprintf(stderr, "kestrova_assetgen: cannot write the resource collection\n");
        return 1;
    }
    // While the library is being completed, a missing picture is reported but not fatal.
    if (missing) std::fprintf(stderr, "kestrova_assetgen: %d names still to draw\n", missing);
    return 0;
}
