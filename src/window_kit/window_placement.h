// Where the program's windows open. Every window and message box is placed once, as it is shown
// and before it reaches the screen, at the size it takes as it shows and with the frame the
// window manager will put around it, and the program never moves it afterwards: centred on the
// main window (or on the screen, for those that ask for it and while the main window is not
// shown yet), or where it was given a place; whole on the screen, and below the main window's
// menu and toolbars wherever it fits there; never so narrow that the window manager cuts its
// caption short. A window that had the keyboard focus gives it back to the window that opened
// it as it closes.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <functional>

class QWidget;

namespace kst {

// Installs the placement for every window of the application shown after it; installed again,
// it takes the new main window. `mainWindow` (none yet: every window is centred on the screen)
// is the window the others centre on and give the focus back to; `freeArea` gives the part of
// it (global coordinates) that its menu bar and toolbars leave free.
void fnInstallWindowPlacement(QWidget* mainWindow = nullptr, std::function<QRect()> freeArea = {});

// The window opens centred on the screen rather than on the main window.
void fnCentreOnScreen(QWidget* window);
// The window opens where its frame stood when it last closed, or where it is given a place below.
void fnPlacesItself(QWidget* window);

// The window's frame (title bar included) stands at `frameTopLeft` when it is next shown, as a
// saved place gives it.
void fnPlaceFrameAt(QWidget* window, QPoint frameTopLeft);
// The window's frame stands where `place` puts a frame of the size it has as it is next shown.
void fnPlaceFrameBy(QWidget* window, std::function<QPoint(QSize frame)> place);
// Where the window's frame stands, or stood as it was last shown: its inside less the frame the
// window manager put around it.
QPoint fnFramePlace(const QWidget* window);

// The top-left corner (frame included) that puts a window of that frame size inside `screen`,
// as near to `wanted` as it can, and not above `lowest` where the whole window fits below it.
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
