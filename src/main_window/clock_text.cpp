#include "main_window/clock_text.h"

#include <cstdio>

namespace kst {

std::string fnClockText(int64_t elapsedMs) {
    const int64_t seconds = elapsedMs > 0 ? elapsedMs / 1000 : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02d:%02d", static_cast<long long>(seconds / 3600),
                  static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    return text;
}

} // namespace kst
