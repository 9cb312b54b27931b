// Finding the wave file of a named sound in the program's "SOUNDS" folder.
#pragma once

#include <string>
#include <string_view>

namespace kst {

// The file a sound name stands for: the name as given, ".wav" added when it has no extension.
std::string fnSoundFileOfName(std::string_view name);

// The path of the sound's file in the "SOUNDS" folder of the program folder, matched without
// regard to case (callers spell "Card_up" and "card_up.wav" alike). Empty when there is no
// such file.
std::string fnFindSoundFile(const std::string& programFolder, std::string_view name);

} // namespace kst
