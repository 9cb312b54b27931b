// The record-file layer on disk: version headers, the old hi-score upgrade, damaged files, failed
// and interrupted writes, and the lock against a second running copy.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

#include "app/game_def_words.h"
#include "platform/folder_lock.h"
#include "records/game_log.h"
#include "records/record_file.h"
#include "records/records_fixture.h"
#include "records/records_view.h"
#include "support/held_folder_lock.h"
#include "support/unwritable_folder.h"

using namespace kst;
using namespace kst::testing;

namespace {

class RecordFile : public RecordsTest {};

// Lowers the largest file this process may write, as a full disk would, for one scope.
class FileSizeLimit {
  public:
    // SIGXFSZ is ignored because its default action ends the process; once it is ignored, a write
    // past the limit fails with an error that the program can report. Only the soft limit is
    // lowered. The hard limit is passed on as it was read, since a process without privileges
    // could not raise it again. The limit holds for the whole process, so within the scope it
    // applies to every file the test writes.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lower{bytes, saved_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lower);
    }
    // The limit goes back up before the signal's old handling returns; in the opposite order a
    // write between the two calls could still end the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

  private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// The result says whether a file was made: true for the first call, false once the file is there,
// and then its entries must stay as they are. A file made by fnCreateFileIfMissing is empty,
// without a version header.
TEST_F(RecordFile, NewStatFilesHoldOnlyTheVersionHeaderAndAreNotMadeTwice) {
    EXPECT_TRUE(fnEnsureStatFile(st));
    EXPECT_TRUE(fnEnsureStatScrFile(st));
    EXPECT_EQ(read(kStatFile), "[Version]\r\nVersion=0300\r\n");
    EXPECT_EQ(read(kStatScrFile), "[Version]\r\nVersion=0300\r\n");
    write(kStatFile, crlf({"[Version]", "Version=0300", "", "[0001]", "Anna=1"}));
    EXPECT_FALSE(fnEnsureStatFile(st));
    EXPECT_EQ(read(kStatFile), crlf({"[Version]", "Version=0300", "", "[0001]", "Anna=1"}));
    EXPECT_TRUE(fnCreateFileIfMissing(st, path(kStatGloFile)));
    EXPECT_FALSE(fnCreateFileIfMissing(st, path(kStatGloFile)));
    EXPECT_EQ(read(kStatGloFile), "");
}

TEST_F(RecordFile, ReadersGiveDefaultsForMissingFilesAndFindSectionOffsets) {
    std::string value;
    EXPECT_FALSE(fnReadKey(st, path(kStatFile), "0001", "Anna", "dflt", value));
    EXPECT_EQ(value, "dflt");
    int64_t offset = 0;
    EXPECT_FALSE(fnFindSection(st, path(kStatFile), "[0001]", offset));

    write(kStatFile, crlf({"[Version]", "Version=0300", "", "[0001]", "Anna=12   "}));
    EXPECT_TRUE(fnFindSection(st, path(kStatFile), "[0001]", offset));
    // The offset counts bytes from the start of the file, line ends included: 11 for the [Version]
    // line, 14 for Version=0300 and 2 for the blank line make 27.
    EXPECT_EQ(offset, 27);
    EXPECT_TRUE(fnReadKey(st, path(kStatFile), "0001", "Anna", "", value));
    EXPECT_EQ(value, "12") << "trailing blanks go";
    std::vector<std::string> values;
    EXPECT_TRUE(fnReadKeys(st, path(kStatFile), "0001", {"Anna"}, {""}, values));
    // fnReadKeys keeps the three trailing blanks that fnReadKey drops, so one cannot replace the
    // other where the blanks matter.
    EXPECT_EQ(values[0], "12   ") << "as stored";
    EXPECT_TRUE(ui.infos.empty());
}

// A folder under the file's name makes opening fail even for a user whom file permissions do not
// stop. The read and the write each report it with the same cause, but the last sentence differs:
// one says what cannot be shown, the other that nothing was changed.
TEST_F(RecordFile, FileThatCannotBeOpenedIsReportedAndNothingIsWritten) {
    std::filesystem::create_directory(path(kStatFile)); // a folder where the file should be
    std::string value;
    EXPECT_FALSE(fnReadKey(st, path(kStatFile), "0001", "Anna", "d", value));
    EXPECT_FALSE(fnWriteKey(st, path(kStatFile), "0001", "Anna", "1"));
    ASSERT_EQ(ui.infos.size(), 2u);
    EXPECT_EQ(ui.infos[0], "Cannot open file " + path(kStatFile) +
                               "\rA folder stands in the file's place.\r"
                               "The records it holds cannot be shown.");
    EXPECT_EQ(ui.infos[1], "Cannot open file " + path(kStatFile) +
                               "\rA folder stands in the file's place.\r"
                               "The statistics files were not changed.");
    EXPECT_TRUE(std::filesystem::is_directory(path(kStatFile)));
}

TEST_F(RecordFile, ReplaceInFileAtAColumn) {
    EXPECT_FALSE(fnReplaceInFile(st, path(kStatFile), 1, "Anna=", "Dora="));
    EXPECT_FALSE(exists(kStatFile));
    write(kStatFile, crlf({"[0001]", "Anna=1", "Annabel=2", "[0002]", "Anna=3"}));
    // The text is replaced in every line that has it at column 1, whatever the section. The equals
    // sign belongs to the pattern: a bare Anna would also match Annabel=2.
    EXPECT_TRUE(fnReplaceInFile(st, path(kStatFile), 1, "Anna=", "Dora="));
    EXPECT_EQ(read(kStatFile), crlf({"[0001]", "Dora=1", "Annabel=2", "[0002]", "Dora=3"}));
}

TEST_F(RecordFile, OldHiScoreFileIsUpgradedOnce) {
    const std::string entry = "000052 000260 20240101 10:00:00 * Anna                         "
                              "000000000000000 Won ";
    // The upgrade goes by width, so the sample must have exactly 83 characters. A full entry only
    // gains the blank and the x of the end marker, 85 in all; the empty 01-02 is first filled with
    // 83 blanks and then gets the same marker.
    ASSERT_EQ(entry.size(), 83u);
    // The old format: no version, entries without the end marker, an entry cut short.
    write(kStatScrFile,
          crlf({"[0001]", "01-01=" + entry, "01-02=", "[Clear scores]", "Cleared=Y"}));
    EXPECT_TRUE(fnUpgradeStatScrFile(st));
    const std::string upgraded =
        crlf({"[Version]", "Version=0300", "", "[0001]", "01-01=" + entry + " x",
              "01-02=" + std::string(83, ' ') + " x", "[Clear scores]", "Cleared=Y"});
    EXPECT_EQ(read(kStatScrFile), upgraded);
    // With the version header now in place, a second call must not add another marker to entries
    // that have one.
    EXPECT_FALSE(fnUpgradeStatScrFile(st));
    EXPECT_EQ(read(kStatScrFile), upgraded);
}

TEST_F(RecordFile, OldSettingsValuesAreMendedWheneverTheHiScoreFileExists) {
    const std::string settings =
        crlf({"[Preference]", "Cards_Animate=S", "ConfirmQuit=S", "Sounds=S"});
    write("DATA\\CFG.DAT", settings);
    EXPECT_FALSE(fnUpgradeStatScrFile(st));
    EXPECT_EQ(read("DATA\\CFG.DAT"), settings) << "no hi-score file: nothing to do";
    // The mending depends on the hi-score file being there, not on its needing an upgrade. The
    // call returns false because that file is already current, yet CFG.DAT changes. It goes by key
    // and not by value: the S of Sounds stays.
    fnEnsureStatScrFile(st);
    EXPECT_FALSE(fnUpgradeStatScrFile(st)) << "already at 0300";
    EXPECT_EQ(read("DATA\\CFG.DAT"),
              crlf({"[Preference]", "Cards_Animate=Y", "ConfirmQuit=Y", "Sounds=S"}));
}

TEST_F(RecordFile, DamagedLineEndsAreRepairedKeepingEveryRecordAndACopy) {
    struct Case {
        const char* what;
        std::string damaged;
    };
    const Case cases[] = {
        {"line feeds only", "[Version]\nVersion=0300\n\n[0001]\nAnna=1\nBruno=2\n"},
        {"cut off", "[Version]\r\nVersion=0300\r\n\r\n[0001]\r\nAnna=1\r\nBruno=2"},
        {"mixed", "[Version]\r\nVersion=0300\n\r\n[0001]\nAnna=1\r\nBruno=2\r\n"},
    };
    for (const Case& c : cases) {
        ui.infos.clear();
        write(kStatFile, c.damaged);
        // Writing an unrelated key sets off the repair. In the cut off case Bruno=2 must get its
        // line end before Carla=3 is added, or the two records would run together in one line.
        EXPECT_TRUE(fnWriteKey(st, path(kStatFile), "0001", "Carla", "3")) << c.what;
        EXPECT_EQ(read(kStatFile), crlf({"[Version]", "Version=0300", "", "[0001]", "Anna=1",
                                         "Bruno=2", "Carla=3", ""}))
            << c.what;
        // The copy holds the bytes as they were before the repair. The cases share one name for
        // it, so a later copy has to replace the earlier one.
        EXPECT_EQ(readBytes(path(kStatFile) + ".bad"), c.damaged) << c.what;
        ASSERT_EQ(ui.infos.size(), 1u) << c.what;
        EXPECT_NE(ui.infos[0].find("was damaged"), std::string::npos) << c.what;
    }
}

TEST_F(RecordFile, FailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
    const std::string old = crlf({"[Version]", "Version=0300", "", "[0001]", "Anna=1"});
    write(kStatFile, old);
    {
        // The limit is eight bytes above the old size, so the new contents with their 200 sevens
        // cannot fit, while the old file stays within it.
        FileSizeLimit limit(old.size() + 8);
        EXPECT_FALSE(fnWriteKey(st, path(kStatFile), "0002", "Bruno", std::string(200, '7')));
    }
    EXPECT_EQ(read(kStatFile), old);
    EXPECT_EQ(strayFiles(), 0);
    ASSERT_EQ(ui.infos.size(), 1u);
    EXPECT_EQ(ui.infos[0], "Unable to write to " + path(kStatFile) +
                               "\rThe file is larger than the system allows.\r"
                               "The statistics files were not changed.");

    // The game log is appended to: a line that does not fit is taken back whole.
    const std::string log = std::string(147, 'L') + "\r\n";
    write(kStatLogFile, log);
    {
        // The log has 149 bytes and the limit is 169, so a new line can be written in part before
        // the failure. Those bytes must be removed again, or the next line would be added to a
        // fragment.
        FileSizeLimit limit(log.size() + 20);
        EXPECT_FALSE(fnAppendGameLog(st, true, 10, {}));
    }
    EXPECT_EQ(read(kStatLogFile), log);
}

TEST_F(RecordFile, WriteInterruptedByTheEndOfTheProgramLeavesTheOldFileWhole) {
    const std::string old = crlf({"[Version]", "Version=0300", "", "[0001]", "Anna=1"});
    write(kStatFile, old);
    // The child is killed in the middle of writing the new contents.
    auto writeUntilKilled = [&] {
        // EXPECT_EXIT runs this in a child process, so neither the signal setting nor the limit
        // reaches the other tests. With the default action the write past the limit ends the child
        // at once, and no error handling or cleanup of the program gets to run.
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit lower{};
        getrlimit(RLIMIT_FSIZE, &lower);
        lower.rlim_cur = old.size() + 8;
        setrlimit(RLIMIT_FSIZE, &lower);
        fnWriteKey(st, path(kStatFile), "0002", "Bruno", std::string(200, '7'));
        // Reached only if the write was not interrupted; the normal exit then fails the
        // KilledBySignal check.
        std::exit(0);
    };
    EXPECT_EXIT(writeUntilKilled(), ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(read(kStatFile), old);
}

TEST_F(RecordFile, SecondRunningCopyCannotWriteWhileTheLockIsHeld) {
    const std::string old = crlf({"[Version]", "Version=0300"});
    write(kStatFile, old);
    {
        const test::HeldFolderLock otherCopy(folder + "DATA");
        // Without the lock really held by the other side, the refusal below would prove nothing.
        ASSERT_TRUE(otherCopy.held());
        EXPECT_FALSE(fnWriteKey(st, path(kStatFile), "0001", "Anna", "1"));
        EXPECT_EQ(read(kStatFile), old);
        ASSERT_EQ(ui.infos.size(), 1u);
        EXPECT_NE(ui.infos[0].find("in use by another running copy"), std::string::npos);
    }
    // The refusal must not outlast the lock: the same write goes through as soon as the other side
    // lets go, and adds the missing section after a blank line.
    EXPECT_TRUE(fnWriteKey(st, path(kStatFile), "0001", "Anna", "1"));
    EXPECT_EQ(read(kStatFile), old + crlf({"", "[0001]", "Anna=1"}));
}

TEST_F(RecordFile, LockIsTakenOnceForNestedChanges) {
    RecordLockGuard outer(st);
    ASSERT_TRUE(outer);
    EXPECT_TRUE(fnWriteKey(st, path(kStatFile), "0001", "Anna", "1"));
    // The write inside asks for the lock that is already held. Afterwards the depth must be 1
    // again: 0 would mean that the inner change had released the outer lock, 2 that it had left a
    // level behind.
    EXPECT_EQ(st.recordLock.depth, 1);
}

} // namespace

namespace {

// Records read from a data folder the program may not write: every reader shows the real
// entries, and the player hears once why nothing will be saved.
class RecordsReadOnly : public RecordsTest {
  protected:
    // The records must be written here, while the folder still accepts them. The four games differ
    // in score, 20 to 35, in time and in date, so that a mixed-up entry shows in the comparison.
    void SetUp() override {
        RecordsTest::SetUp();
        st.GameDef[gd::CardCount] = 52;
        for (int i = 0; i < 4; ++i) {
            setCurrent(kGames[i % 3], "FreeCell", kPlayers[i % 2]);
            setScore(20 + 5 * i);
            fnRecordGameResult(st, {true, 100 + i, {2023, 1, 1 + i, 9, 30, 0}});
        }
    }
};

TEST_F(RecordsReadOnly, ReadersShowTheRealEntriesAndOneMessageNamesTheCause) {
    const RecordsView written = readBack(st);
    ASSERT_FALSE(written.ranking.empty());
    ASSERT_FALSE(written.hiScores.empty());
    ui.infos.clear();
    // Messages and remembered failures are cleared together, so that the one message counted below
    // comes from the read-only folder and not from the preparation.
    st.writeFailures = {};
    UnwritableFolder readOnly(folder + "DATA");
    if (!readOnly) GTEST_SKIP() << "no way to make a folder unwritable here";
    EXPECT_TRUE(readBack(st) == written);
    // Reading twice shows that the message is not repeated: two full reads and a refused write
    // still leave a single entry in ui.infos.
    EXPECT_TRUE(readBack(st) == written);
    // A change is refused without a word more.
    EXPECT_FALSE(fnWriteKey(st, path(kStatFile), "0001", "Anna", "x"));
    ASSERT_EQ(ui.infos.size(), 1u);
    EXPECT_EQ(ui.infos[0], "Unable to write to " + path(kStatFile) +
                               "\rThe folder is read-only (permission denied).\r"
                               "The statistics files were not changed.");
}

} // namespace
