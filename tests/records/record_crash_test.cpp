// A crash at any moment of recording a game's end, or of finishing such a recording after a
// crash, leaves the game in all four record files or in none, and never costs an earlier record.
// The recording runs in a child process that is killed before each of its file-changing system
// calls in turn and in the middle of each of its writes; the files are then read back through
// the program's own readers, which go by what the journal says is unfinished, and again once the
// next start has finished it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>

#include "app/game_def_words.h"
#include "records/game_log_index.h"
#include "records/game_result.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/record_journal.h"
#include "records/records_fixture.h"
#include "records/records_view.h"
#include "support/killed_child.h"

using namespace kst;
using namespace kst::testing;

namespace {

constexpr int kGame = 1;

// A copy of a program folder's records with the same settings, for one run.
struct Copy {
    std::string folder;
    SharedState st;
    RecordingUi ui;

    Copy(const std::string& from, const SharedState& like, const std::string& to) : folder(to) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::copy(from + "DATA", folder + "DATA");
        st.prefs = like.prefs;
        fnSetPrefField(st.prefs, pref::ProgramFolder, pref::ProgramFolderW, folder);
        st.GameDef = like.GameDef;
        st.ui = &ui;
        st.recordLock.waitMs = 100;
    }
    ~Copy() { std::filesystem::remove_all(folder); }
    bool journalLeft() const {
        return std::filesystem::exists(fnProgramPath(st, kStatJournalFile));
    }
};

struct Tally {
    int kills = 0, states = 0, withGame = 0, withoutGame = 0, losses = 0;

    void print(const char* what) const {
        std::printf("%s: killed %d times; %d states read back through the four readers: %d with "
                    "the change, %d without it, %d with a record lost or split\n",
                    what, kills, states, withGame, withoutGame, losses);
    }
};

class RecordCrash : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        st.GameDef[gd::CardCount] = 52;
    }

    // Earlier games of three games and two players.
    void playEarlierGames() {
        const char* names[] = {"FreeCell", "Klondike", "Spider"};
        for (int i = 0; i < 8; ++i) {
            setCurrent(kGames[i % 3], names[i % 3], kPlayers[i % 2]);
            setScore(10 + 5 * i);
            fnRecordGameResult(st, {i % 2 == 0, 100 + i, {2023, 1, 1 + i, 9, 30, 0}});
        }
    }

    std::string copyPath(int n) const { return folder + "copy" + std::to_string(n) + "/"; }

    // Reads a killed run's files back: they hold the records before the game or after it.
    void check(Copy& copy, const RecordsView& before, const RecordsView& after,
               const std::string& what, Tally& tally) {
        ++tally.kills;
        RecordsView view = readBack(copy.st);
        fnFinishPendingRecordChange(copy.st); // the next start
        EXPECT_TRUE(readBack(copy.st) == view) << what << ": the next start changed it";
        ++tally.states;
        if (view == before)
            ++tally.withoutGame;
        else if (view == after)
            ++tally.withGame;
        else
            ++tally.losses;
        EXPECT_TRUE(view == before || view == after) << what;
        EXPECT_FALSE(copy.journalLeft()) << what;
        EXPECT_TRUE(copy.ui.infos.empty()) << what << ": " << copy.ui.infos.front();
    }

    // Kills the recording at every file-changing call and in every write; where a journal is
    // left and finishing is asked for, kills the finishing in the same way too.
    void killEverywhere(const std::string& what, const std::function<void(SharedState&)>& change,
                        bool killTheFinishing, Tally& tally) {
        Copy beforeCopy(folder, st, copyPath(0));
        const RecordsView before = readBack(beforeCopy.st);
        Copy afterCopy(folder, st, copyPath(1));
        const TracedRun whole = fnRunAndKill([&] { change(afterCopy.st); }, {});
        ASSERT_TRUE(whole.finished) << what;
        const RecordsView after = readBack(afterCopy.st);
        ASSERT_FALSE(after == before) << what;

        for (int call = 0; call < int(whole.calls.size()); ++call) {
            for (bool torn : {false, true}) {
                if (torn && !whole.calls[size_t(call)]) continue;
                const std::string at =
                    what + ", call " + std::to_string(call) + (torn ? " torn" : "");
                Copy crashed(folder, st, copyPath(2));
                const TracedRun run = fnRunAndKill([&] { change(crashed.st); }, {call, torn});
                ASSERT_TRUE(run.killed) << at;
                if (killTheFinishing && crashed.journalLeft())
                    killTheFinishingEverywhere(crashed, before, after, at, tally);
                check(crashed, before, after, at, tally);
            }
        }
    }

    void killTheFinishingEverywhere(const Copy& crashed, const RecordsView& before,
                                    const RecordsView& after, const std::string& what,
                                    Tally& tally) {
        Copy finishing(crashed.folder, st, copyPath(3));
        const TracedRun whole =
            fnRunAndKill([&] { fnFinishPendingRecordChange(finishing.st); }, {});
        ASSERT_TRUE(whole.finished) << what;
        for (int call = 0; call < int(whole.calls.size()); ++call) {
            for (bool torn : {false, true}) {
                if (torn && !whole.calls[size_t(call)]) continue;
                Copy again(crashed.folder, st, copyPath(4));
                const TracedRun run =
                    fnRunAndKill([&] { fnFinishPendingRecordChange(again.st); }, {call, torn});
                ASSERT_TRUE(run.killed);
                check(again, before, after,
                      what + ", finishing killed at call " + std::to_string(call) +
                          (torn ? " torn" : ""),
                      tally);
            }
        }
    }
};

