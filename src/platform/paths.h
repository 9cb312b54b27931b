// Where the program's files are. The program folder is the folder of the executable itself, with
// a trailing "/"; neither the command line nor the working folder plays a part. Relative names
// keep the spelling the program uses ("DATA\CFG.DAT"); only the separator changes.
#pragma once

#include <string>
#include <string_view>

namespace kst {

// The executable's folder with its trailing "/"; empty when the platform cannot tell.
std::string fnProgramFolder();
// The player's home folder with its trailing "/" (HOME, else the account's entry); "/" when
// neither names one.
std::string fnHomeFolder();
// A relative name with "\" separators as a path of this platform ("DATA\CFG.DAT" ->
// "DATA/CFG.DAT").
std::string fnNativePath(std::string_view name);

} // namespace kst
