// Where the program's secondary windows open, as the platform's own position rules placed them:
// centred on the main window (or on the screen, for those that ask for it and while the main
// window is not shown yet), every time they are shown and at the size they take as they show,
// always whole on the screen, and below the main window's menu and toolbars wherever they
// fit there; and never so narrow that the window manager cuts their caption short.
#pragma once

#include <QMargins>
#include <QRect>
#include <functional>

class QWidget;

namespace kst {

// Installs the placement for every window of the application that opens after it. `mainWindow`
// is the window the others centre on; `freeArea` gives the part of it (global coordinates) that
// its menu bar and toolbars leave free.
void fnInstallWindowPlacement(QWidget* mainWindow, std::function<QRect()> freeArea);

// The window opens centred on the screen rather than on the main window.
void fnCentreOnScreen(QWidget* window);
// The window chooses its place itself; the placement only keeps it whole on the screen and off
// the main window's menu and toolbars.
void fnPlacesItself(QWidget* window);

// The window's frame (title bar included) stands at `frameTopLeft` when it is next shown, as a
// saved place gives it. (A plain move before the window manager has framed the window would put
// the inside of the window there, and the frame above and left of it.)
void fnPlaceFrameAt(QWidget* window, QPoint frameTopLeft);

// The top-left corner (frame included) that puts a window of that frame size inside `screen`,
// as near to `wanted` as it can, and not above `lowest` when it fits below it.
QPoint fnKeepOnScreen(QPoint wanted, QSize frame, const QRect& screen, int lowest);

// The frame the window manager puts around a dialog (title bar and borders), as it framed the
// program's windows so far.
QMargins fnDialogFrame();
// The largest client size a dialog can have whole on the screen it opens on: the screen's
// available area less the frame the window manager puts around it.
QSize fnRoomForDialog(const QWidget* dialog);

// The smallest width at which the window manager shows the caption whole beside its buttons.
int fnWidthForCaption(const QString& caption);

} // namespace kst
