#include "app/favourite_games.h"

#include <algorithm>

#include "app/settings_file.h"
#include "app/text_utils.h"
#include "app/write_failures.h"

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
    const PlayersAction choice(st);
    IniFile ini = fnSettingsFile(st);
    // The list is replaced in one write of the file: a stop midway keeps the old one whole.
    IniFile::Batch once = ini.batch();
    ini.eraseSection(kSectionFavouriteGames);
    const size_t count = std::min(names.size(), size_t(kFavouriteKeys));
    for (size_t n = 0; n < count; ++n)
        if (!ini.writeString(kSectionFavouriteGames, fnFavouriteKey(int(n)), names[n]))
            return false;
    return once.commit();
}

void fnRemoveFavouriteGame(SharedState& st, std::string_view name) {
    const std::vector<std::string> names = fnReadFavouriteGames(st);
    const std::string wanted = fnTrimRight(fnTrimLeft(name));
    const auto gone = std::find_if(names.begin(), names.end(), [&](const std::string& value) {
        return fnTrimRight(fnTrimLeft(value)) == wanted;
    });
    if (gone == names.end()) return;
    // The later names move up one place, in one write of the file.
    const PlayersAction choice(st);
    IniFile ini = fnSettingsFile(st);
    const IniFile::Batch once = ini.batch();
    for (int n = int(gone - names.begin()); n < int(names.size()); ++n) {
        if (n > gone - names.begin())
            ini.writeString(kSectionFavouriteGames, fnFavouriteKey(n - 1), names[size_t(n)]);
        ini.deleteKey(kSectionFavouriteGames, fnFavouriteKey(n));
    }
}

} // namespace kst
