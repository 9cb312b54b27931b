#include "engine/move_log.h"

namespace kst {

int fnLogCountCode(std::string_view log, std::string_view code) {
    int count = 0;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find(',', start);
        if (end == std::string_view::npos) end = log.size();
        for (size_t p = start; p + 3 <= end; p += 3)
            if (log.substr(p, 3) == code) ++count;
        start = end + 1;
    }
    return count;
}

} // namespace kst
