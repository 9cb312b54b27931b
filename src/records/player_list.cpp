#include "records/player_list.h"

#include <algorithm>

#include "app/player_changes.h"
#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "app/write_failures.h"
#include "platform/folder_lock.h"
#include "platform/outside_text.h"
#include "records/game_statistics.h"
#include "records/record_transaction.h"

namespace kst {

namespace {

using Names = std::vector<std::string>;

bool sameName(std::string_view a, std::string_view b) {
    return fnTrimRight(a) == fnTrimRight(b);
}

Names::iterator findName(Names& names, const std::string& name) {
    return std::find_if(names.begin(), names.end(),
                        [&](const std::string& entry) { return sameName(entry, name); });
}

// The non-empty names of section "Users" in key order.
Names listed(const ProfileSectionValues& users) {
    Names names;
    for (int n = 1; n <= kPlayerSlots; ++n)
        if (const std::string* name = profileSectionValue(users, fnPlayerKey(n));
            name && !name->empty())
            names.push_back(*name);
    return names;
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
        std::erase_if(names, [&](const std::string& e) { return sameName(e, c.name); });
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
    Names names = listed(users);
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

using Changes = std::vector<PlayerListChange>;

// What of the player's changes stands on the list as the file holds it.
struct Standing {
    Changes made;                                           // the changes to write
    std::vector<std::pair<std::string, std::string>> noted; // renames and deletions made
    std::vector<std::string> refused;                       // why a change does not stand
    std::string ownCurrent;                                 // this copy's player, renames followed
    bool chosenListed = false;                              // the chosen player can be current
};

Standing whatStands(Names names, const Changes& changes, std::string fileCurrent,
                    std::string ownCurrent, const std::optional<std::string>& chosen) {
    Standing out;
    for (const PlayerListChange& c : changes) {
        const bool found = findName(names, c.name) != names.end();
        switch (c.kind) {
        case PlayerListChange::Kind::Add:
            if (found) break;
            if (names.size() >= size_t(kPlayerSlots)) {
                out.refused.push_back("There is room for " + std::to_string(kPlayerSlots) +
                                      " players: " + fnOutsideText(c.name) +
                                      " was not added. Delete a player before adding another.");
                break;
            }
            change(names, c);
            out.made.push_back(c);
            break;
        case PlayerListChange::Kind::Delete:
            // Another copy may be playing as the player the file names, or start with it.
            if (sameName(c.name, fileCurrent) || sameName(c.name, ownCurrent)) {
                out.refused.push_back("It is impossible to delete the player " +
                                      fnOutsideText(c.name) +
                                      ": it is the current player of another running copy of "
                                      "the program, or of its next start.");
                break;
            }
            if (!found) break;
            change(names, c);
            out.made.push_back(c);
            out.noted.emplace_back(c.name, "");
            break;
        case PlayerListChange::Kind::Rename:
            change(names, c);
            out.made.push_back(c);
            if (!found) break;
            out.noted.emplace_back(c.name, c.newName);
            if (sameName(fileCurrent, c.name)) fileCurrent = c.newName;
            if (sameName(ownCurrent, c.name)) ownCurrent = c.newName;
            break;
        }
    }
    out.ownCurrent = ownCurrent;
    if (chosen) {
        out.chosenListed = findName(names, *chosen) != names.end();
        if (!out.chosenListed) out.refused.push_back(fnPlayerNotListedText(*chosen));
    }
    return out;
}

} // namespace

PlayerListSaved fnSavePlayerChanges(SharedState& st, const std::vector<PlayerListChange>& changes,
                                    const std::optional<std::string>& chosen) {
    PlayerListSaved saved;
    const PlayersAction choice(st);
    IniFile ini = fnSettingsFile(st);
    // What stands is decided on the list and the current player as the file holds them, and
    // written before another copy can change them. The settings' lock comes before the records'
    // one, in this order everywhere (a deleted customised game clears its statistics inside a
    // settings batch), so that two copies never wait on each other's second lock.
    const FolderLock lock(ini.path());
    if (!lock.held()) {
        fnReportWriteFailure(st, ini.path(), lock.error());
        return saved;
    }
    // The players' records change with the list, in one turn of the record lock: a copy that
    // records a game finds its player as it was, or renamed, never the list ahead of the records.
    RecordTransaction records(st);
    if (!records) return saved;
    fnFollowCurrentPlayer(st);
    const Standing standing =
        whatStands(listed(ini.readSectionValues(kSectionUsers)), changes,
                   ini.readString(kSectionPreference, "UserDefault", ""),
                   fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW), chosen);
    {
        IniFile::Batch once = ini.batch();
        if (!standing.made.empty()) {
            ini.editSection(kSectionUsers,
                            [made = standing.made](const ProfileSectionValues& users) {
                                return usersEdit(users, made);
                            });
            ini.editSection(kSectionPreference,
                            [made = standing.made](const ProfileSectionValues& preference) {
                                return currentEdit(preference, made);
                            });
        }
        if (!standing.noted.empty())
            ini.editSection(kSectionPlayerChanges,
                            [noted = standing.noted](const ProfileSectionValues& section) {
                                return fnAddPlayerChanges(section, noted);
                            });
        if (standing.chosenListed) ini.writeString(kSectionPreference, "UserDefault", *chosen);
        saved.written = once.commit();
    }
    if (saved.written) {
        for (const auto& [from, to] : standing.noted)
            if (to.empty())
                fnClearStatistics(st, "-1", from, false, true);
            else
                fnRenamePlayerInStats(st, from, to);
        fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, standing.ownCurrent);
        // This copy's own renames and deletions are taken into account already.
        fnPlayerChangesSeen(st);
        records.commit();
    }
    // A listed player chosen is current for this run even when the file could not keep it, as
    // any choice is.
    if (standing.chosenListed)
        fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, *chosen);
    saved.chosenTaken = standing.chosenListed;
    saved.refused = standing.refused;
    for (const std::string& refusal : saved.refused)
        st.ui->showInfo(refusal);
    return saved;
}

} // namespace kst
