// Push buttons with room around their captions: a caption never runs up to its button's edges,
// whatever the platform's style gives a button of its own accord.
#pragma once

namespace kst {

// The least room a push button leaves on each side of its caption (and icon), in pixels.
inline constexpr int kButtonCaptionRoom = 8;

// Lays out every push button of the application with at least that room. Called once, before
// the first window is made.
void fnUseRoomyButtons();

} // namespace kst
