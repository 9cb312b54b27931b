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

} // namespace kst
