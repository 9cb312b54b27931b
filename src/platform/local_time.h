// The local date and time of day, as the system clock gives it.
#pragma once

namespace kst {

struct LocalDateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

LocalDateTime fnLocalNow();

} // namespace kst
