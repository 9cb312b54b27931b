// Waits on the tick count. fnDelay lets the screen repaint but holds input back until the wait is
// over; fnDelayProcessMessages lets everything run, so its callers must expect re-entry from
// input handlers while they wait.
#pragma once

#include <cstdint>

namespace kst {

void fnDelay(uint32_t ms);
// The same wait, for the drawing code.
void fnDelay2(uint32_t ms);
void fnDelayProcessMessages(uint32_t ms);

} // namespace kst
