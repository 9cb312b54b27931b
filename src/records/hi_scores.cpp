#include "records/hi_scores.h"

#include "app/custom_games.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "app/record_paths.h"
#include "app/text_utils.h"
#include "platform/file_system.h"
#include "platform/outside_text.h"
#include "records/overall_score.h"
#include "records/record_file.h"
#include "records/record_numbers.h"
#include "records/record_text.h"
#include "records/record_transaction.h"

namespace kst {

namespace {

constexpr int kEntryBody = 83;

// The share of the game's cards that each default rank scores, in 52nds.
constexpr int kDefaultShares[kHiScoreRanks] = {52, 45, 40, 30, 25, 20, 15, 14, 13, 12,
                                               11, 10, 9,  8,  7,  6,  5,  4,  3,  2};
constexpr const char* kDefaultNames[kHiScoreRanks] = {
    "Anna",  "Bruno", "Clara", "Dario", "Elena", "Fabio", "Greta", "Hugo",   "Ines",   "Jonas",
    "Katia", "Luca",  "Marta", "Nico",  "Olga",  "Paolo", "Rita",  "Sergio", "Teresa", "Ugo"};

std::vector<std::string> rankKeys(const std::string& scoringMode) {
    std::vector<std::string> keys;
    for (int rank = 1; rank <= kHiScoreRanks; ++rank)
        keys.push_back(fnPadRight(scoringMode, 2) + "-" + fnIntToZeroPadStr(rank, 2));
    return keys;
}

std::string section(int gameId) {
    return fnIntToZeroPadStr(gameId, 4);
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Blank columns read as the worst possible value, so such an entry ranks last.
int64_t storedScore(std::string_view entry) {
    return fnRecordNumber(entry, 1, 6).value_or(-999999);
}
int64_t storedTime(std::string_view entry) {
    return fnRecordNumber(entry, 8, 6).value_or(999999);
}

bool isEmptySlot(std::string_view entry) {
    return isBlank(fnRecordColumns(entry, 1, 6));
}

// An entry whose score or time cannot be read at all: it cannot be ranked or shown.
bool isUnreadable(std::string_view entry) {
    if (isEmptySlot(entry)) return false;
    bool timeBlank = isBlank(fnRecordColumns(entry, 8, 6));
    return !fnRecordNumber(entry, 1, 6) || (!timeBlank && !fnRecordNumber(entry, 8, 6));
}

std::string withEndMarker(const std::string& entry) {
    return fnPadRight(entry, kEntryBody) + " x";
}

bool listsWereCleared(std::string_view bytes) {
    auto cleared = rectext::readKey(bytes, "Clear scores", "Cleared");
    return cleared && fnTrimRight(*cleared) == "Y";
}

bool makeDefaults(SharedState& st, const std::string& firstEntry, std::vector<std::string>& list,
                  int gameId, const LocalDateTime& now, bool cleared) {
    if (!isEmptySlot(firstEntry) || cleared) return false;
    const int cards = fnHiScoreCardCount(st, gameId);
    list.assign(kHiScoreRanks, std::string());
    for (int i = 0; i < kHiScoreRanks; ++i) {
        int64_t score = int64_t(cards) * kDefaultShares[i] / 52;
        list[size_t(i)] = withEndMarker(fnMakeHiScoreEntry(
            score, 5 * score, now, std::string("* ") + kDefaultNames[i], "000000000000000", true));
    }
    return true;
}

// Takes unreadable entries out of the list (the others move up); true when there were any.
bool dropUnreadable(std::vector<std::string>& list) {
    size_t before = list.size();
    std::erase_if(list, [](const std::string& entry) { return isUnreadable(entry); });
    bool dropped = list.size() != before;
    list.resize(kHiScoreRanks, std::string());
    return dropped;
}

struct ListEdit {
    bool changed = false;
    bool dropped = false;
    std::string before; // the file as it was, for the copy kept when entries were dropped
};

// Reads the list of (game, mode) from the file's bytes, repaired and with defaults made.
std::vector<std::string> readList(SharedState& st, std::string& bytes, bool existed, int gameId,
                                  const std::string& scoringMode, const LocalDateTime& now,
                                  ListEdit& edit) {
    edit.before = bytes;
    if (!existed) bytes = kVersionHeader;
    std::vector<std::string> list;
    rectext::readKeys(bytes, section(gameId), rankKeys(scoringMode),
                      std::vector<std::string>(kHiScoreRanks), list);
    edit.dropped = dropUnreadable(list);
    edit.changed = edit.dropped;
    if (makeDefaults(st, list[0], list, gameId, now, listsWereCleared(bytes))) edit.changed = true;
    return list;
}

void writeList(std::string& bytes, int gameId, const std::string& scoringMode,
               std::vector<std::string> list) {
    list.resize(kHiScoreRanks);
    for (std::string& entry : list)
        entry = withEndMarker(entry);
    rectext::overwriteSection(bytes, section(gameId), rankKeys(scoringMode), list);
}

void reportDropped(SharedState& st, const std::string& file, int gameId, const ListEdit& edit) {
    if (!edit.dropped) return;
    fnKeepDamagedCopy(st, file, edit.before);
    st.ui->showInfo("Some entries of the hi-score list of game " + section(gameId) + " in " +
                    fnOutsideText(file) +
                    " were damaged and have been removed.\r"
                    "A copy of the damaged file was kept as " +
                    fnOutsideText(file + ".bad"));
}

} // namespace

std::string fnMakeHiScoreEntry(int64_t score, int64_t seconds, const LocalDateTime& end,
                               const std::string& player, const std::string& dealNumber, bool won) {
    return fnIntToZeroPadStr(score, 6) + " " + fnIntToZeroPadStr(seconds, 6) + " " +
           fnDateText(end) + " " + fnTimeText(end) + " " + fnPadRight(player, 30) + " " +
           fnPadRight(dealNumber, 15) + " " + (won ? "Won " : "Lost");
}

int fnHiScoreCardCount(SharedState& st, int gameId) {
    // The loaded definition of the current game already is that of its base game.
    if (gameId == fnCurrentGameId(st) && st.GameDef[gd::CardCount] > 0)
        return st.GameDef[gd::CardCount];
    int baseId = gameId;
    if (gameId >= kFirstCustomGameId) {
        std::string rules;
        fnReadCustomGame(st, gameId, baseId, rules);
    }
    int cards = fnReadGamesSect2(st, baseId, {gd::CardCount})[0];
    // A game the definition file does not know (a deleted customised game's base, say): one deck.
    return cards > 0 ? cards : 52;
}

bool fnMakeDefaultHiScores(SharedState& st, const std::string& firstEntry,
                           std::vector<std::string>& list, int gameId, const LocalDateTime& now) {
    std::string bytes;
    fnReadRecordBytes(st, fnProgramPath(st, kStatScrFile), bytes);
    return makeDefaults(st, firstEntry, list, gameId, now, listsWereCleared(bytes));
}

int fnRecordHiScore(SharedState& st, int gameId, const std::string& player,
                    const std::string& scoringMode, const LocalDateTime& end, int64_t seconds,
                    int64_t score, bool won) {
    const std::string file = fnProgramPath(st, kStatScrFile);
    const std::string entry =
        fnMakeHiScoreEntry(score, seconds, end, player,
                           fnGetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW), won);
    // The list and the overall score change together.
    RecordTransaction transaction(st);
    if (!transaction) return -1;
    int rank = -1;
    ListEdit edit;
    bool written = fnEditRecordFile(st, file, [&](std::string& bytes, bool existed) {
        std::vector<std::string> list =
            readList(st, bytes, existed, gameId, scoringMode, end, edit);
        for (int i = 0; i < kHiScoreRanks; ++i) {
            const std::string& old = list[size_t(i)];
            if (score > storedScore(old) ||
                (score == storedScore(old) && seconds < storedTime(old))) {
                list.insert(list.begin() + i, entry);
                rank = i;
                break;
            }
        }
        if (rank >= 0 || edit.changed) writeList(bytes, gameId, scoringMode, list);
        return true;
    });
    if (written) reportDropped(st, file, gameId, edit);
    if (!written) rank = -1;
    if (!fnUpdateOverallScore(st, gameId, player, seconds, score)) transaction.fail();
    return transaction.commit() ? rank : -1;
}

void fnReadHiScores(SharedState& st, int gameId, const std::string& scoringMode,
                    std::vector<std::string>& list) {
    const std::string file = fnProgramPath(st, kStatScrFile);
    ListEdit edit;
    bool written = fnEditRecordFile(
        st, file,
        [&](std::string& bytes, bool existed) {
            list = readList(st, bytes, existed, gameId, scoringMode, fnLocalNow(), edit);
            if (edit.changed) writeList(bytes, gameId, scoringMode, list);
            return true;
        },
        kRecordsNotShownText);
    if (written) reportDropped(st, file, gameId, edit);
    list.resize(kHiScoreRanks);
    for (std::string& entry : list)
        entry = withEndMarker(entry);
}

bool fnClearGameHiScores(SharedState& st, int gameId, const std::string& scoringMode) {
    return fnEditRecordFile(
        st, fnProgramPath(st, kStatScrFile), [&](std::string& bytes, bool existed) {
            if (!existed) bytes = kVersionHeader;
            writeList(bytes, gameId, scoringMode, std::vector<std::string>(kHiScoreRanks));
            return true;
        });
}

bool fnClearAllScores(SharedState& st) {
    if (st.ui->ask("Are you sure you want to clear the Hi-Scores\r"
                   "and the Overall scores for all players and all games?",
                   kProgramName, Buttons::YesNo, BoxIcon::Warning) != Answer::Yes)
        return false;
    const PlayersAction choice(st);
    RecordTransaction transaction(st);
    if (!transaction) return false;
    fnEditRecordFile(st, fnProgramPath(st, kStatScrFile), [](std::string& bytes, bool) {
        bytes = std::string(kVersionHeader) + "\r\n[Clear scores]\r\nCleared=Y\r\n";
        return true;
    });
    fnDeleteRecordFile(st, fnProgramPath(st, kStatGloFile));
    return transaction.commit();
}

} // namespace kst
