#include "app/favourite_games.h"

#include "app/settings_file.h"
#include "app/text_utils.h"

namespace kst {

std::string fnFavouriteKey(int n) {
    return "Game" + fnIntToZeroPadStr(n, 3);
}

std::vector<std::string> fnReadFavouriteGames(SharedState& st) {
    const IniFile ini = fnSettingsFile(st);
    std::vector<std::string> names;
    for (int n = 0; n < kFavouriteKeys; ++n) {
        std::string name = ini.readString(kSectionFavouriteGames, fnFavouriteKey(n), "");
        if (name.empty()) break;
        names.push_back(std::move(name));
    }
    return names;
}

bool fnWriteFavouriteGames(SharedState& st, const std::vector<std::string>& names) {
    IniFile ini = fnSettingsFile(st);
    if (!ini.eraseSection(kSectionFavouriteGames)) return false;
    const size_t count = std::min(names.size(), size_t(kFavouriteKeys));
    for (size_t n = 0; n < count; ++n)
        if (!ini.writeString(kSectionFavouriteGames, fnFavouriteKey(int(n)), names[n]))
            return false;
    return true;
}

void fnRemoveFavouriteGame(SharedState& st, std::string_view name) {
    IniFile ini = fnSettingsFile(st);
    const std::string wanted = fnTrimRight(fnTrimLeft(name));
    bool found = false;
    for (int n = 0; n < kFavouriteKeys; ++n) {
        const std::string key = fnFavouriteKey(n);
        const std::string value = ini.readString(kSectionFavouriteGames, key, "");
        if (value.empty()) break;
        if (found) {
            // Written under its new key before it leaves the old one: a stop midway loses nothing.
            if (!ini.writeString(kSectionFavouriteGames, fnFavouriteKey(n - 1), value)) return;
        } else if (fnTrimRight(fnTrimLeft(value)) != wanted) {
            continue;
        }
        found = true;
        if (!ini.deleteKey(kSectionFavouriteGames, key)) return;
    }
}

} // namespace kst
