#include "app/custom_games.h"

#include <algorithm>
#include <cerrno>
#include <optional>

#include "app/favourite_games.h"
#include "app/preference_keys.h"
#include "app/program_paths.h"
#include "app/settings_file.h"
#include "app/text_lines.h"
#include "app/text_utils.h"
#include "app/write_failures.h"
#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "platform/outside_text.h"

namespace kst {
namespace {

// A record as the readers see it. A last record cut short simply lacks the lines it lost.
struct Record {
    size_t firstLine = 0;
    int id = 0;
    std::string name; // columns 5-54 as stored
    std::optional<int32_t> baseId;
    std::string rules; // the second line, "" when the file ends before it
};

std::string filePath(const SharedState& st) {
    return fnCustomGamesPath(st);
}

std::optional<std::vector<std::string>> readFile(const SharedState& st) {
    return fnReadTextLines(filePath(st));
}

// Reads the file for a change made under the lock of its folder, which the caller holds from
// before this reading until its write: another copy's change comes wholly before or after it.
// A missing file has no lines. False, after telling the player, when the file is there and
// cannot be read: writing it then would lose what it holds.
bool readForChange(SharedState& st, std::vector<std::string>& lines, bool& existed) {
    auto read = readFile(st);
    existed = read.has_value();
    lines = read.value_or(std::vector<std::string>{});
    if (existed || errno == ENOENT) return true;
    fnReportFileFailure(st, "Cannot open file " + fnOutsideText(filePath(st)), filePath(st), errno);
    return false;
}

// The lock of the file's folder for a change; false, after telling the player, when another copy
// kept it.
bool lockedForChange(SharedState& st, const FolderLock& lock) {
    if (lock.held()) return true;
    fnReportWriteFailure(st, filePath(st), lock.error());
    return false;
}

bool saveFile(SharedState& st, const std::vector<std::string>& lines) {
    if (fnWriteFileAtomic(filePath(st), fnJoinLines(lines))) return true;
    fnReportWriteFailure(st, filePath(st));
    return false;
}

int currentGameId(const SharedState& st) {
    auto id = fnStrToInt(fnGetPrefField(st.prefs, pref::Game, pref::GameW));
    return id ? *id : -1;
}

int firstFreeId(const std::vector<Record>& all) {
    std::vector<bool> used(size_t(kLastCustomGameId - kFirstCustomGameId + 1), false);
    for (const auto& r : all)
        if (r.id >= kFirstCustomGameId && r.id <= kLastCustomGameId)
            used[size_t(r.id - kFirstCustomGameId)] = true;
    for (size_t i = 0; i < used.size(); ++i)
        if (!used[i]) return kFirstCustomGameId + int(i);
    return kNoFreeCustomGameId;
}

// The next start must not begin with a game that is gone, nor a new customised game that takes
// the freed id inherit the old one's name: the settings name no game from now on.
void forgetPreferredGame(SharedState& st, int id, bool current) {
    IniFile ini = fnSettingsFile(st);
    if (!current && ini.readInteger(kSectionPreference, "Game", -1) != id) return;
    ini.writeStrings({{kSectionPreference, "Game", "-1"}, {kSectionPreference, "Game_Name", ""}});
}

std::vector<Record> records(const std::vector<std::string>& lines) {
    std::vector<Record> out;
    for (size_t first = 1; first < lines.size(); first += kCustomRecordLines) {
        const std::string& line = lines[first];
        Record r;
        r.firstLine = first;
        auto id = fnStrToInt(fnMidStr(line, 1, 4));
        r.id = id ? *id : 0;
        r.name = fnMidStr(line, 5, 50);
        r.baseId = fnStrToInt(fnMidStr(line, 55, 4));
        if (first + 1 < lines.size()) r.rules = lines[first + 1];
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<Record> readRecords(const SharedState& st) {
    auto lines = readFile(st);
    return lines ? records(*lines) : std::vector<Record>{};
}

} // namespace

bool fnIsCustomGameId(int id) {
    return id >= kFirstCustomGameId && id <= kLastCustomGameId;
}

bool fnReadCustomGames(SharedState& st, std::vector<CustomGameEntry>& out) {
    out.clear();
    auto lines = readFile(st);
    if (!lines) return false;
    for (const auto& r : records(*lines))
        // Offered under its id, such a record would start another game, or none at all.
        if (fnIsCustomGameId(r.id))
            out.push_back(
                {fnPadRight(r.name, 50), r.id, r.baseId.value_or(-1), fnMidStr(r.rules, 1, 7)});
    // The name leads and has a fixed width, so this is the order of the whole record text.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        int byName = fnCompareTextNoCase(a.name, b.name);
        if (byName != 0) return byName < 0;
        if (a.id != b.id) return a.id < b.id;
        return fnCompareTextNoCase(a.rules, b.rules) < 0;
    });
    return true;
}

int fnNextCustomGameId(SharedState& st) {
    return firstFreeId(readRecords(st));
}

bool fnReadCustomGame(SharedState& st, int id, int& baseId, std::string& rulesLine) {
    const CustomGameRecord record = fnFindCustomGame(st, id);
    baseId = record.baseId.value_or(-1);
    if (record.found) rulesLine = record.rules;
    return true;
}

int fnCustomGameIdByName(SharedState& st, std::string_view name) {
    const std::string wanted = fnTrimRight(name);
    int found = -1;
    for (const auto& r : readRecords(st))
        if (fnIsCustomGameId(r.id) && fnSameTextNoCase(fnTrimRight(r.name), wanted)) found = r.id;
    return found;
}

std::string fnCustomGameName(SharedState& st, int id) {
    for (const auto& r : readRecords(st))
        if (r.id == id) return fnTrimRight(r.name);
    return {};
}

std::string fnCustomGamesPath(const SharedState& st) {
    return fnProgramPath(st, kCustomGamesFileName);
}

CustomGameRecord fnFindCustomGame(SharedState& st, int id) {
    CustomGameRecord found;
    auto lines = readFile(st);
    if (!lines) return found;
    for (const auto& r : records(*lines)) {
        if (r.id != id) continue;
        found.found = true;
        found.line = int(r.firstLine) + 1;
        found.name = fnTrimRight(r.name);
        found.baseText = fnMidStr((*lines)[r.firstLine], 55, 4);
        found.baseId = r.baseId;
        found.rules = r.rules;
        break;
    }
    return found;
}

std::string fnCustomGameRecordKey(const CustomGameRecord& record) {
    if (!record.found) return {};
    // Neither the name nor the base holds a line break.
    return record.name + "\n" + record.baseText + "\n" + record.rules;
}

int fnAddCustomGame(SharedState& st, std::string_view name, int cards, int passes, int fill) {
    if (cards < 1 || cards > 104 || passes < -1 || passes > 999 || fill < 0 || fill > 3) return -1;
    const PlayersAction choice(st);
    // The id is chosen on the file as it is under the lock, and taken by the write before another
    // copy can choose it too.
    const FolderLock lock(filePath(st));
    std::vector<std::string> lines;
    bool existed = false;
    if (!lockedForChange(st, lock) || !readForChange(st, lines, existed)) return -1;
    if (lines.empty()) lines.push_back("[R-0301]");
    const std::vector<Record> all = records(lines);

    const int current = currentGameId(st);
    int base = current;
    if (current >= kFirstCustomGameId) {
        auto it =
            std::find_if(all.begin(), all.end(), [&](const Record& r) { return r.id == current; });
        if (it != all.end()) base = it->baseId.value_or(-1);
    }
    const int id = firstFreeId(all);
    if (id > kLastCustomGameId) {
        st.ui->showInfo("No new customized game can be created: every number from 8000 to 9999 "
                        "is taken. Delete a customized game first.");
        return -1;
    }
    // A record starts every 30 lines; a last record cut short is filled up first.
    lines.resize(1 + all.size() * kCustomRecordLines);
    size_t first = lines.size();
    lines.resize(first + kCustomRecordLines);
    lines[first] = fnIntToZeroPadStr(id, 4) + fnPadRight(name, 50) + fnIntToZeroPadStr(base, 4);
    lines[first + 1] =
        fnIntToZeroPadStr(cards, 3) + fnIntToZeroPadStr(passes, 3) + fnIntToZeroPadStr(fill, 1);
    return saveFile(st, lines) ? id : -1;
}

bool fnDeleteCustomGame(SharedState& st, int id, int mode, std::string_view name,
                        CustomGameDeletion& services) {
    const bool current = id == currentGameId(st);
    const std::string shown = fnOutsideText(name);
    const std::string question =
        current && mode == 1
            ? "You are now playing " + shown +
                  ".\rAre you sure you want to delete this game?\rNote: the statistics for this "
                  "game will also be deleted."
            : "Are you sure you want to delete this customized game\r" + shown +
                  "?\rNote: the statistics for this game will also be deleted.";
    if (st.ui->ask(question, kProgramName, Buttons::YesNo, BoxIcon::Warning) != Answer::Yes)
        return false;
    const PlayersAction choice(st);
    // The running game ends as any abandoned game; what that records of it goes below with the
    // rest of its statistics and log, as the question said, so that no later customised game
    // given the freed id inherits it.
    if (current) services.selectNoGame();
    // The forgotten game and the favourite it leaves reach the settings file in one write.
    const IniFile::Batch once = fnSettingsFile(st).batch();
    forgetPreferredGame(st, id, current);

    services.showBusy(true);
    {
        // Read and written under the lock, so that no other copy's change comes in between.
        const FolderLock lock(filePath(st));
        std::vector<std::string> lines;
        bool existed = false;
        if (lockedForChange(st, lock) && readForChange(st, lines, existed) && existed) {
            for (const auto& r : records(lines)) {
                if (r.id != id) continue;
                size_t end = std::min(lines.size(), r.firstLine + kCustomRecordLines);
                lines.erase(lines.begin() + long(r.firstLine), lines.begin() + long(end));
                break;
            }
            saveFile(st, lines);
        }
    }
    fnRemoveFavouriteGame(st, name);
    services.clearStatistics(id);
    services.clearHiScores(id, "01");
    fnClearPrefCounters(st.prefs);
    services.refreshGameLists();
    services.showBusy(false);
    return true;
}

} // namespace kst
