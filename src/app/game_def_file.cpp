#include "app/game_def_file.h"

#include <algorithm>
#include <map>
#include <optional>

#include "app/custom_games.h"
#include "app/encodings.h"
#include "app/game_catalogue.h"
#include "app/game_def_check.h"
#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/program_paths.h"
#include "app/text_lines.h"
#include "app/text_utils.h"
#include "app/write_failures.h"
#include "platform/file_stamp.h"
#include "platform/file_system.h"
#include "platform/outside_text.h"

namespace kst {

// One reading of the file, checked. The rule section is kept as numbers, one row per field and
// one cell per game, rather than as the text it was read from (which is a few times larger);
// the line numbers stay, so every complaint can name the line of the file.
struct GamesFileCache {
    std::string path;
    // Nothing when the file could not be found; renewed whenever the file is found the same.
    mutable std::optional<FileStamp> stamp;
    size_t hash = 0;                              // of the bytes read
    std::string error;                            // "" when the file is sound
    std::vector<std::string> catalogue, selected; // those sections' lines, as read
    std::vector<int> offered;                     // the ids of the catalogue's offered games
    std::vector<size_t> ruleLines;                // the file line of each rule row
    std::vector<int> reach;                       // how many cells each rule row's line holds
    size_t columns = 0;                           // the most cells of any rule row
    std::vector<int32_t> cells;                   // row * columns + game id
    std::vector<bool> numbers;                    // which cells hold a number
    // What a cell that the line reaches but holds no number says, for complaints.
    std::map<std::pair<size_t, int>, std::string> notNumbers;

