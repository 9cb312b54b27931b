// The window side's drawing state: the canvases of the table and the pictures drawn on them.
// The table buffer holds the whole table in table coordinates; the background buffer holds the
// background alone; the window canvas is what the window shows, and its paint event copies it.
// A table that shows its background alone (before a deal, say) keeps no picture of its own: the
// table buffer is made from the background when something is first drawn on it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "drawing/lazy_picture.h"
#include "drawing/table_background.h"

namespace kst {

struct SharedState;
struct MovingPicture;

// Which canvas a routine draws on. The table buffer is shifted by the scroll position.
enum class Canvas { Table, Window };

// Kinds of empty-pile signs (the kind of pile that shows them).
enum SignKind {
    KindStock = 1,
    KindWaste = 2,
    KindFoundation = 3,
    KindPairSlot = 4,
    KindReserve = 5,
    KindTableau = 6,
    KindSecondWaste = 7
};

// The pictures the table is drawn from, all of the current card size.
// The library's pictures are decoded when first drawn.
struct TablePictures {
    std::array<LazyPicture, 52> CardFaceBitmaps;
    QImage CardBackBitmap; // a picture file: read at once, as its absence stops the program
    // Empty-pile and rank signs by the part of their name after "W" + size letter ("004",
    // "_WASTE").
    std::map<std::string, LazyPicture> signs;
    LazyPicture Shadow1, Shadow2;       // right of / below a dragged card; white is transparent
    LazyPicture StockEdge1, StockEdge2; // right / bottom edge strips of the stock; blue is clear
    LazyPicture DragImage;              // carries a dragged or flying card; card-sized once applied
    QImage sign(const std::string& suffix) const {
        auto it = signs.find(suffix);
        return it == signs.end() ? QImage() : it->second.image();
    }
};

// The main window's flags that drawing reads.
struct TableFlags {
    bool DealDrawn = false;
    int DragRectHeight = 0; // height of the rectangle of the cards last dragged or flown
    bool ScrollBarVisible = false;
    int ShadowOffset = 9;
};

struct TableGfx {
    explicit TableGfx(SharedState& state) : st(state) {}
    SharedState& st;
    // The canvases hold this many pixels per logical pixel each way: the scale of the pictures
    // for the screen. Every position the drawing routines take is logical.
    int scale = 1;
    // Null while the table shows the background alone; canvas(Canvas::Table) makes it.
    QImage TableBuffer;
    TableBackground BackgroundBuffer;
    // The window canvas, WindowSize (logical) large. While the window shows the table buffer as
    // it stands (at the scroll position), which it does most of the time, it keeps no picture of
    // its own: WindowImage is null. Drawing on the window canvas makes one from the table;
    // copying the whole table to the window lets it go again.
    QImage WindowImage;
    QSize WindowSize;
    TablePictures pics;
    TableFlags flags;
    // Tells the window which of its rectangles changed; it repaints them from the window canvas
    // when it next paints.
    std::function<void(const QRect&)> windowChanged;
    // The same, painted on the screen before it returns: each step of a moving picture is seen
    // before the next is drawn. Falls back to windowChanged when unset.
    std::function<void(const QRect&)> windowShowNow;
    void showNow(const QRect& r) const {
        if (windowShowNow)
            windowShowNow(r);
        else if (windowChanged)
            windowChanged(r);
    }
    // The piles show though no game runs: a game the program ended by itself (won, or lost when
    // its last place was filled) leaves its last position on the table, and a demonstration
    // switched off its deal, through every redraw until a game starts or the table is cleared.
    bool keepsPositionWithoutGame = false;
    // The picture now in flight, null between flights; where it stands is its `shown`.
    const MovingPicture* flight = nullptr;
    // Loads a numbered picture file of the Images folder ("B001", "Y001"), null when missing.
    std::function<QImage(const std::string& name)> imageFile;
    // The player's own background picture (the settings key), and what to do when it is gone.
    std::function<std::string()> customBackgroundFile;
    std::function<void(const std::string& file)> customBackgroundMissing;
    // Brings the table scroll bar up to date after a full draw.
    std::function<void()> updateScrollBar;
    // Puts the table scroll bar back to the top without repainting.
    std::function<void()> scrollToTop;
    // The deal animation: when set, an animated full draw deals through it.
    std::function<void(Canvas)> dealAnimation;
    // Draws the overlays of the few games that have them (poker panel, hints, counters) on the
    // canvases of the given drawing state.
    std::function<void(TableGfx&)> drawOverlays;

    // The window canvas and the table buffer are made on demand.
    QImage& canvas(Canvas c);
    // The table's logical size, and its picture (the background's while it holds no other).
    QSize tableSize() const;
    QImage tablePicture() const;
    // Draws a logical rectangle of the table with its top left at `at`.
    void drawTablePart(QPainter& p, QPoint at, const QRect& logical) const;
    int scrollShift(Canvas c) const;
    // What the window shows in a rectangle of its own.
    QImage windowPicture(const QRect& r) const;
    QImage windowPicture() const { return windowPicture(QRect(QPoint(0, 0), WindowSize)); }
    // Paints what the window shows in r; gives the part of r that it covered.
    QRect paintWindow(QPainter& p, const QRect& r) const;
};

// The table buffer and the background buffer take this logical size; the window image its
// client size; all at the table's scale.
void fnSizeBuffers(TableGfx& g, QSize buffer, QSize window);

} // namespace kst
