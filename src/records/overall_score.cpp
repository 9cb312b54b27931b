#include "records/overall_score.h"

#include <algorithm>
#include <array>
#include <optional>
#include <random>
#include <span>

#include "app/encodings.h"
#include "app/record_paths.h"
#include "app/text_utils.h"
#include "platform/outside_text.h"
#include "records/record_file.h"
#include "records/record_text.h"

namespace kst {

namespace {

// Plain texts. The totals ("T01", "T02") are 28 digits holding a 12-digit number at the places
// of picking mode 1 or 2; the control ("T03") is 20 digits holding the version and the check
// number over the version and both total texts; a game value ("GS-", "GT-") is 20 digits holding a
// 6-digit number at the places of mode 3 or 4 and the check number over the key and the other
// digits. Every remaining place gets a fresh random digit at each write; the lengths never change,
// so every update overwrites a value in place.
constexpr size_t kTotalLength = 28, kControlLength = 20, kGameLength = 20;
constexpr int kCheckDigits = 10; // a 32-bit check number
constexpr std::string_view kVersion = "0410";
constexpr std::array<int, 4> kVersionPlaces{1, 4, 7, 10};
constexpr std::array<int, kCheckDigits> kControlCheckPlaces{2, 3, 5, 6, 8, 9, 11, 12, 15, 18};
constexpr std::array<int, kCheckDigits> kScoreCheckPlaces{1, 4, 5, 8, 10, 12, 14, 16, 17, 20};
constexpr std::array<int, kCheckDigits> kTimeCheckPlaces{1, 2, 6, 8, 9, 11, 14, 15, 17, 19};
constexpr int kScoreMode = 1, kTimeMode = 2, kGameScoreMode = 3, kGameTimeMode = 4;
constexpr int kLastBuiltInGame = 7999;

std::string gameKey(const char* prefix, int gameId) {
    return prefix + fnIntToZeroPadStr(gameId, 4);
}

std::string randomDigits(size_t n) {
    std::random_device seed;
    std::mt19937 random(seed());
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text(n, '0');
    for (char& c : text)
        c = char('0' + digit(random));
    return text;
}

void putAt(std::string& text, std::span<const int> places, std::string_view digits) {
    for (size_t i = 0; i < places.size(); ++i)
        text[size_t(places[i] - 1)] = digits[i];
}

std::string takeAt(std::string_view text, std::span<const int> places) {
    std::string out;
    for (int place : places)
        out += text[size_t(place - 1)];
    return out;
}

int64_t digitsValue(std::string_view digits) {
    int64_t value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

std::string checkText(uint32_t check) {
    return fnIntToZeroPadStr(int64_t(check), kCheckDigits);
}

std::string scrambled(const std::string& plain) {
    return fnKeyScramble(plain, kScoreScrambleKey);
}

// The plain text of a stored value when it has the length and digits of its kind.
std::optional<std::string> plainText(const std::string& stored, size_t length) {
    std::string plain = fnKeyUnscramble(stored, kScoreScrambleKey);
    if (plain.size() != length || !fnIsAllDigits(plain)) return std::nullopt;
    return plain;
}

// ---- game values ("GS-" and "GT-" + id)

const std::array<int, kCheckDigits>& checkPlaces(int mode) {
    return mode == kGameScoreMode ? kScoreCheckPlaces : kTimeCheckPlaces;
}

// The digits a game value's check number guards, with the key that binds them to their game.
std::string guardedGameText(const std::string& key, std::string_view plain, int mode) {
    std::string guarded = key + "=";
    for (size_t i = 0; i < plain.size(); ++i)
        if (std::find(checkPlaces(mode).begin(), checkPlaces(mode).end(), int(i + 1)) ==
            checkPlaces(mode).end())
            guarded += plain[i];
    return guarded;
}

std::string makeGameValue(const std::string& key, int64_t number, int mode) {
    std::string plain = randomDigits(kGameLength);
    putAt(plain, fnPickPlaces(mode), fnIntToZeroPadStr(number, 6));
    putAt(plain, checkPlaces(mode), checkText(fnTextChecksum(guardedGameText(key, plain, mode))));
    return scrambled(plain);
}

std::optional<int64_t> readGameValue(const std::string& key, const std::string& stored, int mode) {
    auto plain = plainText(stored, kGameLength);
    if (!plain) return std::nullopt;
    int64_t number = digitsValue(fnPickChars(*plain, mode));
    int64_t check = digitsValue(takeAt(*plain, checkPlaces(mode)));
    if (number == 0 && check == 0) return 0;
    if (check != int64_t(fnTextChecksum(guardedGameText(key, *plain, mode)))) return std::nullopt;
    return number;
}

// ---- the totals and their control ("T01", "T02", "T03")

struct Totals {
    int64_t score = 0, time = 0;
};

std::string makeTotal(int64_t number, int mode) {
    std::string plain = randomDigits(kTotalLength);
    putAt(plain, fnPickPlaces(mode), fnIntToZeroPadStr(number, 12));
    return plain;
}

std::string makeControl(const std::string& scorePlain, const std::string& timePlain) {
    std::string plain = randomDigits(kControlLength);
    putAt(plain, kVersionPlaces, kVersion);
    putAt(plain, kControlCheckPlaces,
          checkText(fnTextChecksum(std::string(kVersion) + scorePlain + timePlain)));
    return plain;
}

std::optional<Totals> readTotals(const std::string& storedScore, const std::string& storedTime,
                                 const std::string& storedControl) {
    auto score = plainText(storedScore, kTotalLength);
    auto time = plainText(storedTime, kTotalLength);
    auto control = plainText(storedControl, kControlLength);
    if (!score || !time || !control) return std::nullopt;
    Totals totals{digitsValue(fnPickChars(*score, kScoreMode)),
                  digitsValue(fnPickChars(*time, kTimeMode))};
    int64_t check = digitsValue(takeAt(*control, kControlCheckPlaces));
    if (check == 0 && totals.score == 0 && totals.time == 0) return totals;
    std::string guarded = takeAt(*control, kVersionPlaces) + *score + *time;
    if (check != int64_t(fnTextChecksum(guarded))) return std::nullopt;
    return totals;
}

// The value a missing key reads as: zeros, the control with its version.
std::string zeroText(const std::string& key) {
    if (key == "T01" || key == "T02") return scrambled(std::string(kTotalLength, '0'));
    if (key == "T03") {
        std::string plain(kControlLength, '0');
        putAt(plain, kVersionPlaces, kVersion);
        return scrambled(plain);
    }
    return scrambled(std::string(kGameLength, '0'));
}

std::vector<std::string> storedValues(std::string_view bytes, const std::string& player,
                                      const std::vector<std::string>& keys) {
    std::vector<std::string> defaults, values;
    for (const std::string& key : keys)
        defaults.push_back(zeroText(key));
    rectext::readKeys(bytes, player, keys, defaults, values);
    return values;
}

// Writes the three total texts of a player.
void writeTotals(std::string& bytes, const std::string& player, const Totals& totals) {
    std::string score = makeTotal(totals.score, kScoreMode);
    std::string time = makeTotal(totals.time, kTimeMode);
    std::string control = makeControl(score, time);
    rectext::writeKey(bytes, player, "T01", scrambled(score));
    rectext::writeKey(bytes, player, "T02", scrambled(time));
    rectext::writeKey(bytes, player, "T03", scrambled(control));
}

// Rebuilds a player's section from the game values that pass their checks; the totals are
// their sums. True when anything had to change.
bool mendPlayer(std::string& bytes, const std::string& player) {
    // Game ids in the order their values first appear.
    std::vector<int> games;
    for (const std::string& line : rectext::sectionLines(bytes, player)) {
        if (line.size() < 8 || line[7] != '=' || (line.rfind("GS-", 0) && line.rfind("GT-", 0)))
            continue;
        auto id = fnIsAllDigits(line.substr(3, 4)) ? std::stoi(line.substr(3, 4)) : -1;
        if (id >= 0 && std::find(games.begin(), games.end(), id) == games.end())
            games.push_back(id);
    }
    std::vector<std::string> keys{"T01", "T02", "T03"}, values;
    Totals totals;
    bool changed = false;
    std::vector<std::pair<std::string, std::string>> kept;
    for (int id : games) {
        const std::string scoreKey = gameKey("GS-", id), timeKey = gameKey("GT-", id);
        auto stored = storedValues(bytes, player, {scoreKey, timeKey});
        auto score = readGameValue(scoreKey, stored[0], kGameScoreMode);
        auto time = readGameValue(timeKey, stored[1], kGameTimeMode);
        if (!score || !time || id > kLastBuiltInGame) {
            changed = true; // the pair goes: a best score without its time would rank unfairly
            continue;
        }
        totals.score += *score;
        totals.time += *time;
        kept.emplace_back(scoreKey, stored[0]);
        kept.emplace_back(timeKey, stored[1]);
    }
    auto old = storedValues(bytes, player, {"T01", "T02", "T03"});
    auto oldTotals = readTotals(old[0], old[1], old[2]);
    if (!changed && oldTotals && oldTotals->score == totals.score && oldTotals->time == totals.time)
        return false;
    std::string score = makeTotal(totals.score, kScoreMode);
    std::string time = makeTotal(totals.time, kTimeMode);
    values = {scrambled(score), scrambled(time), scrambled(makeControl(score, time))};
    for (auto& [key, value] : kept) {
        keys.push_back(key);
        values.push_back(value);
    }
    rectext::replaceSection(bytes, player, keys, values);
    return true;
}

void tellMended(SharedState& st, const std::string& file, const std::string& player) {
    st.ui->showInfo("It appears as if the Overall Score Values of player " + fnOutsideText(player) +
                    " are incorrect or corrupted.\r"
                    "The values that failed their check have been reset; the others were kept.\r"
                    "A copy of the damaged file was kept as " +
                    fnOutsideText(file + ".bad"));
}

// Mends the player's section inside an edit of the file; original is the file as read.
bool mendInEdit(SharedState& st, std::string& bytes, const std::string& original,
                const std::string& player, std::vector<std::string>& mended) {
    if (!mendPlayer(bytes, player)) return true;
    if (mended.empty() && !fnKeepDamagedCopy(st, fnProgramPath(st, kStatGloFile), original))
        return false;
    mended.push_back(player);
    return true;
}

void tellAll(SharedState& st, const std::vector<std::string>& mended) {
    for (const std::string& player : mended)
        tellMended(st, fnProgramPath(st, kStatGloFile), player);
}

} // namespace

bool fnUpdateOverallScore(SharedState& st, int gameId, const std::string& player, int64_t seconds,
                          int64_t score) {
    if (gameId < 0 || gameId > kLastBuiltInGame || score < 0) return true;
    const std::string file = fnProgramPath(st, kStatGloFile);
    const std::string scoreKey = gameKey("GS-", gameId), timeKey = gameKey("GT-", gameId);
    std::vector<std::string> mended;
    bool written = fnEditRecordFile(st, file, [&](std::string& bytes, bool) {
        const std::string original = bytes;
        auto read = [&] {
            return storedValues(bytes, player, {"T01", "T02", "T03", scoreKey, timeKey});
        };
        auto stored = read();
        auto totals = readTotals(stored[0], stored[1], stored[2]);
        auto best = readGameValue(scoreKey, stored[3], kGameScoreMode);
        auto bestTime = readGameValue(timeKey, stored[4], kGameTimeMode);
        if (!totals || !best || !bestTime) {
            if (!mendInEdit(st, bytes, original, player, mended)) return false;
            stored = read();
            totals = readTotals(stored[0], stored[1], stored[2]);
            best = readGameValue(scoreKey, stored[3], kGameScoreMode);
            bestTime = readGameValue(timeKey, stored[4], kGameTimeMode);
        }
        if (!totals || !best || !bestTime) return true; // cannot happen after mending
        if (score < 1 || score < *best || (score == *best && seconds >= *bestTime)) return true;
        Totals next{totals->score - *best + score, totals->time - *bestTime + seconds};
        writeTotals(bytes, player, next);
        rectext::writeKey(bytes, player, scoreKey, makeGameValue(scoreKey, score, kGameScoreMode));
        rectext::writeKey(bytes, player, timeKey, makeGameValue(timeKey, seconds, kGameTimeMode));
        return true;
    });
    if (written) tellAll(st, mended);
    return written;
}

bool fnReadOverallScores(SharedState& st, std::vector<std::string>& players,
                         std::vector<std::string>& scores, std::vector<std::string>& times,
                         std::vector<std::string>& publishedLines) {
    players.clear(), scores.clear(), times.clear(), publishedLines.clear();
    const std::string file = fnProgramPath(st, kStatGloFile);
    struct Row {
        std::string player, published;
        Totals totals;
    };
    std::vector<Row> rows;
    std::vector<std::string> mended;
    bool present = false;
    bool read = fnEditRecordFile(
        st, file,
        [&](std::string& bytes, bool existed) {
            present = existed;
            if (!existed) return false;
            const std::string original = bytes;
            std::vector<std::string> seen;
            for (const std::string& player : rectext::sectionNames(bytes)) {
                if (std::find(seen.begin(), seen.end(), player) != seen.end()) continue;
                seen.push_back(player);
                auto stored = storedValues(bytes, player, {"T01", "T02", "T03"});
                auto totals = readTotals(stored[0], stored[1], stored[2]);
                if (!totals) {
                    if (!mendInEdit(st, bytes, original, player, mended)) return false;
                    stored = storedValues(bytes, player, {"T01", "T02", "T03"});
                    totals = readTotals(stored[0], stored[1], stored[2]);
                    if (!totals) continue;
                }
                rows.push_back({player,
                                fnPadRight(stored[0].substr(0, 28), 28) +
                                    fnPadRight(stored[1].substr(0, 28), 28) +
                                    fnPadRight(stored[2].substr(0, 12), 12),
                                *totals});
            }
            return !mended.empty();
        },
        kRecordsNotShownText);
    if (!present) return false;
    if (!read) rows.clear();
    tellAll(st, mended);
    std::vector<Row> ranked;
    for (Row& row : rows) {
        auto before = std::find_if(ranked.begin(), ranked.end(), [&](const Row& other) {
            return other.totals.score < row.totals.score ||
                   (other.totals.score == row.totals.score && other.totals.time > row.totals.time);
        });
        ranked.insert(before, std::move(row));
    }
    for (const Row& row : ranked) {
        players.push_back(row.player);
        scores.push_back(std::to_string(row.totals.score));
        times.push_back(std::to_string(row.totals.time));
        publishedLines.push_back(row.published);
    }
    return true;
}

void fnReadOverallGameBests(SharedState& st, const std::string& player,
                            const std::vector<int>& gameIds, std::vector<int64_t>& scores,
                            std::vector<int64_t>& times) {
    scores.assign(gameIds.size(), 0);
    times.assign(gameIds.size(), 0);
    const std::string file = fnProgramPath(st, kStatGloFile);
    std::vector<std::string> mended;
    bool read = fnEditRecordFile(
        st, file,
        [&](std::string& bytes, bool existed) {
            if (!existed) return false;
            const std::string original = bytes;
            for (int pass = 0; pass < 2; ++pass) {
                bool failed = false;
                for (size_t i = 0; i < gameIds.size(); ++i) {
                    const std::string scoreKey = gameKey("GS-", gameIds[i]);
                    const std::string timeKey = gameKey("GT-", gameIds[i]);
                    auto stored = storedValues(bytes, player, {scoreKey, timeKey});
                    auto score = readGameValue(scoreKey, stored[0], kGameScoreMode);
                    auto time = readGameValue(timeKey, stored[1], kGameTimeMode);
                    failed = failed || !score || !time;
                    scores[i] = score.value_or(0);
                    times[i] = time.value_or(0);
                }
                if (!failed || pass == 1) break;
                if (!mendInEdit(st, bytes, original, player, mended)) return false;
            }
            return !mended.empty();
        },
        kRecordsNotShownText);
    if (!read) {
        scores.assign(gameIds.size(), 0);
        times.assign(gameIds.size(), 0);
    }
    tellAll(st, mended);
}

bool fnResetCorruptOverallScore(SharedState& st, const std::string& player) {
    std::vector<std::string> mended;
    bool written = fnEditRecordFile(
        st, fnProgramPath(st, kStatGloFile), [&](std::string& bytes, bool existed) {
            if (!existed) return false;
            return mendInEdit(st, bytes, bytes, player, mended) && !mended.empty();
        });
    if (written) tellAll(st, mended);
    return written;
}

} // namespace kst
