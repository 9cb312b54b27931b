#include "records/record_time.h"

#include <ctime>

#include "app/text_utils.h"

namespace kst {

LocalDateTime fnLocalNow() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    return LocalDateTime{parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                         parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

std::string fnDateText(const LocalDateTime& moment) {
    return fnIntToZeroPadStr(moment.year, 4) + fnIntToZeroPadStr(moment.month, 2) +
           fnIntToZeroPadStr(moment.day, 2);
}

std::string fnTimeText(const LocalDateTime& moment) {
    return fnSecondsToHMS(int64_t(moment.hour) * 3600 + moment.minute * 60 + moment.second, 2);
}

} // namespace kst
