// Moving pictures over the table: a dragged card (with its shadow) follows the pointer, and a
// card flies from one place to another. Both repaint only the rectangles they leave and enter:
// what lies beneath comes back from the table buffer, which never holds the moving picture.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

#include "drawing/table_gfx.h"

namespace kst {

// A picture that moves over the window image. Its rectangle includes the shadow, which reaches
// the table's shadow offset right of and below the picture.
struct MovingPicture {
    QImage image;
    bool shadow = false;
    QRect shown; // where it was last drawn on the window image; null when not shown

    // Draws the picture with its top-left corner at `at`, restoring the old place first.
    void moveTo(TableGfx& g, QPoint at);
    // Takes the picture off the window, giving back what lay beneath.
    void hide(TableGfx& g);
};

// The length of one step of a flight whose longer axis is `distance` pixels: about a quarter of
// a short flight, at most about 78 pixels of a long one, so that flights take similar times.
// Fast steps (the deal) are 0.3 times as long. Never longer than the distance; 0 for none.
int fnFlightStep(int distance, bool fast);

// Flies the picture from one top-left corner to another along the longer axis, the other axis
// following in proportion, pausing `pauseMs` after each step unless fast. Each step is on the
// screen before the next is drawn; input waits until the flight is over. A lifted flight (a
// card carried on its shadow) arrives `lift` pixels up and left of `to`, stays there a moment
// and drops. The picture stays at `to`.
void fnFlyPicture(TableGfx& g, MovingPicture& pic, QPoint from, QPoint to, int pauseMs,
                  bool fast = false, int lift = 0);

} // namespace kst
