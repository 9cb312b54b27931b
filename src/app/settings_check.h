// The settings that name something of the installation (a card size, a face set, a deck back, a
// background picture, the table pointer) checked against what the program folder and the
// card-image library hold, right after the start-up load. A setting that names nothing usable
// takes its default in the settings record and is written back to the settings file corrected, so
// that one bad value can never stop a start. Nothing is shown: the player could not act on it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kst {

struct SharedState;
struct PreferenceLoad;

// What the card-image library holds, by name.
struct InstalledAssets {
    std::function<bool(std::string_view name)> hasLibraryBitmap;
    std::function<bool(std::string_view name)> hasPointer;
};

// A picture file of the "Images" folder ("DB011", "B257", without ".bmp"), found without regard
// to case as the loaders find it.
bool fnImagesFileExists(const SharedState& st, const std::string& name);

// Checks the loaded settings and corrects what names nothing; load.cursor follows the pointer.
void fnCheckNamedSettings(SharedState& st, const InstalledAssets& assets, PreferenceLoad& load);

// The start's load of the settings (fnLoadPreferences) and their check, with every correction and
// the run count in one write of the settings file.
PreferenceLoad fnLoadAndCheckPreferences(SharedState& st, int64_t colorCount,
                                         const InstalledAssets& assets);

} // namespace kst
