// The program's start in its fixed order: the splash with its sound, the main window with the
// settings, its saved place and size, the card counter created hidden, then the splash goes.
#pragma once

#include <memory>

namespace kst {

struct SharedState;
class TfrmMain;

// The shared state is created on the program folder; the screen pointer is the hourglass. Gives
// back the main window, shown; the first activation follows from the message loop.
std::unique_ptr<TfrmMain> fnStartProgram(SharedState& st);

} // namespace kst
