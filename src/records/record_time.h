// The moment a game ended, as the statistics files write it: the local date and time of day.
#pragma once

#include <string>

#include "platform/local_time.h"

namespace kst {

// "yyyymmdd"
std::string fnDateText(const LocalDateTime& moment);
// Hours, minutes and seconds, 2 digits each, joined by the time separator.
std::string fnTimeText(const LocalDateTime& moment);

} // namespace kst
