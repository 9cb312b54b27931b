// The size of a dialog drawn to a designed size: the designed size where the platform's font lets
// the content fit in it, else the least the content needs; never larger than the room the screen
// leaves for a dialog, with the part of the content that may scroll scrolling inside when even
// that is too little. The size is fixed: the window manager offers neither a resize grip nor
// maximising.
#pragma once

#include <QSize>

class QDialog;
class QScrollArea;
class QWidget;

namespace kst {

// Puts `body` (the content above a dialog's buttons) into a frameless scroll area, returned for
// the dialog's layout: the body shows whole while the dialog has room for it, and scrolls inside
// when the screen leaves too little.
QScrollArea* fnScrollableBody(QWidget* body);

// Fixes the dialog's size for a designed client size. `needed` is what the content needs to be
// seen without scrolling; an empty size takes the layout's least size (with a scrollable body's
// whole content counted).
void fnFixDialogSize(QDialog* dialog, QSize designed, QSize needed = QSize());

// Gives the dialog a fixed border (caption and close button only) and fixes its size as above for
// the designed client size (an empty one: the least the content needs), fitted again whenever the
// content changes, as when it is filled on showing.
void fnFixedDialog(QDialog* dialog, QSize designed = QSize());

// Gives a dialog the player may resize the wanted size, or the least that fits its content where
// that is more, within the room on the screen; a scrollable body lets it shrink into that room.
void fnFitSizableDialog(QDialog* dialog, QSize wanted);

// The client size of a window whose designed size is given with its frame.
QSize fnClientOfFrame(QSize frame);

// The client size the dialog takes for that designed size and need, on this screen.
QSize fnFittedClientSize(QSize designed, QSize needed, QSize room);

} // namespace kst
