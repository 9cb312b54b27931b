// The table of a maximised window on a screen of a given size: how the headless driver and the
// game previews of the chooser lay a dealt game out without a window.
#pragma once

#include <string>

#include "app/pile_geometry.h"

namespace kst {

struct SharedState;

// A maximised window: a task bar of 30 below it, the scroll bar 13 wide, the small toolbar,
// menu and status bar, card shadows on.
TableArea fnMaximisedTableArea(int screenWidth, int screenHeight);

// Lays the dealt game's table out for that window with cards of the size letter ("B", "M" or
// "L"); a game that asks for the reduced set on a screen narrower than 650 pixels takes "M".
void fnLayoutMaximised(SharedState& st, int screenWidth, int screenHeight,
                       const std::string& sizeLetter);

} // namespace kst
