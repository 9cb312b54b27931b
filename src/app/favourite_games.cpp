#include "app/favourite_games.h"

#include <algorithm>

#include "app/settings_file.h"
#include "app/text_utils.h"
#include "app/write_failures.h"

namespace kst {

std::string fnFavouriteKey(int n) {
    return "Game" + fnIntToZeroPadStr(n, 3);
}

namespace {

// The index of a favourite's key ("Game" + 3 digits), or kFavouriteKeys for any other key.
int keyIndex(std::string_view key) {
    if (key.size() != 7 || !profileNamesEqual(key.substr(0, 4), "Game")) return kFavouriteKeys;
    int index = 0;
    for (char c : key.substr(4)) {
        if (c < '0' || c > '9') return kFavouriteKeys;
        index = index * 10 + (c - '0');
    }
    return index;
}

// The value of every favourite's key, by index; nullptr for a key that is not there.
std::vector<const std::string*> byIndex(const ProfileSectionValues& values) {
    std::vector<const std::string*> stored(kFavouriteKeys, nullptr);
    for (const auto& [key, value] : values)
        if (const int n = keyIndex(key); n < kFavouriteKeys && !stored[size_t(n)])
            stored[size_t(n)] = &value;
    return stored;
}

// The names from "Game000" on, up to the first key that is missing or empty.
std::vector<std::string> namesOf(const ProfileSectionValues& values) {
    std::vector<std::string> names;
    for (const std::string* name : byIndex(values)) {
        if (!name || name->empty()) break;
        names.push_back(*name);
    }
    return names;
}

// The keys that make the section hold the names from "Game000" on, without gaps.
std::vector<ProfileKeyChange> keysFor(const ProfileSectionValues& values,
                                      const std::vector<std::string>& names) {
    std::vector<ProfileKeyChange> keys;
    const std::vector<const std::string*> stored = byIndex(values);
    const size_t count = std::min(names.size(), size_t(kFavouriteKeys));
    for (size_t n = 0; n < count; ++n)
        if (!stored[n] || *stored[n] != names[n])
            keys.push_back({fnFavouriteKey(int(n)), names[n]});
    return keys;
}

} // namespace

std::vector<std::string> fnReadFavouriteGames(SharedState& st) {
    return namesOf(fnSettingsFile(st).readSectionValues(kSectionFavouriteGames));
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

bool fnChangeFavouriteGames(SharedState& st, const std::vector<std::string>& added,
                            const std::vector<std::string>& removed) {
    const PlayersAction choice(st);
    const auto edit = [added, removed](const ProfileSectionValues& values) {
        std::vector<std::string> names = namesOf(values);
        std::erase_if(names, [&](const std::string& name) {
            return std::find(removed.begin(), removed.end(), name) != removed.end();
        });
        for (const std::string& name : added)
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        std::stable_sort(names.begin(), names.end(), [](const auto& a, const auto& b) {
            return fnCompareTextNoCase(a, b) < 0;
        });
        // Every other key goes: the section holds the names alone, without gaps.
        std::vector<ProfileKeyChange> keys = keysFor(values, names);
        for (const auto& [key, value] : values)
            if (keyIndex(key) >= int(names.size())) keys.push_back({key, std::nullopt});
        return keys;
    };
    return fnSettingsFile(st).editSection(kSectionFavouriteGames, edit);
}

void fnRemoveFavouriteGame(SharedState& st, std::string_view name) {
    const PlayersAction choice(st);
    // The later names move up one place, in one write of the file, on the list as it is then.
    const auto edit = [wanted = fnTrimRight(fnTrimLeft(name))](const ProfileSectionValues& values) {
        std::vector<std::string> names = namesOf(values);
        const auto gone = std::find_if(names.begin(), names.end(), [&](const std::string& value) {
            return fnTrimRight(fnTrimLeft(value)) == wanted;
        });
        if (gone == names.end()) return std::vector<ProfileKeyChange>{};
        const size_t last = names.size() - 1;
        names.erase(gone);
        std::vector<ProfileKeyChange> keys = keysFor(values, names);
        keys.push_back({fnFavouriteKey(int(last)), std::nullopt});
        return keys;
    };
    fnSettingsFile(st).editSection(kSectionFavouriteGames, edit);
}

} // namespace kst
