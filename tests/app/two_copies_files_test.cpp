// Two running copies of the program, as two processes working at the same moment, change the
// files they share: the customised games of one program folder, and the statistics files of two
// program folders that link them to one place. Nothing one copy was told it saved is lost to the
// other, and no copy's number ever names the other's game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "app/custom_games.h"
#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/record_paths.h"
#include "app/settings_file.h"
#include "records/game_result.h"
#include "records/game_statistics.h"
#include "records/record_folder.h"
#include "records/record_journal.h"
#include "support/copies_at_once.h"
#include "support/games_program.h"
#include "support/temp_dir.h"

using namespace kst;
using namespace kst::testing;

namespace {

namespace fs = std::filesystem;

// Deleting a customised game needs nothing else of the program here.
struct NoServices final : CustomGameDeletion {
    void selectNoGame() override {}
    void clearStatistics(int) override {}
    void clearHiScores(int, const std::string&) override {}
    void refreshGameLists() override {}
    void showBusy(bool) override {}
};

constexpr int kGamesEach = 20;

// What one copy did and was told it did: "added <id> <name>" or "deleted <id> <name>" lines.
using Log = std::vector<std::string>;

Log readLog(const std::string& path) {
    std::ifstream in(path);
    Log lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Adds its games, and deletes every deleteEvery-th of them at once (0: none), noting each success.
std::function<int()> customiser(test::GamesProgram& p, const std::string& copy, int deleteEvery,
                                const std::string& log) {
    return [&p, copy, deleteEvery, log] {
        std::ofstream out(log);
        NoServices services;
        for (int n = 0; n < kGamesEach; ++n) {
            const std::string name = copy + " " + std::to_string(n);
            const int id = fnAddCustomGame(p.st, name, 1 + n % 3, 1, 0);
            if (id < 0) continue;
            out << "added " << id << " " << name << "\n" << std::flush;
            if (deleteEvery > 0 && n % deleteEvery == 0 &&
                fnDeleteCustomGame(p.st, id, 2, name, services))
                out << "deleted " << id << " " << name << "\n" << std::flush;
        }
        return p.ui.infos.empty() ? 0 : 1;
    };
}

} // namespace

TEST(TwoCopiesAtOnce, KeepEveryCustomisedGameUnderAnIdOfItsOwn) {
    struct Case {
        const char* what;
        int deleteEvery[2];
    };
    for (const Case& c :
         {Case{"both add", {0, 0}}, Case{"one adds, the other adds and deletes", {0, 2}}}) {
        SCOPED_TRACE(c.what);
        test::GamesProgram p;
        fs::create_directory(p.dir.file("DATA"));
        p.selectGame(2);
        const std::string logs[2] = {p.dir.file("one.log"), p.dir.file("other.log")};
        const auto ends = fnRunCopiesAtOnce({customiser(p, "One", c.deleteEvery[0], logs[0]),
                                             customiser(p, "Other", c.deleteEvery[1], logs[1])});
        for (const CopyEnd& end : ends)
            EXPECT_EQ(end.code, 0) << "a copy was told of a failure or did not end";

        // Every game a copy was told it added, and did not delete, is there under its id, which
        // no game of the other copy holds (a deleted game's id may serve again).
        std::map<int, std::string> kept;
        for (const std::string& log : logs) {
            std::map<int, std::string> own;
            for (const std::string& line : readLog(log)) {
                std::istringstream words(line);
                std::string did, name, more;
                int id = 0;
                words >> did >> id >> name >> more;
                if (did == "added")
                    own[id] = name + " " + more;
                else
                    own.erase(id);
            }
            for (const auto& [id, name] : own)
                EXPECT_TRUE(kept.emplace(id, name).second) << id << " given to two games";
        }
        EXPECT_GE(kept.size(), size_t(kGamesEach));
        std::vector<CustomGameEntry> entries;
        ASSERT_TRUE(fnReadCustomGames(p.st, entries));
        std::map<int, std::string> inFile;
        for (const CustomGameEntry& entry : entries)
            EXPECT_TRUE(inFile.emplace(entry.id, fnTrimRight(entry.name)).second)
                << entry.id << " twice in the file";
        EXPECT_EQ(inFile, kept);
    }
}

namespace {

// A program folder whose four statistics files are links to the files of one shared folder.
struct LinkedRecords {
    test::TempDir dir;
    SharedState st;
    RecordingUi ui;

