#include "app/custom_games.h"

#include <algorithm>
#include <optional>

#include "app/program_paths.h"
#include "app/text_lines.h"
#include "app/text_utils.h"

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

std::optional<std::vector<std::string>> readFile(const SharedState& st) {
    return fnReadTextLines(fnProgramPath(st, kCustomGamesFileName));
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

bool fnReadCustomGames(SharedState& st, std::vector<CustomGameEntry>& out) {
    out.clear();
    auto lines = readFile(st);
    if (!lines) return false;
    for (const auto& r : records(*lines))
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
    std::vector<Record> all = readRecords(st);
    std::vector<bool> used(size_t(kLastCustomGameId - kFirstCustomGameId + 1), false);
    for (const auto& r : all)
        if (r.id >= kFirstCustomGameId && r.id <= kLastCustomGameId)
            used[size_t(r.id - kFirstCustomGameId)] = true;
    for (size_t i = 0; i < used.size(); ++i)
        if (!used[i]) return kFirstCustomGameId + int(i);
    return kNoFreeCustomGameId;
}

bool fnReadCustomGame(SharedState& st, int id, int& baseId, std::string& rulesLine) {
    baseId = -1;
    for (const auto& r : readRecords(st)) {
        if (r.id != id) continue;
        baseId = r.baseId.value_or(-1);
        rulesLine = r.rules;
        break;
    }
    return true;
}

int fnCustomGameIdByName(SharedState& st, std::string_view name) {
    const std::string wanted = fnTrimRight(name);
    int found = -1;
    for (const auto& r : readRecords(st))
        if (fnSameTextNoCase(fnTrimRight(r.name), wanted)) found = r.id;
    return found;
}

std::string fnCustomGameName(SharedState& st, int id) {
    for (const auto& r : readRecords(st))
        if (r.id == id) return fnTrimRight(r.name);
    return {};
}

} // namespace kst
