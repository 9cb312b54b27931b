// The sound service: every sound of the program is a wave file of the "SOUNDS" folder, played
// only while the master switch "Sounds_Enabled" is "Y" and the caller's own switch is on.
// Only one sound plays at a time; a new one replaces it. A missing file plays nothing.
#pragma once

#include <string_view>

namespace kst {

struct SharedState;

void fnPlaySound(SharedState& st, std::string_view name, bool enabled);
// The same, returning when the sound has ended; the output bounds the wait.
void fnPlaySoundWait(SharedState& st, std::string_view name, bool enabled);
// The same, repeating until stopped.
void fnPlaySoundLoop(SharedState& st, std::string_view name, bool enabled);
void fnStopSound(SharedState& st);
// Start-up, before the settings are loaded: reads "Sounds_Enabled" (into the settings record)
// and "Sounds_Splash" straight from the settings file, each "Y" when absent, and plays "Splash".
void fnPlaySplashSound(SharedState& st);

// A sound switch of the settings record, read as on only when it is "Y".
bool fnSoundSwitch(const SharedState& st, int position);

} // namespace kst