    explicit LinkedRecords(const std::string& shared) {
        fs::create_directory(dir.file("DATA"));
        fnGlobalsCreate(st, dir.path());
        st.ui = &ui;
        st.GameDef[gd::CardCount] = 52;
        for (const char* file : {kStatFile, kStatLogFile, kStatScrFile, kStatGloFile}) {
            const std::string name = fs::path(fnProgramPath(st, file)).filename().string();
            fs::create_symlink(shared + name, fnProgramPath(st, file));
        }
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, "1");
        fnSetPrefField(st.prefs, pref::GameName, pref::GameNameW, "FreeCell");
        fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, "Player 1");
        // A game is recorded only for one of the players.
        fnSettingsFile(st).writeString("Users", "User001", "Player 1");
        fnSetPrefField(st.prefs, pref::ScoringMode, pref::ScoringModeW, "01");
        fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, "0000000012345");
        fnClearPrefCounters(st.prefs);
    }

    // Records won games; how many the copy was told were recorded.
    int record(int games) {
        int recorded = 0;
        for (int n = 0; n < games; ++n) {
            const std::string before = fnGetPrefField(st.prefs, pref::GamesWon, pref::GamesWonW);
            fnSetPrefField(st.prefs, pref::Score, pref::ScoreW, "48");
            fnRecordGameResult(st, {true, 10 + n, {2024, 5, 1, 12, 0, n % 60}});
            recorded += fnGetPrefField(st.prefs, pref::GamesWon, pref::GamesWonW) != before;
        }
        return recorded;
    }
};

size_t lines(const std::string& path) {
    std::ifstream in(path);
    size_t count = 0;
    for (std::string line; std::getline(in, line);)
        count += !line.empty() && line != "\r";
    return count;
}

} // namespace

TEST(TwoCopiesAtOnce, RecordEveryGameInStatisticsFilesLinkedToOnePlace) {
    constexpr int kGames = 25;
    struct Case {
        const char* what;
        // Records games in the two folders; how many the copies were told were recorded.
        std::function<int(LinkedRecords&, LinkedRecords&)> play;
        int recorded;
    };
    const Case cases[] = {
        {"both record at once",
         [](LinkedRecords& one, LinkedRecords& other) {
             const auto ends = fnRunCopiesAtOnce(
                 {[&] { return one.record(kGames); }, [&] { return other.record(kGames); }});
             return ends[0].code + ends[1].code;
         },
         2 * kGames},
        // One copy's change is in the journal but not yet in the files (its run ended, or the
        // disk was full): the other finishes it before its own, and the first one's next start
        // finds nothing left to write over what the other recorded meanwhile.
        {"one leaves a change in the journal",
         [](LinkedRecords& one, LinkedRecords& other) {
             const std::string stat = fnProgramPath(one.st, kStatFile);
             const std::string before = fnReadWholeFile(stat).value_or("");
             const int first = one.record(1);
             const std::string withIt = fnReadWholeFile(stat).value_or("");
             fnWriteFileAtomic(stat, before);
             fnWriteFileAtomic(
                 fnRecordJournalPath(one.st),
                 fnEncodeRecordJournal({{RecordFileChange::Kind::Write, "STAT.DAT", withIt, 0}}));
             const int later = other.record(kGames - 1);
             fnFinishPendingRecordChange(one.st);
             return first + later;
         },
         kGames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir shared;
        LinkedRecords one(shared.path()), other(shared.path());
        EXPECT_EQ(c.play(one, other), c.recorded);
        // Every game said to be recorded is in the log and the statistics, seen from either side.
        EXPECT_EQ(lines(shared.file("STAT_LOG.DAT")), size_t(c.recorded));
        for (LinkedRecords* copy : {&one, &other})
            EXPECT_EQ(fnReadGameStatistics(copy->st, 1, "Player 1").record.won, c.recorded);
        EXPECT_TRUE(one.ui.infos.empty() && other.ui.infos.empty());
        EXPECT_FALSE(fs::exists(shared.file("STAT.JNL")));
        // Nothing of the records is kept in the program folders themselves.
        for (LinkedRecords* copy : {&one, &other})
            for (const auto& entry : fs::directory_iterator(copy->dir.file("DATA")))
                EXPECT_TRUE(entry.is_symlink() || entry.path().filename() == "CFG.DAT")
                    << entry.path();
    }
}
