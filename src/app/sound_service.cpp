#include "app/sound_service.h"

#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/settings_record.h"
#include "app/shared_state.h"
#include "platform/sound_files.h"

namespace kst {

namespace {

void play(SharedState& st, std::string_view name, bool enabled, SoundMode mode) {
    if (!enabled || !fnSoundSwitch(st, pref::SoundsEnabled)) return;
    // A name that names no file still replaces the sound that plays: the options dialog
    // silences a preview that way.
    st.sound->play(
        fnFindSoundFile(fnGetPrefField(st.prefs, pref::ProgramFolder, pref::ProgramFolderW), name),
        mode);
}

} // namespace

bool fnSoundSwitch(const SharedState& st, int position) {
    return fnGetPrefField(st.prefs, position, 1) == "Y";
}

void fnPlaySound(SharedState& st, std::string_view name, bool enabled) {
    play(st, name, enabled, SoundMode::Async);
}

void fnPlaySoundWait(SharedState& st, std::string_view name, bool enabled) {
    play(st, name, enabled, SoundMode::Wait);
}

void fnPlaySoundLoop(SharedState& st, std::string_view name, bool enabled) {
    play(st, name, enabled, SoundMode::Loop);
}

void fnStopSound(SharedState& st) {
    if (fnSoundSwitch(st, pref::SoundsEnabled)) st.sound->stop();
}

void fnPlaySplashSound(SharedState& st) {
    IniFile ini = fnSettingsFile(st);
    fnSetPrefField(st.prefs, pref::SoundsEnabled, pref::SoundsEnabledW,
                   ini.readString(kSectionPreference, "Sounds_Enabled", "Y"));
    const bool splash = ini.readString(kSectionPreference, "Sounds_Splash", "Y") == "Y";
    fnPlaySound(st, "Splash", splash);
}

} // namespace kst
