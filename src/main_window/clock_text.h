// The game clock's text: elapsed milliseconds as hours, minutes and seconds ("1:02:05").
#pragma once

#include <cstdint>
#include <string>

namespace kst {

// Negative spans show as 0:00:00; hours are not limited to one day.
std::string fnClockText(int64_t elapsedMs);

} // namespace kst
