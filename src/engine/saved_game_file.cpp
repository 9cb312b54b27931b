#include "engine/saved_game_file.h"

#include <algorithm>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "app/text_lines.h"
#include "app/text_utils.h"
#include "engine/cards.h"
#include "engine/move_log.h"
#include "engine/piles.h"

namespace kst {

namespace {

constexpr std::array<int, 4> kStepLines = {kStockPiles, kFoundationPiles, kTableauPiles,
                                           kReservePiles};
constexpr int kLogSection = 4;
// Pile line of foundation 1 within the 55 lines of a position.
constexpr int kSelectionLine = kStockPiles;
constexpr int kBaseWords = 16;
// The largest pass count the play state holds.
constexpr int kMaxPassNumber = 32767;

std::string field(const SharedState& st, int position, int width) {
    return fnGetPrefField(st.prefs, position, width);
}

// A number right-aligned with leading zeros (its sign first); a text that is no number stays
// text, padded with blanks or cut.
std::string numberField(std::string_view text, int width) {
    if (auto value = fnStrToInt(text)) return fnIntToZeroPadStr(*value, width);
    return fnPadRight(text, width);
}

std::string headerLine(const SharedState& st, int64_t seconds) {
    using namespace pref;
    std::string mode = field(st, ScoringMode, ScoringModeW);
    // The scoring mode is always set at start-up; a blank field saves the one mode there is.
    if (!fnStrToInt(mode)) mode = "01";
    std::string line = std::string("[S-") + kSavedGameVersion + "]";
    line += numberField(field(st, Game, GameW), 4);
    line += numberField(field(st, BackgroundBmp, BackgroundBmpW), 30);
    line += numberField(field(st, BackgroundCol, BackgroundColW), 15);
    line += fnPadRight(field(st, BackgroundDef, BackgroundDefW), 4);
    line += fnPadRight(field(st, CardSize, CardSizeW), 1);
    line += fnPadRight(field(st, Card, CardW), 9);
    line += numberField(field(st, BackCard, BackCardW), 4);
    line += fnIntToZeroPadStr(std::clamp<int64_t>(seconds, 0, kMaxSavedSeconds), 6);
    line += numberField(mode, 2);
    line += numberField(field(st, Score, ScoreW), 6);
    line += fnIntToZeroPadStr(st.PlayState[ps::PassNumber], 6);
    return line;
}

std::string infoLine(const SharedState& st) {
    std::string line = fnPadRight(field(st, pref::UserDefault, pref::UserDefaultW), 50);
    line += fnPadRight(field(st, pref::DealNumber, pref::DealNumberW), 15);
    line += " ";
    for (int i = 0; i < kBaseWords; ++i)
        line += fnIntToZeroPadStr(st.GameDef[size_t(gd::FoundationBase + i)], 2);
    return line;
}

// ---- reading ----

std::string lineName(size_t index) {
    return "line " + std::to_string(index + 1);
}

bool allBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// A whole number of exactly the field's characters (leading zeros, a leading minus sign).
bool numberAt(std::string_view line, int position, int width, int64_t low, int64_t high,
              int64_t& out) {
    std::string text = fnMidStr(line, position, width);
    if (text.size() != size_t(width) || text.find(' ') != std::string::npos) return false;
    auto value = fnStrToInt(text);
    if (!value || *value < low || *value > high) return false;
    out = *value;
    return true;
}

// Checks one saved pile line and counts its cards into `seen` (index = card code).
std::string checkPileLine(std::string_view line, int cards, std::vector<int>& seen) {
    if (line.size() % 4 != 0) return "a pile line is cut short";
    for (size_t p = 0; p < line.size(); p += 4) {
        std::string_view group = line.substr(p, 4);
        if (group == "0000") continue;
        if (!fnIsAllDigits(group)) return "a pile line holds a character that is no card code";
        int code = fnCardAt(group, 0);
        if (code < 1 || code > cards)
            return "card code " + std::string(group.substr(0, 3)) + " does not belong to this game";
        if (group[3] != '0' && group[3] != '1')
            return "card " + std::string(group.substr(0, 3)) + " has a face flag other than 0 or 1";
        ++seen[size_t(code)];
    }
    return {};
}

// Checks a position of 55 lines: every card of the game lies exactly once on the table. The
// selection of a pairing game (foundation 1) lists cards that lie elsewhere too.
std::string checkPosition(const std::vector<const std::string*>& lines, const SavedGameRules& rules,
                          bool selectionMayHoldCards) {
    std::vector<int> seen(size_t(rules.cards) + 1, 0);
    std::vector<int> selected(size_t(rules.cards) + 1, 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        bool selection = rules.pairing && i == size_t(kSelectionLine);
        if (selection && !selectionMayHoldCards && !lines[i]->empty())
            return "an undo step holds a selection";
        std::string error = checkPileLine(*lines[i], rules.cards, selection ? selected : seen);
        if (!error.empty()) return error;
    }
    for (int code = 1; code <= rules.cards; ++code) {
        if (seen[size_t(code)] == 0) return "card " + fnCardText(code) + " is missing";
        if (seen[size_t(code)] > 1) return "card " + fnCardText(code) + " lies twice";
        if (selected[size_t(code)] > 1) return "card " + fnCardText(code) + " is selected twice";
    }
    return {};
}

// Entries of the form ("001" | "002" | "003" | "004")* ",", the count in `entries`.
bool logWellFormed(std::string_view log, size_t& entries) {
    entries = 0;
    size_t start = 0;
    while (start < log.size()) {
        size_t comma = log.find(',', start);
        if (comma == std::string_view::npos) return false;
        std::string_view entry = log.substr(start, comma - start);
        if (entry.size() % 3 != 0) return false;
        for (size_t p = 0; p < entry.size(); p += 3) {
            std::string_view code = entry.substr(p, 3);
            if (code != logev::TableauMove && code != logev::CountedDeal &&
                code != logev::SpecialRedeal && code != logev::PlainRedeal)
                return false;
        }
        ++entries;
        start = comma + 1;
    }
    return true;
}

std::string parseHeader(const std::string& line, const SavedGameRulesLookup& lookup, SavedGame& out,
                        SavedGameRules& rules) {
    if (line.size() < 8 || line.compare(0, 3, "[S-") != 0 || line[7] != ']')
        return "it is not a saved game (line 1 does not begin with \"[S-\")";
    std::string version = line.substr(3, 4);
    if (version == "0300" || version == "0301")
        return "it was saved in the old format " + version + ", which this program does not open";
    if (version != kSavedGameVersion) return "its format " + version + " is unknown";
    if (line.size() != size_t(kSavedHeaderLength))
        return "line 1 (the header) has the wrong length";
    int64_t id = 0, seconds = 0, mode = 0, score = 0, passes = 0;
    if (!numberAt(line, 9, 4, 0, 9999, id)) return "the game number is not a number";
    rules = lookup(int(id));
    if (!rules.known && !rules.fault.empty())
        return "its game " + fnIntToZeroPadStr(id, 4) + " cannot be read";
    if (!rules.known) return "game " + fnIntToZeroPadStr(id, 4) + " is not a game of this program";
    if (rules.cards < 1 || rules.cards > kMaxCards)
        return "game " + fnIntToZeroPadStr(id, 4) + " has no cards";
    if (!numberAt(line, 76, 6, 0, kMaxSavedSeconds, seconds))
        return "the playing time is not a number";
    if (!numberAt(line, 82, 2, 1, 99, mode)) return "the scoring mode is not a number";
    if (!numberAt(line, 84, 6, -99999, 999999, score)) return "the score is not a number";
    if (!numberAt(line, 90, 6, 1, kMaxPassNumber, passes))
        return "the pass count is not a number from 1 to " + std::to_string(kMaxPassNumber);
    out.gameId = int(id);
    out.seconds = seconds;
    out.scoringMode = line.substr(81, 2);
    out.score = int(score);
    out.passNumber = int(passes);
    return {};
}

std::string parseInfo(const std::string& line, SavedGame& out) {
    if (line.size() != size_t(kSavedInfoLength)) return "line 2 has the wrong length";
    if (!allBlank(fnMidStr(line, 31, 20))) return "the player name is longer than 30 characters";
    out.player = fnTrimRight(fnMidStr(line, 1, 30));
    out.dealNumber = fnMidStr(line, 51, 13);
    if (!fnIsAllDigits(out.dealNumber) || !allBlank(fnMidStr(line, 64, 3)))
        return "the deal number is not 13 digits";
    for (int i = 0; i < kBaseWords; ++i) {
        int64_t base = 0;
        if (!numberAt(line, 67 + 2 * i, 2, -9, 99, base))
            return "the base of foundation " + std::to_string(i + 1) + " is not a number";
        out.foundationBases[size_t(i)] = int(base);
    }
    return {};
}

// The undo sections, from the first line after the position on.
std::string parseUndo(const std::vector<std::string>& lines, size_t first, SavedGame& out) {
    std::array<std::vector<std::string>, 5> sections;
    std::array<bool, 5> found{};
    int current = -1;
    for (size_t i = first; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        int header = -1;
        for (int s = 0; s < 5; ++s)
            if (line == kUndoSectionNames[s]) header = s;
        if (header >= 0) {
            if (found[size_t(header)])
                return lineName(i) + " repeats the section " + kUndoSectionNames[header];
            found[size_t(header)] = true;
            current = header;
            continue;
        }
        if (current < 0) return lineName(i) + " stands outside the undo sections";
        sections[size_t(current)].push_back(line);
    }
    for (int s = 0; s < 5; ++s)
        if (!found[size_t(s)])
            return std::string("the section ") + kUndoSectionNames[s] + " is missing";
    if (sections[kLogSection].size() > 1) return "the undo log is longer than one line";
    out.undoLog = sections[kLogSection].empty() ? std::string() : sections[kLogSection][0];
    size_t steps = sections[0].size() / size_t(kStepLines[0]);
    for (int g = 0; g < 4; ++g) {
        size_t n = sections[size_t(g)].size();
        if (n % size_t(kStepLines[size_t(g)]) != 0 || n / size_t(kStepLines[size_t(g)]) != steps)
            return std::string("the section ") + kUndoSectionNames[g] + " is torn";
        out.undo[size_t(g)] = std::move(sections[size_t(g)]);
    }
    size_t entries = 0;
    if (!logWellFormed(out.undoLog, entries)) return "the undo log is damaged";
    if (entries != steps) return "the undo log does not match the undo steps";
    return {};
}

std::string checkSteps(const SavedGame& game, const SavedGameRules& rules) {
    size_t steps = game.undo[0].size() / size_t(kStepLines[0]);
    std::vector<const std::string*> position;
    for (size_t step = 0; step < steps; ++step) {
        position.clear();
        for (int g = 0; g < 4; ++g) {
            size_t lines = size_t(kStepLines[size_t(g)]);
            for (size_t i = 0; i < lines; ++i)
                position.push_back(&game.undo[size_t(g)][step * lines + i]);
        }
        std::string error = checkPosition(position, rules, false);
        if (!error.empty()) return "undo step " + std::to_string(step + 1) + ": " + error;
    }
    return {};
}

} // namespace

void fnWriteUndoSections(const SharedState& st, std::vector<std::string>& out) {
    out.clear();
    for (int g = 0; g < 4; ++g) {
        out.emplace_back(kUndoSectionNames[g]);
        const auto& stack = st.UndoStacks[size_t(g)];
        out.insert(out.end(), stack.begin(), stack.end());
    }
    out.emplace_back(kUndoSectionNames[kLogSection]);
    out.push_back(st.UndoLog);
}

std::vector<std::string> fnSavedGameLines(const SharedState& st, int64_t seconds) {
    std::vector<std::string> lines = {headerLine(st, seconds), infoLine(st)};
    lines.resize(size_t(kSavedFirstPileLine - 1));
    std::vector<std::string> piles;
    fnPilesToStrings(st, piles);
    lines.insert(lines.end(), piles.begin(), piles.end());
    std::vector<std::string> undo;
    fnWriteUndoSections(st, undo);
    lines.insert(lines.end(), undo.begin(), undo.end());
    return lines;
}

std::string fnParseSavedGame(std::string_view bytes, const SavedGameRulesLookup& lookup,
                             SavedGame& out) {
    out = SavedGame{};
    std::vector<std::string> lines = fnSplitLines(bytes);
    if (lines.empty()) return "the file is empty";
    SavedGameRules rules;
    if (std::string error = parseHeader(lines[0], lookup, out, rules); !error.empty()) return error;
    const size_t firstPile = size_t(kSavedFirstPileLine - 1);
    if (lines.size() < firstPile + size_t(kSavedPileLines))
        return "the file ends before the position is complete";
    if (std::string error = parseInfo(lines[1], out); !error.empty()) return error;
    for (size_t i = 2; i < firstPile; ++i)
        if (!lines[i].empty()) return lineName(i) + " should be empty";

    out.piles.assign(lines.begin() + std::ptrdiff_t(firstPile),
                     lines.begin() + std::ptrdiff_t(firstPile + kSavedPileLines));
    std::vector<const std::string*> position;
    for (const auto& line : out.piles)
        position.push_back(&line);
    if (std::string error = checkPosition(position, rules, true); !error.empty())
        return "the position: " + error;
    if (std::string error = parseUndo(lines, firstPile + kSavedPileLines, out); !error.empty())
        return error;
    return checkSteps(out, rules);
}

} // namespace kst
