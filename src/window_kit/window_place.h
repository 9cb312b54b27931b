// Saved window places and sizes as the settings file gives them back: a window of no size, or
// one left far off every screen of this desktop, would be a window the player cannot reach.
#pragma once

#include <QRect>
#include <QSize>

namespace kst {

// True when enough of the top band (where its title bar is) of a window of that width at that
// place lies on one of the screens for the player to take hold of it. Any numbers will do.
bool fnReachablePlace(int left, int top, int width);

// The size itself when a window can have it here, else the fallback: no narrower or lower than a
// small usable window, no larger than a few times the whole desktop.
QSize fnUsableWindowSize(const QSize& size, const QSize& fallback);

} // namespace kst
