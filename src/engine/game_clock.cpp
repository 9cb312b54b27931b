#include "engine/game_clock.h"

#include <algorithm>
#include <chrono>

#include "app/shared_state.h"

namespace kst {

int64_t fnClockNow(const SharedState& st) {
    if (st.ClockSource) return st.ClockSource();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void fnStartGameClock(SharedState& st, int64_t elapsedMs) {
    const int64_t now = fnClockNow(st);
    st.GameClockStart = now - std::max<int64_t>(elapsedMs, 0);
    st.GameEndTime = now;
    st.ClockRunning = true;
}

void fnStopGameClock(SharedState& st) {
    if (st.ClockRunning) st.GameEndTime = fnClockNow(st);
    st.ClockRunning = false;
}

void fnResetGameClock(SharedState& st) {
    st.GameClockStart = st.GameEndTime = fnClockNow(st);
    st.ClockRunning = false;
}

void fnResumeGameClock(SharedState& st) {
    if (st.ClockRunning) return;
    fnStartGameClock(st, st.GameEndTime - st.GameClockStart);
}

int64_t fnGameClockMs(const SharedState& st) {
    const int64_t until = st.ClockRunning ? fnClockNow(st) : st.GameEndTime;
    return std::max<int64_t>(until - st.GameClockStart, 0);
}

int64_t fnElapsedSecondsSinceStart(const SharedState& st) {
    return fnGameClockMs(st) / 1000;
}

} // namespace kst
