#include "app/settings_check.h"

#include <algorithm>

#include "app/asset_names.h"
#include "app/preference_keys.h"
#include "app/program_paths.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/file_names.h"
#include "platform/file_system.h"
#include "platform/folder_lock.h"

namespace kst {

namespace {

constexpr int kDefaultDeckBack = 11;
constexpr int kDefaultCursor = 11;
// Background numbers 1 and 2 are modes, not pictures: 1 the custom colour, 2 the player's own
// picture, which the record reaches only through its own switch (a 2 left here names nothing).
constexpr int kCustomColourMode = 1, kFirstBackgroundPicture = 3;

std::string field(const SharedState& st, int position, int width) {
    return fnGetPrefField(st.prefs, position, width);
}

// The record takes the default and the file is told so.
void fallBack(SharedState& st, IniFile& ini, const char* key, int position, int width,
              const std::string& fieldText, const std::string& keyText) {
    fnSetPrefField(st.prefs, position, width, fieldText);
    ini.writeString(kSectionPreference, key, keyText);
}

char sizeLetter(const SharedState& st) {
    const std::string size = field(st, pref::CardSize, pref::CardSizeW);
    return size.size() == 1 ? size[0] : ' ';
}

bool faceSetInLibrary(const InstalledAssets& assets, char size, const std::string& set) {
    return std::all_of(kSuitLetters.begin(), kSuitLetters.end(), [&](char suit) {
        return assets.hasLibraryBitmap(fnSuitSheetName(size, set, suit));
    });
}

// The deck back the key names for the big cards (the field holds 6 for the other sizes).
int storedDeckBack(const IniFile& ini) {
    const std::string text = ini.readString(kSectionPreference, "Back_Card", "");
    if (text.empty()) return kDefaultDeckBack;
    const auto number = fnStrToInt(text);
    if (!number || *number < 0 || *number > 999) return -1;
    return *number == 0 ? 1 : *number; // the load's fix-up: 0 is the first back
}

bool usableBackground(const SharedState& st, const std::string& text) {
    const auto number = fnStrToInt(text);
    if (!number || *number < 0) return false;
    if (*number <= kCustomColourMode) return true;
    const int picture = *number % 1000;
    return picture >= kFirstBackgroundPicture && fnImagesFileExists(st, fnBackgroundName(picture));
}

std::string_view pointerName(int id) {
    for (const PointerName& p : kPointerNames)
        if (p.id == id) return p.name;
    return {};
}

bool usablePointer(const InstalledAssets& assets, const std::string& text) {
    const auto id = fnStrToInt(text);
    if (!id || pointerName(*id).empty() || pointerName(*id + 10).empty()) return false;
    return assets.hasPointer(pointerName(*id)) && assets.hasPointer(pointerName(*id + 10));
}

void checkCardSize(SharedState& st, IniFile& ini) {
    if (fnCardSizeOfLetter(sizeLetter(st))) return;
    fallBack(st, ini, "Card_Size", pref::CardSize, pref::CardSizeW, "B", "B");
}

void checkFaceSet(SharedState& st, IniFile& ini, const InstalledAssets& assets, bool lowColour) {
    const std::string set = field(st, pref::Card, pref::CardW);
    if (fnIsAllDigits(set) && set.size() == 3 && faceSetInLibrary(assets, sizeLetter(st), set))
        return;
    const int def = lowColour ? 3 : 1;
    fallBack(st, ini, "Card", pref::Card, pref::CardW, fnIntToZeroPadStr(def, 3),
             std::to_string(def));
}

// The key is checked for every size, as it comes back into use with the big cards.
void checkDeckBack(SharedState& st, IniFile& ini) {
    int back = storedDeckBack(ini);
    if (back < 0 || !fnImagesFileExists(st, fnDeckBackName('B', back))) {
        back = kDefaultDeckBack;
        ini.writeString(kSectionPreference, "Back_Card", std::to_string(back));
    }
    if (sizeLetter(st) == 'B')
        fnSetPrefField(st.prefs, pref::BackCard, pref::BackCardW, fnIntToZeroPadStr(back, 3));
}

void checkBackground(SharedState& st, IniFile& ini) {
    if (usableBackground(st, field(st, pref::BackgroundBmp, pref::BackgroundBmpW))) return;
    fallBack(st, ini, "Background_bmp", pref::BackgroundBmp, pref::BackgroundBmpW, "0", "0");
}

void checkPointer(SharedState& st, IniFile& ini, const InstalledAssets& assets) {
    if (usablePointer(assets, field(st, pref::Cursor, pref::CursorW))) return;
    const std::string def = std::to_string(kDefaultCursor);
    fallBack(st, ini, "Cursor", pref::Cursor, pref::CursorW, def, def);
}

// Two numbers with a small set of meanings.
void checkNumbers(SharedState& st, IniFile& ini) {
    const std::string undo = field(st, pref::UndoEnabled, pref::UndoEnabledW);
    if (undo != "0" && undo != "1" && undo != "2")
        fallBack(st, ini, "Undo_Enabled", pref::UndoEnabled, pref::UndoEnabledW, "0", "0");
    const auto speed = fnStrToInt(field(st, pref::SpeedMoveCard, pref::SpeedMoveCardW));
    if (!speed || *speed < 0)
        fallBack(st, ini, "Speed_Move_Card", pref::SpeedMoveCard, pref::SpeedMoveCardW, "10", "10");
}

} // namespace

bool fnImagesFileExists(const SharedState& st, const std::string& name) {
    return fnFileExists(fnFileNameAnyCase(fnProgramPath(st, "Images\\" + name + ".bmp")));
}

void fnCheckNamedSettings(SharedState& st, const InstalledAssets& assets, PreferenceLoad& load) {
    IniFile ini = fnSettingsFile(st);
    const IniFile::Batch once = ini.batch();
    checkCardSize(st, ini);
    checkFaceSet(st, ini, assets, load.colourAdvice);
    checkDeckBack(st, ini);
    checkBackground(st, ini);
    checkPointer(st, ini, assets);
    checkNumbers(st, ini);
    load.cursor = fnStrToInt(field(st, pref::Cursor, pref::CursorW)).value_or(kDefaultCursor);
}

PreferenceLoad fnLoadAndCheckPreferences(SharedState& st, int64_t colorCount,
                                         const InstalledAssets& assets) {
    IniFile ini = fnSettingsFile(st);
    // The run count is worked out from the value read: the lock is held until it is written.
    const FolderLock counting(ini.path());
    const IniFile::Batch once = ini.batch();
    PreferenceLoad load = fnLoadPreferences(st, colorCount);
    fnCheckNamedSettings(st, assets, load);
    return load;
}

} // namespace kst
