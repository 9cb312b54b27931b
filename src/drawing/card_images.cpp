#include "drawing/card_images.h"

#include <QPainter>
#include <array>
#include <memory>
#include <utility>

#include "app/asset_names.h"
#include "app/preference_keys.h"
#include "app/program_paths.h"
#include "app/settings_record.h"
#include "app/shared_state.h"
#include "platform/file_names.h"
#include "platform/gui/logical_pixels.h"
#include "platform/gui/picture_reader.h"
#include "platform/missing_file.h"

namespace kst {

namespace {

char sizeLetter(const SharedState& st) {
    const std::string size = fnGetPrefField(st.prefs, pref::CardSize, pref::CardSizeW);
    return size.empty() ? ' ' : size[0];
}

std::string faceSet(const SharedState& st) {
    return fnGetPrefField(st.prefs, pref::Card, pref::CardW);
}

std::string deckBackName(const SharedState& st) {
    std::string name = "D";
    name += sizeLetter(st);
    return name += fnGetPrefField(st.prefs, pref::BackCard, pref::BackCardW);
}

// The path of a picture file of "Images", or the name itself when it holds a folder part.
std::string imagePath(const SharedState& st, const std::string& name) {
    if (name.find_first_of("/\\") != std::string::npos) return name;
    return fnFileNameAnyCase(fnProgramPath(st, "Images\\" + name + ".bmp"));
}

// The picture with every pixel of its clear colour see-through; a null picture stays null.
QImage withClearColour(QImage picture, QRgb clear) {
    if (picture.isNull()) return picture;
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (clear & 0xFFFFFF)) line[x] = 0;
    }
    return picture;
}

QImage readPicture(const std::string& path) {
    return fnReadPictureFile(QString::fromLocal8Bit(path.c_str())).picture;
}

// The twin of a picture of "Images" for screens of twice the pixels; null when it has none.
QImage readTwin(const SharedState& st, const std::string& name) {
    if (name.find_first_of("/\\") != std::string::npos) return {};
    QImage twin =
        readPicture(fnFileNameAnyCase(fnProgramPath(st, "Images\\" + fnImageFileTwinName(name))));
    if (!twin.isNull()) twin.setDevicePixelRatio(kTwinScale);
    return twin;
}

} // namespace

void fnApplyCardSize(TableGfx& g, const PictureLookup& library) {
    SharedState& st = g.st;
    if (auto size = fnCardSizeOfLetter(sizeLetter(st))) {
        st.CardWidth = size->width;
        st.CardHeight = size->height;
    }
    fnLoadTableBitmaps(g, library);
    g.pics.DragImage =
        LazyPicture([ace = g.pics.CardFaceBitmaps[0]] { return ace.image().copy(); });
}

void fnLoadTableBitmaps(TableGfx& g, const PictureLookup& library) {
    SharedState& st = g.st;
    if (st.CardTable.empty()) return;
    const char size = sizeLetter(st);
    // Library pictures are named now and decoded when first drawn.
    auto fetch = [&library](const std::string& name, QRgb clear = 0, bool hasClear = false) {
        return LazyPicture([library, name, clear, hasClear] {
            const QImage picture = library ? library(name) : QImage();
            return hasClear ? withClearColour(picture, clear) : picture;
        });
    };
    g.pics.signs.clear();
    for (auto code : kPileSignCodes)
        g.pics.signs[std::string(code)] = fetch(fnPileSignName(size, code));
    fnLoadImageFile(st, g.pics.CardBackBitmap, deckBackName(st), g.scale);
    // Shadows are clear where white, the stock's edges where pure blue.
    g.pics.Shadow1 = fetch(fnShadowName(size, 1), qRgb(255, 255, 255), true);
    g.pics.Shadow2 = fetch(fnShadowName(size, 2), qRgb(255, 255, 255), true);
    g.pics.StockEdge1 = fetch(fnStockEdgeName(size, 1), qRgb(0, 0, 255), true);
    g.pics.StockEdge2 = fetch(fnStockEdgeName(size, 2), qRgb(0, 0, 255), true);
    for (char suit : kSuitLetters)
        fnLoadSuitSheet(g, library, suit);
}

