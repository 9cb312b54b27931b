// The program cannot run without some of its files (the game catalogue, the pictures). When one
// is missing the player is told which and where, and the program ends with a non-zero exit code.
#pragma once

#include <string>

#include "platform/ui_services.h"

namespace kst {

inline constexpr int kExitMissingFile = 2;

// True when the file exists; otherwise the stop box naming it, then ui.terminate.
bool fnCheckFile(UiServices& ui, const std::string& path);
// The same with the message for a picture of the "Images" folder.
bool fnCheckImagesFile(UiServices& ui, const std::string& path);
// The images-file stop box and the end, for a picture that is there but cannot be read.
void fnStopForImagesFile(UiServices& ui, const std::string& path);

} // namespace kst
