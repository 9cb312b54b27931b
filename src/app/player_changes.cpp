/*
 * Keeps running copies of the program agreed on who the current player is, through numbered
 * From/To pairs in the settings file that record renames and deletions. fnAddPlayerChanges works
 * out the key changes for new entries, and fnPlayerChanges turns the section back into an ordered
 * list. fnFollowCurrentPlayer applies the entries above st.PlayerChangesSeen to this copy's
 * player, while fnPlayerChangesSeen marks them as seen without applying them.
 */
#include "app/player_changes.h"

#include <algorithm>
#include <map>
#include <optional>

#include "app/game_selection.h"
#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/outside_text.h"

namespace kst {

namespace {

constexpr std::string_view kFrom = "From", kTo = "To";

// The number of a key that is the prefix followed by digits; nothing otherwise.
std::optional<int> numberOf(std::string_view key, std::string_view prefix) {
    // The bare prefix is refused as well: "From" has no number, while "from12" gives 12.
    if (key.size() <= prefix.size() || !fnSameTextNoCase(key.substr(0, prefix.size()), prefix))
        return std::nullopt;
    const std::string_view digits = key.substr(prefix.size());
    if (!fnIsAllDigits(digits)) return std::nullopt;
    return fnStrToInt(digits);
}

std::string keyOf(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

} // namespace

std::vector<PlayerChange> fnPlayerChanges(const ProfileSectionValues& section) {
    // The map pairs the two keys of a number in whatever order they appear and sorts by value, so
    // 2 comes before 10. Callers rely on this: back() is the newest change.
    std::map<int, PlayerChange> byNumber;
    for (const auto& [key, value] : section) {
        if (const auto n = numberOf(key, kFrom)) {
            byNumber[*n].number = *n;
            byNumber[*n].from = value;
        } else if (const auto m = numberOf(key, kTo)) {
            byNumber[*m].number = *m;
            byNumber[*m].to = value;
        }
    }
    std::vector<PlayerChange> out;
    // A To without its From is dropped. A From without a To is kept with an empty name, which
    // means the player was deleted.
    for (auto& [number, change] : byNumber)
        if (!change.from.empty()) out.push_back(std::move(change));
    return out;
}

std::vector<ProfileKeyChange>
fnAddPlayerChanges(const ProfileSectionValues& section,
                   const std::vector<std::pair<std::string, std::string>>& added) {
    const std::vector<PlayerChange> kept = fnPlayerChanges(section);
    // Continues after the highest number, so 4 and 7 are followed by 8. Numbers must rise, because
    // readers skip those they have already seen.
    int next = kept.empty() ? 1 : kept.back().number + 1;
    std::vector<ProfileKeyChange> keys;
    const size_t total = kept.size() + added.size();
    // Drops the oldest entries beyond the limit. With a limit of 3, three kept and two added, the
    // first two go. The second condition stops at the kept ones, so every added change is
    // recorded.
    for (size_t i = 0; i + kKeptPlayerChanges < total && i < kept.size(); ++i) {
        keys.push_back({keyOf(kFrom, kept[i].number), std::nullopt});
        keys.push_back({keyOf(kTo, kept[i].number), std::nullopt});
    }
    for (const auto& [from, to] : added) {
        keys.push_back({keyOf(kFrom, next), from});
        keys.push_back({keyOf(kTo, next), to});
        ++next;
    }
    return keys;
}

bool fnIsListedPlayer(SharedState& st, std::string_view name) {
    return fnIndexOfTrimmed(fnReadPlayers(st), name) >= 0;
}

// Follows a chain of renames: with 4 seen, change 5 from A to B and change 6 from B to C turn A
// into C. When it returns false, neither the record nor PlayerChangesSeen has changed, so the next
// call meets the same deletion and fails again.
bool fnFollowCurrentPlayer(SharedState& st) {
    const std::string before = fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW);
    std::string player = before;
    bool deleted = false;
    int newest = st.PlayerChangesSeen;
    for (const PlayerChange& change :
         fnPlayerChanges(fnSettingsFile(st).readSectionValues(kSectionPlayerChanges))) {
        if (change.number <= st.PlayerChangesSeen) continue;
        newest = change.number;
        // Compared without trailing blanks, since the name from the record may be padded to its
        // field.
        if (deleted || fnTrimRight(change.from) != fnTrimRight(player)) continue;
        if (change.to.empty())
            deleted = true;
        else
            player = change.to;
    }
    // A player that is gone stays gone, even when another player takes its name later, until
    // this copy's player chooses one (fnPlayerChangesSeen).
    if (deleted || !fnIsListedPlayer(st, player)) return false;
    st.PlayerChangesSeen = newest;
    if (player != before && fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, player))
        st.view->refreshCaption();
    return true;
}

std::string fnPlayerNotListedText(std::string_view name) {
    return "The player " + fnOutsideText(name) +
           " is no longer among the players: another running copy of the program renamed or "
           "deleted it.";
}

// The record still holds the old name here, because fnFollowCurrentPlayer leaves it alone when the
// player is gone.
std::string fnGonePlayerNotRecordedText(const SharedState& st) {
    return "This game was not recorded: its player " +
           fnOutsideText(fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW)) +
           " is no longer among the players.";
}

void fnPlayerChangesSeen(SharedState& st) {
    const std::vector<PlayerChange> changes =
        fnPlayerChanges(fnSettingsFile(st).readSectionValues(kSectionPlayerChanges));
    // The maximum keeps the mark from moving back; an empty section leaves it as it is.
    if (!changes.empty())
        st.PlayerChangesSeen = std::max(st.PlayerChangesSeen, changes.back().number);
}

} // namespace kst