    // The cell of a game on a rule row; nothing when it holds no number.
    std::optional<int32_t> cell(size_t row, int gameId) const {
        if (row >= ruleLines.size() || gameId < 0 || size_t(gameId) >= columns) return {};
        const size_t at = row * columns + size_t(gameId);
        return numbers[at] ? std::optional<int32_t>(cells[at]) : std::nullopt;
    }
    // Why a cell holds no number.
    std::string describeCell(size_t row, int gameId) const {
        if (gameId < 0 || gameId >= reach[row])
            return "the line ends before the value of game " + std::to_string(gameId);
        auto it = notNumbers.find({row, gameId});
        return "the value of game " + std::to_string(gameId) + " is not a number (\"" +
               (it == notNumbers.end() ? std::string() : it->second) + "\")";
    }
};

namespace {

constexpr std::string_view kCatalogueHeader = "[Sect1]";
constexpr std::string_view kRulesHeader = "[Sect2]";
constexpr std::string_view kSelectedHeader = "[SectS]";

template <typename Line>
std::vector<size_t> sectionLineIndexes(const std::vector<Line>& all, std::string_view header,
                                       bool* found = nullptr) {
    std::vector<size_t> out;
    if (found) *found = false;
    for (size_t i = 0; i < all.size(); ++i) {
        if (std::string_view(all[i]).substr(0, header.size()) != header) continue;
        if (found) *found = true;
        for (size_t j = i + 1; j < all.size() && (all[j].empty() || all[j][0] != '['); ++j)
            out.push_back(j);
    }
    return out;
}

std::string damage(const std::string& path, size_t lineIndex, const std::string& what) {
    return "The game-definition file " + fnOutsideText(path) + " is damaged at line " +
           std::to_string(lineIndex + 1) + ": " + what + ".";
}

// The cell of game g on a rule line: columns 11g + 17 to 11g + 26, substituted, trailing blanks
// removed. Nothing when the line does not reach the cell or the cell holds no number. Start-up
// checks every cell of the file, so this builds no strings.
std::optional<int32_t> ruleCell(std::string_view line, int gameId) {
    constexpr size_t kCellWidth = 10;
    if (gameId < 0) return std::nullopt;
    const size_t start = 11 * size_t(gameId) + 16;
    if (start >= line.size()) return std::nullopt;
    char cell[kCellWidth];
    size_t length = std::min(kCellWidth, line.size() - start);
    for (size_t i = 0; i < length; ++i)
        cell[i] = fnSubstituteChar(line[start + i]);
    while (length > 0 && cell[length - 1] == ' ')
        --length;
    return fnStrToInt(std::string_view(cell, length));
}

// The cells of every game on the rule rows, read once.
void readRuleCells(GamesFileCache& file, const std::vector<std::string_view>& lines,
                   const std::vector<size_t>& rules) {
    file.ruleLines = rules;
    for (size_t index : rules) {
        const size_t size = lines[index].size();
        file.reach.push_back(size > 16 ? int((size - 16 + 10) / 11) : 0);
        file.columns = std::max(file.columns, size_t(file.reach.back()));
    }
    file.cells.assign(rules.size() * file.columns, 0);
    file.numbers.assign(rules.size() * file.columns, false);
    for (size_t row = 0; row < rules.size(); ++row) {
        const std::string_view line = lines[rules[row]];
        for (int id = 0; id < file.reach[row]; ++id) {
            const size_t at = row * file.columns + size_t(id);
            if (auto value = ruleCell(line, id)) {
                file.cells[at] = *value;
                file.numbers[at] = true;
            } else {
                file.notNumbers[{row, id}] =
                    fnTrimRight(fnTextSubstitute(fnMidStr(line, 11 * id + 17, 10)));
            }
        }
    }
}

// Where the three sections' lines stand in the file.
struct Sections {
    std::vector<size_t> catalogue, rules, selected;
};

std::string checkFile(GamesFileCache& file, const std::vector<std::string_view>& lines,
                      const Sections& sections) {
    bool found[3] = {};
    sectionLineIndexes(lines, kCatalogueHeader, &found[0]);
    sectionLineIndexes(lines, kRulesHeader, &found[1]);
    sectionLineIndexes(lines, kSelectedHeader, &found[2]);
    const std::string_view headers[3] = {kCatalogueHeader, kRulesHeader, kSelectedHeader};
    for (int s = 0; s < 3; ++s)
        if (!found[s])
            return "The game-definition file " + fnOutsideText(file.path) + " has no section \"" +
                   std::string(headers[s]) + "\".";

    std::vector<int>& offered = file.offered;
    for (size_t index : sections.catalogue) {
        std::string line = fnTextSubstitute(lines[index]);
        if (line.size() < 11) return damage(file.path, index, "the catalogue line is too short");
        if (fnCatalogueLineCategory(line) < 0)
            return damage(file.path, index, "the category is not a number");
        std::string id = fnMidStr(line, 5, 3);
        if (id.size() != 3 || !fnIsAllDigits(id))
            return damage(file.path, index, "the game id is not a 3-digit number");
        if (line[7] != '9') offered.push_back(fnCatalogueLineId(line));
    }

    for (size_t row = 0; row < sections.rules.size(); ++row) {
        const size_t index = sections.rules[row];
        const std::string_view line = lines[index];
        if (row >= size_t(kGamesFileFields))
            return damage(file.path, index,
                          "a line past the last field " + std::to_string(kGamesFileFields));
        auto field = fnStrToInt(fnTrimRight(fnMidStr(line, 1, 4)));
        if (!field) return damage(file.path, index, "the field number is not a number");
        if (*field != int(row) + 1)
            return damage(file.path, index,
                          "field " + std::to_string(*field) + " stands where field " +
                              std::to_string(row + 1) + " belongs (fields run 1 to " +
                              std::to_string(kGamesFileFields) + ")");
        for (int id : offered)
            if (!file.cell(row, id)) return damage(file.path, index, file.describeCell(row, id));
    }
    if (sections.rules.size() < size_t(kGamesFileFields)) {
        size_t at = sections.rules.empty() ? 0 : sections.rules.back() + 1;
        return damage(file.path, at,
                      "the rule section ends after field " + std::to_string(sections.rules.size()) +
                          " of " + std::to_string(kGamesFileFields));
    }

    for (size_t index : sections.selected)
        if (!fnStrToInt(fnTrimRight(fnTextSubstitute(lines[index]))))
            return damage(file.path, index, "the selected game is not a number");
    return {};
}

// The current reading of the file, made again only when the file on disk has changed. A stamp
// too young to vouch for the file (file_stamp.h) is checked by the hash of its bytes.
const GamesFileCache& gamesFile(SharedState& st) {
    const std::string path = fnGamesFilePath(st);
    // Taken before the reading: a change made meanwhile gives the next look a stamp of its own.
    const auto stamp = fnFileStamp(path);
    const auto& cached = st.gamesFile;
    const bool samePath = cached && cached->path == path && stamp && cached->stamp;
    if (samePath && fnStampStillHolds(*cached->stamp, *stamp)) return *cached;

    auto bytes = stamp ? fnReadWholeFile(path) : std::nullopt;
    const int readError = bytes ? 0 : errno;
    const size_t hash = bytes ? std::hash<std::string>{}(*bytes) : 0;
    if (samePath && bytes && hash == cached->hash) {
        cached->stamp = stamp;
        return *cached;
    }
    auto file = std::make_shared<GamesFileCache>();
    file->path = path;
    file->stamp = stamp;
    file->hash = hash;
    if (!bytes) {
        file->error = "Cannot read the game-definition file " + fnOutsideText(path) + ".";
        // Appended on its own (GCC 12 warns falsely on "\r" + string).
        if (stamp) file->error.append("\r").append(fnReadFailureCause(readError, path));
    } else {
        const std::vector<std::string_view> lines = fnLineViews(*bytes);
        const Sections sections{sectionLineIndexes(lines, kCatalogueHeader),
                                sectionLineIndexes(lines, kRulesHeader),
                                sectionLineIndexes(lines, kSelectedHeader)};
        for (size_t index : sections.catalogue)
            file->catalogue.emplace_back(lines[index]);
        for (size_t index : sections.selected)
            file->selected.emplace_back(lines[index]);
        readRuleCells(*file, lines, sections.rules);
        file->error = checkFile(*file, lines, sections);
    }
    st.gamesFile = file;
    return *file;
}

// A customised game that cannot be played for what its record says: the file, the record and why.
std::string customFault(const SharedState& st, int id, const CustomGameRecord& record,
                        const std::string& why) {
    return "The customized game " + std::to_string(id) + " \"" + fnOutsideText(record.name) +
           "\" (" + fnOutsideText(fnCustomGamesPath(st)) + ", line " + std::to_string(record.line) +
           ") cannot be played: " + why + ".";
}

// Applies the rules line of a customised game: characters 1-3 cards per stock click, 4-6 passes,
// 7 the empty-tableau rule.
void applyCustomRules(std::array<int16_t, kGameDefWords>& def, std::string_view rules) {
    if (auto cards = fnStrToInt(fnMidStr(rules, 1, 3))) {
        def[gd::CardsPerClick] = int16_t(*cards);
        if (auto passes = fnStrToInt(fnMidStr(rules, 4, 3))) def[gd::Passes] = int16_t(*passes);
    }
    int16_t base;
    switch (rules.size() >= 7 ? rules[6] : ' ') {
    case '1':
        base = 91;
        break;
    case '2':
        base = -1;
        break;
    case '3':
        base = 0;
        break;
    default:
        return;
    }
    int piles = std::clamp<int>(def[gd::TableauCount], 0, 28);
    for (int i = 0; i < piles; ++i)
        def[size_t(gd::TableauBase + i)] = base;
}

} // namespace

void fnExtractSectionLines(std::vector<std::string>& out, const std::vector<std::string>& all,
                           std::string_view header) {
    out.clear();
    for (size_t index : sectionLineIndexes(all, header))
        out.push_back(all[index]);
}

std::string fnGamesFilePath(const SharedState& st) {
    return fnProgramPath(st, kGamesFileName);
}

std::string fnCheckGamesFile(SharedState& st) {
    return gamesFile(st).error;
}

std::string fnLoadGameCatalogue(SharedState& st) {
    st.GameCatalogue.clear();
    const auto& file = gamesFile(st);
    if (!file.error.empty()) return file.error;
    for (const std::string& read : file.catalogue) {
        std::string line = fnTextSubstitute(read);
        if (line[7] != '9') st.GameCatalogue.push_back(std::move(line));
    }
    return {};
}

std::string fnReadGameDefinition(SharedState& st, int id, GameDefinition& read) {
    GameDefWords& def = read.words;
    def.fill(0);
    read.customRecord.clear();
    int gameId = id;
    CustomGameRecord custom;
    // A customised game's own record is at fault before the catalogue game it comes from.
    if (id >= kFirstCustomGameId) {
        custom = fnFindCustomGame(st, id);
        if (!custom.found)
            return "The customized game " + std::to_string(id) + " has no record in " +
                   fnOutsideText(fnCustomGamesPath(st)) + ".";
        if (!custom.baseId)
            return customFault(st, id, custom,
                               "the number of the game it comes from (\"" +
                                   fnOutsideText(custom.baseText) + "\") is not a number");
        gameId = *custom.baseId;
    }
    const auto& file = gamesFile(st);
    if (!file.error.empty()) return file.error;
    if (id >= kFirstCustomGameId &&
        std::find(file.offered.begin(), file.offered.end(), gameId) == file.offered.end())
        return customFault(st, id, custom,
                           "it comes from the game " + std::to_string(gameId) +
                               ", which is not a game of the catalogue");
    if (gameId < 0) return "There is no game " + std::to_string(gameId) + ".";

    // A sound file numbers its rule rows 1, 2, ... as the words they set.
    for (size_t row = 0; row < file.ruleLines.size(); ++row) {
        const int field = int(row) + 1;
        auto value = file.cell(row, gameId);
        if (!value) return damage(file.path, file.ruleLines[row], file.describeCell(row, gameId));
        if (field < kGameDefWords)
            def[size_t(field)] = static_cast<int16_t>(*value); // low 16 bits: 65535 is -1
    }
    if (id >= kFirstCustomGameId) {
        applyCustomRules(def, custom.rules);
        read.customRecord = fnCustomGameRecordKey(custom);
    }
    std::string contradiction = fnGameDefContradiction(def);
    // A column no game owns holds nothing but zeros.
    if (def[gd::CardCount] != 52 && def[gd::CardCount] != 104)
        contradiction =
            "it has " + std::to_string(def[gd::CardCount]) + " cards, and only 52 or 104 are dealt";
    if (!contradiction.empty())
        return "The game " + std::to_string(gameId) + " of " + fnOutsideText(file.path) +
               " cannot be played: " + contradiction + ".";
    return {};
}

void fnInstallGameDef(SharedState& st, const GameDefinition& def) {
    st.GameDef = def.words;
    st.CustomGameInPlay = def.customRecord;
    fnSaveRestorePileRules(st, false);
}

bool fnCheckGameLoads(SharedState& st, int id) {
    GameDefinition def;
    const std::string why = fnReadGameDefinition(st, id, def);
    if (why.empty()) return true;
    st.ui->showInfo(why);
    return false;
}

bool fnLoadGameDef(SharedState& st) {
    auto id = fnStrToInt(fnGetPrefField(st.prefs, pref::Game, pref::GameW));
    if (!id || *id < 0) return false;
    GameDefinition def;
    if (const std::string why = fnReadGameDefinition(st, *id, def); !why.empty()) {
        st.ui->showInfo(why);
        return false;
    }
    fnInstallGameDef(st, def);
    return true;
}

std::array<int, 9> fnReadGamesSect2(SharedState& st, int gameId, const std::vector<int>& rows) {
    std::array<int, 9> out;
    out.fill(kNoSect2Value);
    const auto& file = gamesFile(st);
    for (size_t i = 0; i < rows.size() && i < out.size(); ++i) {
        int row = rows[i];
        if (row < 1) continue;
        if (auto value = file.cell(size_t(row - 1), gameId)) out[i] = *value;
    }
    return out;
}

std::vector<int> fnReadSelectedGames(SharedState& st) {
    std::vector<int> ids;
    const auto& file = gamesFile(st);
    for (const std::string& line : file.selected)
        if (auto id = fnStrToInt(fnTrimRight(fnTextSubstitute(line)))) ids.push_back(*id);
    return ids;
}

void fnSaveRestorePileRules(SharedState& st, bool restore) {
    constexpr int tableauWords = 28, foundationWords = 16;
    for (int i = 0; i < tableauWords + foundationWords; ++i) {
        int word = i < tableauWords ? gd::TableauBase + i : gd::FoundationBase + i - tableauWords;
        if (restore)
            st.GameDef[size_t(word)] = st.GameDefBackup[size_t(i)];
        else
            st.GameDefBackup[size_t(i)] = st.GameDef[size_t(word)];
    }
}

int fnMaxTableauLength(const SharedState& st) {
    int piles = std::clamp<int>(st.GameDef[gd::TableauCount], 0, int(st.TableauPiles.size()));
    size_t longest = 0;
    for (int i = 0; i < piles; ++i)
        longest = std::max(longest, st.TableauPiles[size_t(i)].size() / 3);
    return int(longest);
}

} // namespace kst