void fnLoadSuitSheet(TableGfx& g, const PictureLookup& library, char suit) {
    SharedState& st = g.st;
    const int offset = suit == 'H' ? 0 : suit == 'D' ? 13 : suit == 'C' ? 26 : 39;
    const int w = std::max(st.CardWidth, 1), h = std::max(st.CardHeight, 1);
    const std::string name = fnSuitSheetName(sizeLetter(st), faceSet(st), suit);
    const int tableScale = g.scale;
    // The first face of the suit to be drawn decodes the sheet and cuts all thirteen; the sheet
    // itself is let go once every face has been taken.
    auto faces = std::make_shared<std::array<QImage, 13>>();
    auto cut = [library, name, w, h, tableScale, faces] {
        const QImage sheet = library ? library(name) : QImage();
        // A face keeps every pixel of its sheet, which may be the sheet of a screen's twins.
        const int scale = sheet.isNull() ? tableScale : fnPictureScale(sheet);
        for (int index = 0; index < 13; ++index) {
            const int col = index % kSuitSheetColumns, row = index / kSuitSheetColumns;
            QImage face = fnScaledImage(QSize(w, h), QImage::Format_RGB32, scale);
            face.fill(Qt::white);
            if (!sheet.isNull()) {
                QPainter p(&face);
                fnDrawPart(p, QPoint(0, 0), sheet, QRect(col * w, row * h, w, h));
            }
            (*faces)[size_t(index)] = face;
        }
    };
    for (int rank = 1; rank <= 13; ++rank) {
        const size_t index = size_t(rank - 1);
        g.pics.CardFaceBitmaps[size_t(offset) + index] = LazyPicture([cut, faces, index] {
            if ((*faces)[index].isNull()) cut();
            return std::exchange((*faces)[index], QImage());
        });
    }
}

bool fnLoadImageFile(SharedState& st, QImage& target, const std::string& name, int scale) {
    const std::string path = imagePath(st, name);
    if (!fnCheckImagesFile(*st.ui, path)) return false;
    QImage picture = scale > 1 ? readTwin(st, name) : QImage();
    if (picture.isNull()) picture = readPicture(path);
    // A file that is there but does not decode stops the program like a missing one, saying so.
    if (picture.isNull()) {
        fnStopForDamagedImagesFile(*st.ui, path);
        return false;
    }
    target = picture.convertToFormat(QImage::Format_RGB32);
    return true;
}

void fnDrawImageFile(SharedState& st, QImage& canvas, const std::string& name) {
    QImage picture = fnPictureScale(canvas) > 1 ? readTwin(st, name) : QImage();
    if (picture.isNull()) picture = readPicture(imagePath(st, name));
    if (picture.isNull()) return;
    QPainter(&canvas).drawImage(0, 0, picture);
}

void fnRiempi(SharedState& st, QImage& canvas, int width, int height, const std::string& name) {
    if (name.empty()) {
        st.ui->showInfo("fnRiempi Image: bad option");
        return;
    }
    QImage picture;
    if (!fnLoadImageFile(st, picture, name, fnPictureScale(canvas))) return;
    fnTileImage(canvas, picture, width, height);
}

void fnTileImage(QImage& canvas, const QImage& picture, int width, int height) {
    const QSize tile = fnLogicalSize(picture);
    const int w = tile.width(), h = tile.height();
    if (w < 1 || h < 1) return;
    QPainter p(&canvas);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    int reach = 0;
    for (int x = 0; x <= width; x += w) {
        p.drawImage(x, 0, picture);
        reach = x + w;
    }
    // The band reaches as far as its last tile, so the lower rows cover what the first did.
    const QImage band =
        fnCopyPart(canvas, QRect(0, 0, std::min(reach, fnLogicalSize(canvas).width()), h));
    for (int y = h; y <= height; y += h)
        p.drawImage(0, y, band);
}

} // namespace kst
