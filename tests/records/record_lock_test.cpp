// The record lock against a second running copy: only that copy's lock is reported as one, every
// other failure to have the lock (or one folder to take it in) names its cause, and no record is
// written without the lock.
// Beside it, the other files a game's end cannot open: each named with its cause.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "records/game_result.h"
#include "records/game_statistics.h"
#include "records/records_fixture.h"
#include "support/held_folder_lock.h"
#include "support/open_faults.h"
#include "support/unwritable_folder.h"

using namespace kst;
using namespace kst::testing;

namespace {

class RecordLock : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        st.GameDef[gd::CardCount] = 52;
        setScore(48);
        fnRecordGameResult(st, {true, 10, {}});
        fnClearPrefCounters(st.prefs);
    }
};

TEST_F(RecordLock, OnlyAnotherCopysLockIsReportedAsOneAndNothingIsWrittenWithoutTheLock) {
    const std::string notChanged = "\rThe statistics files were not changed.";
    namespace fs = std::filesystem;
    const std::string elsewhere = folder + "elsewhere/";
    struct Case {
        const char* what;
        std::function<std::shared_ptr<void>()> fault; // lives while the fault lasts
        std::string told;
    };
    std::vector<Case> cases = {
        {"another running copy holds it",
         [&] {
             auto other = std::make_shared<test::HeldFolderLock>(folder + "DATA");
             EXPECT_TRUE(other->held());
             return other;
         },
         "The statistics files are in use by another running copy of Kestrova 2000.\r"
         "This change could not be saved."},
        {"too many open files", [] { return std::make_shared<OpenRefused>("/DATA/", EMFILE); },
         "Unable to write to " + folder + "DATA\rToo many files are open." + notChanged},
        // No one lock and no one journal would guard them.
        {"the files lead into different folders",
         [&] {
             fs::create_directories(elsewhere);
             fs::rename(path(kStatLogFile), elsewhere + "STAT_LOG.DAT");
             fs::create_symlink(elsewhere + "STAT_LOG.DAT", path(kStatLogFile));
             return std::shared_ptr<void>(nullptr, [&](void*) {
                 fs::remove(path(kStatLogFile));
                 fs::rename(elsewhere + "STAT_LOG.DAT", path(kStatLogFile));
             });
         },
         "The statistics files lead to different places:\r" + path(kStatFile) + "\r" +
             path(kStatLogFile) + ", a link to " + elsewhere + "STAT_LOG.DAT\r" +
             path(kStatScrFile) + "\r" + path(kStatGloFile) +
             "\rThey are kept only when all four lie in one folder, or all lead into one folder "
             "through links to files of their own names." +
             notChanged},
    };
    // Only the administrator can give a link to another user.
    fs::create_symlink("STAT.DAT", folder + "probe");
    if (::lchown((folder + "probe").c_str(), 4242, 4242) == 0)
        cases.push_back(
            {"a link of another user among them",
             [&] {
                 fs::create_directories(elsewhere);
                 fs::rename(path(kStatFile), elsewhere + "STAT.DAT");
                 fs::create_symlink(elsewhere + "STAT.DAT", path(kStatFile));
                 ::lchown(path(kStatFile).c_str(), 4242, 4242);
                 return std::shared_ptr<void>(nullptr, [&](void*) {
                     fs::remove(path(kStatFile));
                     fs::rename(elsewhere + "STAT.DAT", path(kStatFile));
                 });
             },
             "Unable to write to " + path(kStatFile) +
                 "\rThe file is a link of another user, which the program does not follow." +
                 notChanged});
    const std::string files = read(kStatFile) + read(kStatLogFile) + read(kStatScrFile);
    const GameStatistics recorded = fnReadGameStatistics(st, 1, "Player 1");
    for (const Case& c : cases) {
        ui.infos.clear();
        st.writeFailures = {};
        {
            const std::shared_ptr<void> fault = c.fault();
            // A game's end is refused with the cause ...
            const GameRecordOutcome outcome = fnRecordGameResult(st, {true, 10, {}});
            EXPECT_EQ(outcome.hiScoreRank, -1) << c.what;
            EXPECT_EQ(fnGetPrefField(st.prefs, pref::GamesWon, pref::GamesWonW), "0000") << c.what;
            ASSERT_EQ(ui.infos.size(), 1u) << c.what;
            EXPECT_EQ(ui.infos[0], c.told) << c.what;
            // ... and the records read as they were, without a word more.
            EXPECT_EQ(fnReadGameStatistics(st, 1, "Player 1").record.won, recorded.record.won)
                << c.what;
            EXPECT_EQ(ui.infos.size(), 1u) << c.what;
        }
        EXPECT_EQ(read(kStatFile) + read(kStatLogFile) + read(kStatScrFile), files) << c.what;
    }
}

// A record file that cannot be opened at a game's end (the table of open files has run out, say):
// the message names the file, why, and that the game was recorded nowhere, at every game so lost.
TEST_F(RecordLock, AGameEndThatCannotOpenARecordFileSaysWhyAndThatNothingWasRecorded) {
    const std::string notChanged = "\rThe statistics files were not changed.";
    const auto refused = [](const char* name, int error) {
        return [=] { return std::make_shared<OpenRefused>(name, error); };
    };
    struct Case {
        const char* what;
        std::function<std::shared_ptr<void>()> fault; // lives while the fault lasts
        std::string told;
    };
    std::vector<Case> cases = {
        {"too many files open in the program", refused("/STAT_LOG.DAT", EMFILE),
         "Cannot open file " + path(kStatLogFile) + "\rToo many files are open." + notChanged},
        {"too many files open in the system", refused("/STAT.DAT", ENFILE),
         "Cannot open file " + path(kStatFile) + "\rToo many files are open." + notChanged},
        {"a file nobody may open", refused("/STAT_SCR.DAT", EACCES),
         "Cannot open file " + path(kStatScrFile) +
             "\rThe file may not be opened (permission denied)." + notChanged},
        {"a disk error", refused("/STAT_GLO.DAT", EIO),
         "Cannot open file " + path(kStatGloFile) + "\rThe disk reported an error." + notChanged},
    };
    if (UnwritableFolder probe(folder + "DATA"); probe)
        cases.push_back({"a folder turned read-only, its lock file left",
                         [&] { return std::make_shared<UnwritableFolder>(folder + "DATA"); },
                         "Unable to write to " + path(kStatJournalFile) +
                             "\rThe folder is read-only (permission denied)." + notChanged});
    const std::string files =
        read(kStatFile) + read(kStatLogFile) + read(kStatScrFile) + read(kStatGloFile);
    for (const Case& c : cases) {
        ui.infos.clear();
        st.writeFailures = {};
        {
            const std::shared_ptr<void> fault = c.fault();
            for (int game = 0; game < 2; ++game) {
                EXPECT_EQ(fnRecordGameResult(st, {true, 10, {}}).hiScoreRank, -1) << c.what;
                EXPECT_EQ(fnGetPrefField(st.prefs, pref::GamesWon, pref::GamesWonW), "0000")
                    << c.what;
            }
        }
        EXPECT_EQ(ui.infos, std::vector<std::string>(2, c.told)) << c.what;
        EXPECT_EQ(read(kStatFile) + read(kStatLogFile) + read(kStatScrFile) + read(kStatGloFile),
                  files)
            << c.what;
        EXPECT_FALSE(exists(kStatJournalFile)) << c.what;
    }
}

} // namespace
