// The settings file "DATA\CFG.DAT": its sections, the start-up load of section "Preference" into
// the settings record, the first-start players, the run counter and the silenced advice boxes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/profile_file.h"

namespace kst {

struct SharedState;

inline constexpr const char* kSectionPreference = "Preference";
inline constexpr const char* kSectionUsers = "Users";
inline constexpr const char* kSectionGameNumbers = "Game_Numbers";
inline constexpr const char* kSectionFavouriteGames = "Favourite Games";
inline constexpr const char* kSectionShowMessages = "Show_Messages";
inline constexpr const char* kSectionParameters = "Parameters";
inline constexpr const char* kSectionCustomBackgrounds = "Customized backgrounds";

// The highest value the run counter reaches.
inline constexpr int kRunCountLimit = 9;

// The settings file of the program folder (field 1/20 holds its relative name). A write it
// refuses is reported once through fnReportWriteFailure; callers go on with their values.
IniFile fnSettingsFile(SharedState& st);

// What the load found that the window applies itself.
struct PreferenceLoad {
    bool toolbarLarge = false; // "ToolBar_Large" is "Y"
    bool toolbarFlat = true;   // "ToolBar_Flat" is "Y"
    bool colourAdvice = false; // the display shows 256 colours or fewer
    int cursor = 11;           // the table pointer id
    bool showTime = true, showScore = true;
};

// Loads every key of the start-up table into the settings record with its default, applies the
// fix-ups, writes the first-start players and counts the run. colorCount is the display's
// (fnColorCountFor). A value that is not a number, or too wide for its field, gives the default.
PreferenceLoad fnLoadPreferences(SharedState& st, int64_t colorCount);

// Starts of the program so far, up to kRunCountLimit ("Run_Exe" of section "Parameters").
int fnGetRunCount(SharedState& st);

// An advice box is silenced when its key of section "Show_Messages" is "N".
bool fnAdviceSilenced(SharedState& st, std::string_view adviceKey);
void fnSilenceAdvice(SharedState& st, std::string_view adviceKey);

inline constexpr const char* kColourAdviceKey = "Screen_Under_256_Colors";
inline constexpr const char* kColourAdviceText =
    "At this time your video driver supports 256 colors or less. This program takes advantage "
    "of the 16 bit (65,536 colors) or the 24 bit (16.8 million colors) palettes or higher "
    "resolutions. \rIf your video driver allows High or True color mode settings (16 bit or 24 "
    "bit), modify your screen resolution using the Display Properties Settings in the Control "
    "Panel.";

} // namespace kst
