// The frame an X window manager puts around one of the program's windows, asked of the window
// manager itself before the window reaches the screen, so that the window can be placed once,
// frame included, where it is to stay.
#pragma once

#include <QMargins>
#include <optional>

namespace kst {

// What the window manager of the X display adds around the top-level X window `window` (title
// bar and borders), in the screen's own pixels, whether the window is on the screen yet or not:
// nothing when no window manager runs; no answer when the display cannot be reached or the
// window manager does not tell in time.
std::optional<QMargins> fnAskWindowManagerFrame(unsigned long window);

} // namespace kst
