// Values that come from outside the program (file names and paths, names and values read from
// files) as they stand in a message: whole when of any sensible length, and only an absurdly long
// one shortened to its start and its end, so that the box stays on the screen and the program's
// own words around the value are never touched.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kst {

// The value itself up to kOutsideLength characters; a longer one keeps its start and its end
// around an ellipsis (the code page's 0x85). A value of more than kOutsideLineBreaks line breaks
// keeps its first two lines and its last two around a line of the ellipsis.
std::string fnOutsideText(std::string_view value);
inline constexpr size_t kOutsideLength = 400, kOutsideLineBreaks = 4;

} // namespace kst
