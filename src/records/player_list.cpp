#include "records/player_list.h"

#include <algorithm>

#include "app/settings_file.h"
#include "app/text_utils.h"

namespace kst {

namespace {

using Names = std::vector<std::string>;

Names::iterator findName(Names& names, const std::string& name) {
    const std::string wanted = fnTrimRight(name);
    return std::find_if(names.begin(), names.end(),
                        [&](const std::string& entry) { return fnTrimRight(entry) == wanted; });
}

void add(Names& names, const std::string& name) {
    if (findName(names, name) == names.end() && names.size() < size_t(kPlayerSlots))
        names.push_back(name);
}

void change(Names& names, const PlayerListChange& c) {
    switch (c.kind) {
    case PlayerListChange::Kind::Add:
        add(names, c.name);
        break;
    case PlayerListChange::Kind::Delete:
        std::erase_if(names,
                      [&](const std::string& e) { return fnTrimRight(e) == fnTrimRight(c.name); });
        break;
    case PlayerListChange::Kind::Rename: {
        const auto old = findName(names, c.name);
        if (old == names.end()) {
            add(names, c.newName);
        } else if (const auto taken = findName(names, c.newName);
                   taken != names.end() && taken != old) {
            names.erase(old);
        } else {
            *old = c.newName;
        }
        break;
    }
    }
}

// The keys of section "Users" that differ from the list with the changes made.
std::vector<ProfileKeyChange> usersEdit(const ProfileSectionValues& users,
                                        const std::vector<PlayerListChange>& changes) {
    Names names;
    for (int n = 1; n <= kPlayerSlots; ++n)
        if (const std::string* name = profileSectionValue(users, fnPlayerKey(n));
            name && !name->empty())
            names.push_back(*name);
    for (const PlayerListChange& c : changes)
        change(names, c);
    std::stable_sort(names.begin(), names.end(),
                     [](const auto& a, const auto& b) { return fnCompareTextNoCase(a, b) < 0; });
    std::vector<ProfileKeyChange> keys;
    for (int n = 1; n <= kPlayerSlots; ++n) {
        const std::string value = size_t(n) <= names.size() ? names[size_t(n - 1)] : "";
        const std::string* stored = profileSectionValue(users, fnPlayerKey(n));
        if (!stored || *stored != value) keys.push_back({fnPlayerKey(n), value});
    }
    return keys;
}

// The current player keeps up with a new name of the player.
std::vector<ProfileKeyChange> currentEdit(const ProfileSectionValues& preference,
                                          const std::vector<PlayerListChange>& changes) {
    const std::string* stored = profileSectionValue(preference, "UserDefault");
    if (!stored) return {};
    std::string current = *stored;
    for (const PlayerListChange& c : changes)
        if (c.kind == PlayerListChange::Kind::Rename && fnTrimRight(current) == fnTrimRight(c.name))
            current = c.newName;
    if (current == *stored) return {};
    return {{"UserDefault", current}};
}

} // namespace

std::string fnPlayerKey(int n) {
    return "User" + fnIntToZeroPadStr(n, 3);
}

bool fnSavePlayerChanges(SharedState& st, const std::vector<PlayerListChange>& changes,
                         const std::optional<std::string>& chosen) {
    IniFile ini = fnSettingsFile(st);
    IniFile::Batch once = ini.batch();
    if (!changes.empty()) {
        ini.editSection(kSectionUsers, [changes](const ProfileSectionValues& users) {
            return usersEdit(users, changes);
        });
        ini.editSection(kSectionPreference, [changes](const ProfileSectionValues& preference) {
            return currentEdit(preference, changes);
        });
    }
    if (chosen) ini.writeString(kSectionPreference, "UserDefault", *chosen);
    return once.commit();
}

} // namespace kst
