// The frame an X window manager puts around one of the program's windows, asked of the window
// manager itself before the window reaches the screen, so that the window can be placed once,
// frame included, where it is to stay; and where a window's inside really stands.
#pragma once

#include <QMargins>
#include <QPoint>
#include <optional>

namespace kst {

// What the window manager of the X display adds around the top-level X window `window` (title
// bar and borders), in the screen's own pixels, whether the window is on the screen yet or not:
// nothing when no window manager runs; no answer when the display cannot be reached or the
// window manager does not tell in time.
std::optional<QMargins> fnAskWindowManagerFrame(unsigned long window);

// Where the top-left corner of the X window's inside stands on the screen, in the screen's own
// pixels, as the display itself has it (a window manager may tell the toolkit otherwise); no
// answer when the display cannot be reached.
std::optional<QPoint> fnWindowInsideOnScreen(unsigned long window);

} // namespace kst
