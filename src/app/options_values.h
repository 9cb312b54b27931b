// The values the options dialog edits: loaded from the settings record and the settings file
// when it opens, written back by OK (to the record all of them, to the file those the player
// changed), and the appearance part put into the record alone while the player tries a look with
// Apply.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace kst {

struct SharedState;

// One entry of the sound list: its caption, its settings record field and key, and the name of
// the sound it plays.
struct SoundItem {
    const char* caption;
    int position;
    const char* key;
    const char* sound;
};
inline constexpr int kSoundItemCount = 18;
extern const std::array<SoundItem, kSoundItemCount> kSoundItems;

// What a node of the background tree stands for, by its code: 0 or less the default background
// (-102 a customised picture), 1 the custom colour, 2 to 1000 a numbered picture, above 1000 a
// fixed colour whose value is the code.
inline constexpr int kBackgroundCustomColour = 1;
inline constexpr int kBackgroundCustomizedRoot = -100;
inline constexpr int kBackgroundPlaceholder = -101;
inline constexpr int kBackgroundCustomized = -102;

struct BackgroundChoice {
    std::string bitmapNumber = "0"; // the picture number as text, "0" for none
    bool useDefault = false;
    int fixedColour = 0;
    bool customised = false;
};
BackgroundChoice fnBackgroundChoiceOf(int code);

// The animation speed: slider position 1 (slow) to 5 (fast) and milliseconds per flight step.
int fnSpeedOfPosition(int position);
// The position of a stored speed; a speed the slider has no position for takes the nearest.
int fnPositionOfSpeed(int milliseconds);

struct OptionsValues {
    // General
    bool toolbarLarge = false, toolbarFlat = true;
    bool showTime = true, showScore = true, showToolTips = true, vertScrollBar = true,
         pilesSize = false;
    bool rightClickFoundations = true, rightClickTableaus = true;
    bool doubleClickFoundations = true, doubleClickTableaus = false;
    int cursor = 11;
    bool confirmQuit = false, confirmQuitGame = true, confirmHiScores = true, tipsStartUp = false;
    int undo = 0; // 0 unlimited, 1 one level, 2 off

    // Cards and deck backs: the face set (3 digits) and the size letter; the chosen back's
    // number, 0 while a folder or nothing is chosen.
    std::string cardType = "001B";
    bool randomCards = false, randomDecks = false;
    int backCode = 0;

    // Background: the chosen node's code (none chosen: the loaded values stay), the customised
    // picture's path when that node is one, the custom colour and the fade.
    std::optional<int> backgroundCode;
    std::string customPath;
    int customColour = 0;
    bool fade = true, randomBackgrounds = false;
    // As loaded: what the table shows when the dialog opens.
    BackgroundChoice loadedBackground;
    std::string loadedCustomPath;

    // Animations
    int speed = 10; // milliseconds per flight step
    bool automaticFaceUp = true, redealAnimation = true, dealAnimation = true,
         winningAnimation = true, shadowed = true, irregularPiles = false, animated = true;

    // Sounds
    bool soundsDisabled = false;
    std::array<bool, kSoundItemCount> soundOn{};
};

OptionsValues fnLoadOptions(SharedState& st);
// OK: every value goes into the settings record; the settings file gets only the keys whose
// values differ from those the dialog showed when it opened (opened), so that what another
// running copy wrote meanwhile to the other keys stays.
void fnSaveOptions(SharedState& st, const OptionsValues& v, const OptionsValues& opened);
// Puts the appearance (face set and size, deck back, background, fade, irregular piles) into the
// settings record only; the custom colour counts only while "(Custom color)" is chosen.
void fnSetAppearanceRecords(SharedState& st, const OptionsValues& v);
// The path of the customised picture to show, "" when the choice is not one.
std::string fnChosenCustomPath(const OptionsValues& v);

// The record fields the appearance changes, kept when the dialog opens so Cancel can put them back.
struct AppearanceSnapshot {
    std::array<std::string, 10> fields;
};
AppearanceSnapshot fnTakeAppearanceSnapshot(const SharedState& st);
void fnRestoreAppearanceSnapshot(SharedState& st, const AppearanceSnapshot& s);

} // namespace kst
