// The record lock against a second running copy: only that copy's lock is reported as one, every
// other failure to have the lock file names its cause, and no record is written without the lock.
// Beside it, the other files a game's end cannot open: each named with its cause.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <vector>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "platform/file_lock.h"
#include "records/game_result.h"
#include "records/game_statistics.h"
#include "records/records_fixture.h"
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
    const std::string lockFile = path(kStatLockFile);
    const std::string notChanged = "\rThe statistics files were not changed.";
    struct Case {
        const char* what;
        std::function<std::shared_ptr<void>()> fault; // lives while the fault lasts
        std::string told;
    };
    const Case cases[] = {
        {"another running copy holds it",
         [&] {
             auto other = std::shared_ptr<FileLock>(new FileLock, [](FileLock* lock) {
                 fnFileLockRelease(*lock);
                 delete lock;
             });
             EXPECT_TRUE(fnFileLockAcquire(*other, lockFile));
             return other;
         },
         "The statistics files are in use by another running copy of Kestrova 2000.\r"
         "This change could not be saved."},
        {"a folder in its place",
         [&] {
             std::filesystem::remove(lockFile);
             std::filesystem::create_directory(lockFile);
             return nullptr;
         },
         "Unable to write to " + lockFile + "\rA folder stands in the file's place." + notChanged},
        {"a full disk", [] { return std::make_shared<OpenRefused>("/STAT.LCK", ENOSPC); },
         "Unable to write to " + lockFile + "\rThe disk is full." + notChanged},
        {"too many open files", [] { return std::make_shared<OpenRefused>("/STAT.LCK", EMFILE); },
         "Unable to write to " + lockFile + "\rToo many files are open." + notChanged},
        // Permissions do not stop root: the refusal stands in for them.
        {"a lock file nobody may open in a writable folder",
         [&] {
             ::chmod(lockFile.c_str(), 0);
             return std::make_shared<OpenRefused>("/STAT.LCK", EACCES);
         },
         "Unable to write to " + lockFile + "\rThe file may not be opened (permission denied)." +
             notChanged},
        {"a read-only folder without a lock file",
         [&] {
             std::filesystem::remove(lockFile);
             return std::make_shared<UnwritableFolder>(folder + "DATA");
         },
         "Unable to write to " + folder +
             "DATA\rThe folder is read-only (permission denied).\r"
             "Settings, statistics and customised games will not be saved in this session."},
    };
    const std::string files = read(kStatFile) + read(kStatLogFile) + read(kStatScrFile);
    const GameStatistics recorded = fnReadGameStatistics(st, 1, "Player 1");
    for (const Case& c : cases) {
        std::filesystem::remove_all(lockFile);
        write(kStatLockFile, "");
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
        ::chmod(lockFile.c_str(), 0644);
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
