// The 32-bit millisecond tick count every wait measures with. Elapsed time is the difference of
// two tick counts modulo 2^32, so a count that wraps, or lies above 2^31, still waits the full
// time.
#pragma once

#include <cstdint>
#include <functional>

namespace kst {

uint32_t fnGetTickCount();

inline uint32_t fnTicksElapsed(uint32_t since, uint32_t now) {
    return now - since; // unsigned arithmetic wraps modulo 2^32
}

// Calls step until ticks() has advanced by at least ms since the first call. The window side
// builds its waits on this with the real tick count; tests hand in their own clock.
void fnWaitTicks(uint32_t ms, const std::function<uint32_t()>& ticks,
                 const std::function<void()>& step);

} // namespace kst
