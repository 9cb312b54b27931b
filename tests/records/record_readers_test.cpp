// Every reader of the record files takes a file not made yet (no game recorded so far) for an
// empty one, without a word, and tells of one that is there and cannot be read: its path, why,
// and what follows.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/game_def_words.h"
#include "records/game_log_index.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/record_file.h"
#include "records/record_journal.h"
#include "records/records_fixture.h"
#include "support/open_faults.h"

using namespace kst;
using namespace kst::testing;

namespace {

class RecordReaders : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        st.GameDef[gd::CardCount] = 52;
    }
    void removeAll() {
        for (const char* file :
             {kStatFile, kStatLogFile, kStatScrFile, kStatGloFile, kStatJournalFile})
            std::filesystem::remove(path(file));
    }
};

bool noStatistics(SharedState& st) {
    const StatRecord r = fnReadGameStatistics(st, 1, "Player 1").record;
    return r.won == 0 && r.lost == 0 && r.totalScore == 0;
}

TEST_F(RecordReaders, AMissingFileReadsAsEmptyAndOneThatCannotBeReadIsTold) {
    struct Case {
        const char* reader;
        const char* file;
        std::function<bool(SharedState&, const std::string& path)> readsNoRecord;
        std::string_view consequence; // when the file cannot be read
    };
    const Case cases[] = {
        {"one key", kStatFile,
         [](SharedState& st, const std::string& file) {
             std::string value;
             return !fnReadKey(st, file, "0001", "Player 1", "none", value) && value == "none";
         },
         kRecordsNotShownText},
        {"several keys", kStatScrFile,
         [](SharedState& st, const std::string& file) {
             std::vector<std::string> values;
             return !fnReadKeys(st, file, "0001", {"01-01"}, {"none"}, values) &&
                    values == std::vector<std::string>{"none"};
         },
         kRecordsNotShownText},
        {"a section's place", kStatFile,
         [](SharedState& st, const std::string& file) {
             int64_t offset = 0;
             return !fnFindSection(st, file, "[0001]", offset);
         },
         kRecordsNotShownText},
        {"the section names", kStatGloFile,
         [](SharedState& st, const std::string& file) {
             std::vector<std::string> names{"stale"};
             fnReadSectionNames(st, file, names);
             return names.empty();
         },
         kRecordsNotShownText},
        {"a section's lines", kStatFile,
         [](SharedState& st, const std::string& file) {
             std::vector<std::string> lines{"stale"};
             fnReadSectionLines(st, file, "0001", lines);
             return lines.empty();
         },
         kRecordsNotShownText},
        {"a game's statistics", kStatFile,
         [](SharedState& st, const std::string&) { return noStatistics(st); },
         kRecordsNotShownText},
        {"the game log", kStatLogFile,
         [](SharedState& st, const std::string& file) {
             GameLogIndex log;
             log.open(st, file);
             return log.size() == 0;
         },
         kRecordsNotShownText},
        // Made up and stored on the way when missing, as for a game never played.
        {"a hi-score list", kStatScrFile,
         [](SharedState& st, const std::string&) {
             std::vector<std::string> list;
             fnReadHiScores(st, 1, "01", list);
             return list.size() == 20u && list[0].find("Player 1") == std::string::npos;
         },
         kRecordsNotShownText},
        {"the overall ranking", kStatGloFile,
         [](SharedState& st, const std::string&) {
             std::vector<std::string> players, scores, times, published;
             fnReadOverallScores(st, players, scores, times, published);
             return players.empty();
         },
         kRecordsNotShownText},
        {"a player's overall bests", kStatGloFile,
         [](SharedState& st, const std::string&) {
             std::vector<int64_t> scores, times;
             fnReadOverallGameBests(st, "Player 1", {1, 2}, scores, times);
             return scores == std::vector<int64_t>{0, 0} && times == scores;
         },
         kRecordsNotShownText},
        // Read by every reader while it is there: the files go on being read without it.
        {"a change left in the journal", kStatJournalFile,
         [](SharedState& st, const std::string&) { return noStatistics(st); },
         kPendingChangeNotShownText},
    };
    for (const Case& c : cases) {
        removeAll();
        ui.infos.clear();
        EXPECT_TRUE(c.readsNoRecord(st, path(c.file))) << c.reader;
        EXPECT_TRUE(ui.infos.empty()) << c.reader << ": " << ui.infos.front();

        removeAll();
        write(c.file, "[Version]\r\nVersion=0300\r\n");
        ui.infos.clear();
        {
            const std::string file = path(c.file);
            const OpenRefused refused(file.substr(file.rfind('/')), EACCES);
            EXPECT_TRUE(c.readsNoRecord(st, path(c.file))) << c.reader;
        }
        EXPECT_EQ(ui.infos, std::vector<std::string>{"Cannot open file " + path(c.file) +
                                                     "\rThe file may not be opened (permission "
                                                     "denied).\r" +
                                                     std::string(c.consequence)})
            << c.reader;
    }
}

} // namespace