TEST_F(RecordCrash, GameIsInAllFourFilesOrInNoneAfterAKillAnywhere) {
    if (!fnCanTraceChildren()) GTEST_SKIP() << "this machine does not let a test trace a child";
    struct Case {
        const char* what;
        std::function<void()> prepare;
        bool killTheFinishing;
    };
    const Case cases[] = {
        {"the first game ever", [] {}, false},
        {"after earlier games", [this] { playEarlierGames(); }, true},
        {"with the log cut off in its last line",
         [this] {
             playEarlierGames();
             const std::string log = path(kStatLogFile);
             std::filesystem::resize_file(log, std::filesystem::file_size(log) - 40);
         },
         false},
    };
    Tally tally;
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder + "DATA");
        std::filesystem::create_directory(folder + "DATA");
        c.prepare();
        setCurrent(kGame, "FreeCell", "Player 1");
        setScore(60);
        killEverywhere(
            c.what, [](SharedState& s) { fnRecordGameResult(s, kResult); }, c.killTheFinishing,
            tally);
    }
    tally.print("Recording a game");
    EXPECT_EQ(tally.losses, 0);
    EXPECT_GT(tally.withGame, 0);
    EXPECT_GT(tally.withoutGame, 0);
}

TEST_F(RecordCrash, OtherChangesOfSeveralFilesAreMadeWholeOrNotAtAll) {
    if (!fnCanTraceChildren()) GTEST_SKIP() << "this machine does not let a test trace a child";
    struct Case {
        const char* what;
        std::function<void(SharedState&)> change;
    };
    const Case cases[] = {
        {"a player's new name",
         [](SharedState& s) { fnRenamePlayerInStats(s, "Player 2", "Player 3"); }},
        {"clearing a player's statistics of all games",
         [](SharedState& s) { fnClearStatistics(s, "0", "Player 1", false, true); }},
        {"clearing every hi-score and overall score", [](SharedState& s) { fnClearAllScores(s); }},
    };
    playEarlierGames();
    Tally tally;
    for (const Case& c : cases)
        killEverywhere(c.what, c.change, false, tally);
    tally.print("New name and clearings");
    EXPECT_EQ(tally.losses, 0);
}

} // namespace
