// kestrova_assetgen <stage folder> <program folder> <game definitions folder>
// Draws every picture, pointer and sound the program fetches. The library's pictures go to the
// stage folder with a resource collection file (rcc turns it into "KST.RGF"); the pictures of
// "Images" and the sounds of "SOUNDS" go straight into the program folder. Every game defined in
// the definitions folder gets a preview picture, dealt from the program folder's "GAMES.DAT".
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "app/asset_names.h"
#include "generators.h"
#include "output.h"
#include "paint_kit.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: kestrova_assetgen <stage folder> <program folder> "
                             "<game definitions folder>\n");
        return 2;
    }
    if (!assetgen::loadFonts()) {
        std::fprintf(stderr,
                     "kestrova_assetgen: the DejaVu fonts (fonts-dejavu-core) are missing\n");
        return 1;
    }
    const QString stage = QString::fromLocal8Bit(argv[1]);
    const QString program = QString::fromLocal8Bit(argv[2]);
    const QString games = QString::fromLocal8Bit(argv[3]);
    QDir(stage).removeRecursively();
    QDir().mkpath(stage);
    for (const char* sub : {"Images", "SOUNDS"}) {
        QDir(program + "/" + sub).removeRecursively();
        QDir(program).mkpath(sub);
    }

    assetgen::Library library(stage);
    // Every picture twice: the library's own, then the twins at twice the size.
    assetgen::Sheets sheets[2];
    for (int scale : {1, kst::kTwinScale}) {
        assetgen::setRenderScale(scale);
        assetgen::Sheets& sheet = sheets[scale == 1 ? 0 : 1];
        assetgen::makeCardFaces(library, sheet);
        assetgen::makeTableSigns(library, sheet);
        assetgen::makeSmallPictures(library);
        assetgen::makePointers(library);
        assetgen::makeFormPictures(library);
        assetgen::makeGamePreviews(library, games, program);
        assetgen::makeDeckBacks(program + "/Images", sheet);
        assetgen::makeBackgrounds(program + "/Images");
    }
    assetgen::setRenderScale(1);
    assetgen::makeSplash(program + "/Images");
    assetgen::makeSounds(program + "/SOUNDS");
    assetgen::writeContactSheets(stage + "/contact-sheet.png", sheets[0]);
    assetgen::writeContactSheets(stage + "/contact-sheet@2x.png", sheets[1]);

    int missing = 0;
    auto report = [&](const char* what, const std::string& name) {
        std::fprintf(stderr, "kestrova_assetgen: no %s made for %s\n", what, name.c_str());
        ++missing;
    };
    for (int scale : {1, kst::kTwinScale}) {
        for (const auto& name : kst::fnCardLibraryBitmapNames())
            if (!library.has(name, scale)) report("picture", name);
        for (const auto& name : kst::fnCardLibraryPointerNames())
            if (!library.has(name, scale)) report("pointer", name);
    }
    for (const auto& name : kst::fnImageFileNames()) {
        const std::string bare = name.substr(0, name.size() - 4);
        for (const std::string& file : {name, kst::fnImageFileTwinName(bare)})
            if (!QFile::exists(program + "/Images/" + QString::fromStdString(file)))
                report("picture file", file);
    }
    if (!QFile::exists(program + "/Images/" + QString::fromLatin1(kst::kSplashPictureFile.data())))
        report("picture file", std::string(kst::kSplashPictureFile));
    for (const auto& name : kst::fnSoundFileNames())
        if (!QFile::exists(program + "/SOUNDS/" + QString::fromStdString(name)))
            report("sound", name);
    if (!library.writeCollection()) {
        std::fprintf(stderr, "kestrova_assetgen: cannot write the resource collection\n");
        return 1;
    }
    return missing == 0 ? 0 : 1;
}
