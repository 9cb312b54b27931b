// The player's own background pictures, listed in section "Customized backgrounds" of the
// settings file under "Background000", "Background001", ... without gaps. Each value names the
// file as "name (folder/)", the text the options show for it.
#pragma once

#include <string>
#include <vector>

#include "platform/profile_file.h"

namespace kst {

inline constexpr int kMaxCustomizedBackgrounds = 1000;

// "picture.bmp (/home/me/pictures/)": the file name, " (", the folder with its trailing
// separator, ")".
std::string fnBackgroundPathToText(const std::string& path);
// Back from such a text to the path. The file name ends at the first " (" that opens an absolute
// folder, so a file name holding " (" still finds its way back; a text without one splits at the
// first " (".
std::string fnBackgroundTextToPath(const std::string& text);

// Whether the settings file can hold the path: no control characters (a line break would split
// the file's line), nothing empty.
bool fnStorableBackgroundPath(const std::string& path);

// The entries from index 000 on, up to the first missing or empty one, trailing blanks removed.
std::vector<std::string> fnReadCustomizedBackgrounds(const IniFile& ini);
// Writes the text under the first missing or empty index; false when the list is full, the text
// holds a control character or the file refused the write.
bool fnAddCustomizedBackground(IniFile& ini, const std::string& text);
// Removes every entry equal to the text and numbers the others again from 000, in order.
void fnDeleteCustomizedBackground(IniFile& ini, const std::string& text);

} // namespace kst
