#include "records/record_time.h"

#include "app/text_utils.h"

namespace kst {

std::string fnDateText(const LocalDateTime& moment) {
    return fnIntToZeroPadStr(moment.year, 4) + fnIntToZeroPadStr(moment.month, 2) +
           fnIntToZeroPadStr(moment.day, 2);
}

std::string fnTimeText(const LocalDateTime& moment) {
    return fnSecondsToHMS(int64_t(moment.hour) * 3600 + moment.minute * 60 + moment.second, 2);
}

} // namespace kst
