#include "platform/ticks.h"

#include <chrono>

namespace kst {

uint32_t fnGetTickCount() {
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    return uint32_t(uint64_t(ms.count()));
}

void fnWaitTicks(uint32_t ms, const std::function<uint32_t()>& ticks,
                 const std::function<void()>& step) {
    uint32_t start = ticks();
    while (fnTicksElapsed(start, ticks()) < ms)
        step();
}

} // namespace kst
