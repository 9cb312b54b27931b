// File names as the program's own files are named on a desktop that ignores case: a picture or
// sound asked for as "DB027.bmp" is found as "db027.bmp" too.
#pragma once

#include <string>

namespace kst {

// The path itself when it names a file; otherwise the first file of its folder whose name
// matches without regard to case; otherwise the path unchanged.
std::string fnFileNameAnyCase(const std::string& path);
// The same for a folder: the path itself when it names one, otherwise the first folder beside it
// whose name matches without regard to case, otherwise the path unchanged.
std::string fnFolderNameAnyCase(const std::string& path);

} // namespace kst
