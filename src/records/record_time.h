// The moment a game ended, as the statistics files write it: the local date and time of day.
#pragma once

#include <string>

namespace kst {

struct LocalDateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

LocalDateTime fnLocalNow();
// "yyyymmdd"
std::string fnDateText(const LocalDateTime& moment);
// Hours, minutes and seconds, 2 digits each, joined by the time separator.
std::string fnTimeText(const LocalDateTime& moment);

} // namespace kst
