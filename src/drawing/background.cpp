// The table's background in every mode: default green, a colour with or without fading, a
// numbered picture tiled or drawn once, and the player's own picture.
#include <QPainter>

#include "app/shared_state.h"
#include "drawing/card_images.h"
#include "drawing/table_drawing.h"
#include "drawing/table_prefs.h"
#include "platform/colors.h"
#include "platform/gui/display.h"
#include "platform/gui/logical_pixels.h"
#include "platform/gui/picture_reader.h"

namespace kst {

namespace {

void fillAll(QImage& img, const QColor& colour) {
    QPainter p(&img);
    p.fillRect(QRect(QPoint(0, 0), fnLogicalSize(img) + QSize(1, 1)), colour);
}

bool moreThan256Colours() {
    // Every display this program runs on shows true colour; palette displays are history.
    return true;
}

QImage numberedPicture(TableGfx& g, const std::string& name) {
    return g.imageFile ? g.imageFile(name) : QImage();
}

// Shows a background on the canvas and, unless canvasOnly, makes it the table's. Shown on the
// table, it leaves the table without a picture of its own until something is drawn on it.
void cover(TableGfx& g, Canvas c, bool canvasOnly, const TableBackground& background) {
    if (!canvasOnly) {
        g.BackgroundBuffer = background;
        if (c == Canvas::Table) {
            g.TableBuffer = QImage();
            return;
        }
    }
    QImage& canvas = g.canvas(c);
    QPainter p(&canvas);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    background.drawPart(p, QPoint(0, 0), QRect(QPoint(0, 0), fnLogicalSize(canvas)));
}

} // namespace

void fnPaintPauseScreen(TableGfx& g, QSize window) {
    // Green fading to black from the window's top to its bottom, wherever the table is scrolled.
    const QSize size = g.tableSize();
    const int shift = g.scrollShift(Canvas::Table);
    QImage column = fnScaledImage(QSize(1, std::max(size.height(), shift + window.height() + 1)),
                                  QImage::Format_RGB32, g.scale);
    fillAll(column, Qt::black);
    QPainter p(&column);
    fnGradientFill(p, QRect(0, shift, window.width() + 1, window.height() + 1), fnRGB(0, 128, 0),
                   fnRGB(0, 0, 0));
    p.end();
    TableBackground background;
    background.resize(size, g.scale);
    background.setBands(column);
    cover(g, Canvas::Table, false, background);
}

void fnPaintBackgroundFromSettings(TableGfx& g, Canvas c) {
    SharedState& st = g.st;
    if (prefYes(st, pref::BackgroundDef, pref::BackgroundDefW))
        fnPaintBackground(g, c, 0, 0, 0, false, "");
    else if (prefYes(st, pref::CustomizedBackground, pref::CustomizedBackgroundW))
        fnPaintBackground(g, c, 2, 0, 0, false, "");
    else if (const int bmp = prefInt(st, pref::BackgroundBmp, pref::BackgroundBmpW); bmp != 0)
        fnPaintBackground(g, c, bmp, 0, 0, false, "");
    else
        fnPaintBackground(g, c, 1, prefInt(st, pref::BackgroundCol, pref::BackgroundColW),
                          prefInt(st, pref::BackgroundFixedCol, pref::BackgroundFixedColW), false,
                          "");
}

void fnPaintBackground(TableGfx& g, Canvas c, int mode, int colour, int fixedColour,
                       bool canvasOnly, const std::string& fileName) {
    const QSize size = g.tableSize();
    const int W = size.width(), H = size.height();
    const auto done = [&] {
        if (c == Canvas::Window && g.windowChanged)
            g.windowChanged(QRect(QPoint(0, 0), g.WindowSize));
    };
    // The new background, of the table's size and scale.
    TableBackground background;
    background.resize(size, g.scale);
    if (g.st.DemoMode) {
        // The demonstration's picture lies under its cards: corner repairs and erasures take
        // it as they take any background, and the player's own comes back with the next game.
        background.setTile(numberedPicture(g, "Y001"));
        cover(g, c, canvasOnly, background);
        return done();
    }
    if (mode == 0) {
        background.setColour(moreThan256Colours() ? QColor(0, 96, 0) : QColor(0, 128, 0));
        cover(g, c, canvasOnly, background);
        return done();
    }
    if (mode == 1 || fixedColour != 0) {
        const TColor colourValue = fixedColour > 0 ? fixedColour : colour;
        const QColor col = fnQColor(colourValue);
        const int e = g.flags.ScrollBarVisible ? 80 : 1;
        const bool fade =
            prefYes(g.st, pref::FadeBackground, pref::FadeBackgroundW) && moreThan256Colours();
        if (fade) {
            // The bands run across the table: one column of them stands for all.
            QImage column =
                fnScaledImage(QSize(1, H).expandedTo(QSize(1, 1)), QImage::Format_RGB32, g.scale);
            fillAll(column, col);
            QPainter p(&column);
            fnGradientFill(p, QRect(0, 0, W + 1, H + e), colourValue, fnRGB(0, 0, 0));
            p.end();
            background.setBands(column);
        } else {
            background.setColour(col);
        }
        cover(g, c, canvasOnly, background);
        return done();
    }
    if (mode == 2) {
        const std::string file =
            !fileName.empty() ? fileName
                              : (g.customBackgroundFile ? g.customBackgroundFile() : std::string());
        const QImage pic = fnReadPictureFile(QString::fromLocal8Bit(file.c_str())).picture;
        if (file.empty() || pic.isNull()) {
            if (g.customBackgroundMissing) g.customBackgroundMissing(file);
            fnSetPrefField(g.st.prefs, pref::CustomizedBackground, pref::CustomizedBackgroundW,
                           "N");
            fnSetPrefField(g.st.prefs, pref::BackgroundDef, pref::BackgroundDefW, "Y");
            return fnPaintBackgroundFromSettings(g, c);
        }
        background.setTile(pic);
        cover(g, c, canvasOnly, background);
        return done();
    }
    char name[8];
    std::snprintf(name, sizeof name, "B%03d", mode % 1000);
    const QImage pic = numberedPicture(g, name);
    if (mode < 500) {
        background.setTile(pic);
        cover(g, c, canvasOnly, background);
    } else {
        QPainter(&g.canvas(c)).drawImage(0, 0, pic);
        if (!canvasOnly) g.BackgroundBuffer.drawOver(pic);
    }
    done();
}

} // namespace kst
