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
// The stop box and the end for a picture of the "Images" folder that is there but does not
// decode: it says the file is damaged, since telling the player to look for it would mislead.
void fnStopForDamagedImagesFile(UiServices& ui, const std::string& path);

} // namespace kst
