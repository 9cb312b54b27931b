// The game clock. It counts monotonic milliseconds (never the time of day), so midnight, a
// changed system clock or a summer-time switch cannot corrupt a game's time. GameClockStart is
// the moment from which the clock counts; a stopped clock remembers in GameEndTime when it
// stopped, so its time stands still until it runs again.
#pragma once

#include <cstdint>

namespace kst {

struct SharedState;

// Now on the game clock's time line: st.ClockSource when set (tests), else the steady clock.
int64_t fnClockNow(const SharedState& st);

// Runs the clock as if it had already been running for elapsedMs.
void fnStartGameClock(SharedState& st, int64_t elapsedMs = 0);
// Stops the clock; its time stands still.
void fnStopGameClock(SharedState& st);
// Stops the clock at 0: a new deal whose clock starts with its first showing.
void fnResetGameClock(SharedState& st);
// Runs a stopped clock on from where it stood (the end of a pause): the stopped span does not
// count.
void fnResumeGameClock(SharedState& st);

// The time on the clock in milliseconds, never negative.
int64_t fnGameClockMs(const SharedState& st);
// The time on the clock in whole seconds.
int64_t fnElapsedSecondsSinceStart(const SharedState& st);

} // namespace kst
