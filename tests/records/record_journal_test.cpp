// The journal of a change of several record files: its form, what decoding refuses, and how the
// next reader or writer finishes a change that an ended run left in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/game_def_words.h"
#include "app/preference_keys.h"

#include "records/game_statistics.h"
#include "records/record_file.h"
#include "records/record_journal.h"
#include "records/records_fixture.h"
#include "records/records_view.h"
#include "support/unwritable_folder.h"
#include "support/write_faults.h"

using namespace kst;
using namespace kst::testing;

namespace {

using Kind = RecordFileChange::Kind;

// Statistics of one won game. The tests look for a won count of 1 for Anna to tell whether the
// journal's change is in effect, as no other record names her there.
const std::string kAnna =
    "Anna=000001 000000 000001 000000 000001 000000 000000000010 000000000000";

// One change of each kind. The append belongs at byte 149, the length of one complete log line
// (147 characters and the line end), so a test that applies it needs a log with exactly one whole
// line before that place.
std::vector<RecordFileChange> sampleChanges() {
    return {
        {Kind::Write, "STAT.DAT", crlf({"[Version]", "Version=0300", "", "[0001]", kAnna}), 0},
        {Kind::Append, "STAT_LOG.DAT", std::string(147, 'L') + "\r\n", 149},
        {Kind::Delete, "STAT_GLO.DAT", "", 0},
    };
}

// The order counts too: the same changes in another sequence are not equal. The sizes are compared
// first, which keeps the index within both vectors.
bool sameChanges(const std::vector<RecordFileChange>& a, const std::vector<RecordFileChange>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].kind != b[i].kind || a[i].file != b[i].file || a[i].bytes != b[i].bytes ||
            a[i].appendAt != b[i].appendAt)
            return false;
    return true;
}

TEST(RecordJournalForm, ReadsBackWhatWasWrittenAndRefusesAnythingElse) {
    const std::string journal = fnEncodeRecordJournal(sampleChanges());
    auto decoded = fnDecodeRecordJournal(journal);
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(sameChanges(*decoded, sampleChanges()));
    // An older journal named the files inside the data folder that held it.
    std::vector<RecordFileChange> older = sampleChanges();
    // Decoding has to drop the old folder prefix, so the result equals the changes with bare
    // names.
    for (RecordFileChange& change : older)
        change.file = "DATA\\" + change.file;
    decoded = fnDecodeRecordJournal(fnEncodeRecordJournal(older));
    ASSERT_TRUE(decoded);
    EXPECT_TRUE(sameChanges(*decoded, sampleChanges()));

    std::string oneByteChanged = journal;
    oneByteChanged.at(60) = '#';
    // These journals are encoded in the regular way, so it is the file name alone that decoding
    // has to refuse.
    auto withFile = [](const char* file) {
        return fnEncodeRecordJournal({{Kind::Write, file, "x", 0}});
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    // A journal is applied whole or not at all, so every kind of damage must be noticed before a
    // file is touched. Names count as well: only record files may be changed. The path with DATA
    // in front shows that dropping the old prefix is not enough, since what remains can still lead
    // out of the folder.
    const Case refused[] = {
        {"empty", ""},
        {"cut off", journal.substr(0, journal.size() - 5)},
        {"cut off before its end line", journal.substr(0, journal.find("END"))},
        {"one byte changed", oneByteChanged},
        {"the settings file", withFile("DATA\\CFG.DAT")},
        {"the settings file by its name", withFile("CFG.DAT")},
        {"a path out of the folder", withFile("DATA\\..\\..\\STAT.DAT")},
        {"a path into another folder", withFile("../STAT.DAT")},
        {"the journal itself", withFile("STAT.JNL")},
    };
    for (const Case& c : refused)
        EXPECT_FALSE(fnDecodeRecordJournal(c.bytes)) << c.what;
}

class RecordJournal : public RecordsTest {
  protected:
    // Puts the journal on disk without applying it, which is how a run leaves things when it ends
    // right after writing the journal.
    void leaveJournal(const std::vector<RecordFileChange>& changes) {
        write(kStatJournalFile, fnEncodeRecordJournal(changes));
    }
};

TEST_F(RecordJournal, ReadersGoByTheChangeAndTheNextStartFinishesItOnce) {
    const std::string log = std::string(147, 'A') + "\r\n";
    // The run ended after the first line of the log had been added and half of the second.
    const std::string cutOff = log + std::string(60, 'L');
    write(kStatLogFile, cutOff);
    write(kStatGloFile, "[Player 1]\r\n");
    leaveJournal(sampleChanges());

    // A reader sees the change made, and writes nothing.
    EXPECT_EQ(fnReadGameStatistics(st, 1, "Anna").record.won, 1);
    EXPECT_EQ(read(kStatLogFile), cutOff);
    EXPECT_TRUE(exists(kStatJournalFile));

    fnFinishPendingRecordChange(st);
    // The second call finds no journal and must do nothing; applied again by mere appending, the
    // log would get a third line.
    fnFinishPendingRecordChange(st);
    EXPECT_EQ(fnReadGameStatistics(st, 1, "Anna").record.won, 1);
    EXPECT_EQ(read(kStatLogFile), log + std::string(147, 'L') + "\r\n");
    EXPECT_FALSE(exists(kStatGloFile));
    EXPECT_FALSE(exists(kStatJournalFile));
    EXPECT_TRUE(ui.infos.empty());
    EXPECT_EQ(strayFiles(), 0);
}

TEST_F(RecordJournal, DamagedJournalIsSetAsideAndChangesNothing) {
    write(kStatLogFile, "old\r\n");
    std::string journal = fnEncodeRecordJournal(sampleChanges());
    journal.resize(journal.size() - 3);
    write(kStatJournalFile, journal);

    // A writer deals with a leftover journal before its own change. This one cannot be decoded, so
    // it is moved to the .bad name and the write goes on; the other files named in it stay as they
    // were.
    EXPECT_TRUE(fnWriteKey(st, path(kStatFile), "0002", "Bruno", "2"));
    EXPECT_EQ(read(kStatLogFile), "old\r\n");
    EXPECT_EQ(readBytes(path(kStatJournalFile) + ".bad"), journal);
    EXPECT_FALSE(exists(kStatJournalFile));
    ASSERT_EQ(ui.infos.size(), 1u);
    EXPECT_NE(ui.infos[0].find("was damaged"), std::string::npos);
}

TEST_F(RecordJournal, ChangeThatCannotBeFinishedJoinsTheNextInItsJournal) {
    // The statistics file cannot be replaced while a folder stands in its place.
    std::filesystem::create_directory(path(kStatFile));
    leaveJournal(sampleChanges());
    // The write counts as done although STAT_SCR has not been made: the new key is in the journal
    // together with the older change, and that is enough for readers and for the next start.
    EXPECT_TRUE(fnWriteKey(st, path(kStatScrFile), "0001", "01-01", "x"));
    // No file changes before the pending change is made; the readers see both.
    EXPECT_FALSE(exists(kStatScrFile));
    EXPECT_TRUE(exists(kStatJournalFile));
    std::string value;
    EXPECT_TRUE(fnReadKey(st, path(kStatScrFile), "0001", "01-01", "", value));
    EXPECT_EQ(value, "x");
    EXPECT_EQ(fnReadGameStatistics(st, 1, "Anna").record.won, 1);
    ASSERT_EQ(ui.infos.size(), 1u);
    EXPECT_EQ(ui.infos[0], "Unable to write to " + path(kStatFile) +
                               "\rA folder stands in the file's place.\r" +
                               std::string(kRecordChangePendingText));

    std::filesystem::remove(path(kStatFile));
    // With the folder gone both changes are completed in one go. The count of messages stays at 1,
    // so the finishing adds none.
    fnFinishPendingRecordChange(st);
    EXPECT_FALSE(exists(kStatJournalFile));
    EXPECT_TRUE(exists(kStatScrFile));
    EXPECT_EQ(fnReadGameStatistics(st, 1, "Anna").record.won, 1);
    EXPECT_EQ(ui.infos.size(), 1u);
}

// A disk that fills at any write of a game's recording: every reader shows the records without
// the game or with all of it, and once there is room again the change is made whole.
class RecordFullDisk : public RecordsTest {
  protected:
    // Six games give each pairing of three games and two players exactly once, with the even ones
    // won. The score of 500 set at the end is far above the earlier 10 to 35, so the game recorded
    // by the tests changes the hi-scores too. The copy in saved is the state before that game, to
    // which each run returns.
    void SetUp() override {
        RecordsTest::SetUp();
        st.GameDef[gd::CardCount] = 52;
        const char* names[] = {"FreeCell", "Klondike", "Spider"};
        for (int i = 0; i < 6; ++i) {
            setCurrent(kGames[i % 3], names[i % 3], kPlayers[i % 2]);
            setScore(10 + 5 * i);
            fnRecordGameResult(st, {i % 2 == 0, 100 + i, {2023, 1, 1 + i, 9, 30, 0}});
        }
        setCurrent(1, "FreeCell", "Player 1");
        setScore(500);
        saved = folder + "saved";
        std::filesystem::copy(folder + "DATA", saved);
    }
    // Only the files, the remembered failures and the messages go back. Preferences and the
    // current score live in st and stay, so a test that changes them has to reset them itself.
    void restore() {
        std::filesystem::remove_all(folder + "DATA");
        std::filesystem::copy(saved, folder + "DATA");
        st.writeFailures = {};
        ui.infos.clear();
    }
    std::string saved;
};

TEST_F(RecordFullDisk, ReadersNeverSeeHalfAGameAndRoomAgainFinishesIt) {
    const RecordsView before = readBack(st);
    fnRecordGameResult(st, kResult);
    const RecordsView after = readBack(st);
    ASSERT_FALSE(after == before);

    int refusedRuns = 0, pending = 0;
    // Each round allows one write more than the last, so every write of the recording is once the
    // first to be refused. With 0 not even the journal can be written and the game is not
    // recorded; with 1 the journal is in place and the next write fails. The loop ends at the
    // first round in which nothing was refused.
    for (int writes = 0;; ++writes) {
        restore();
        const std::string at = "the disk full after " + std::to_string(writes) + " writes";
        {
            DiskFullAfter full(writes);
            fnRecordGameResult(st, kResult);
            // Read while the disk is still full, since the readers must give a whole answer
            // without needing room.
            const RecordsView seen = readBack(st);
            EXPECT_TRUE(seen == before || seen == after) << at;
            // A journal in place is the change made: the readers go by it.
            if (exists(kStatJournalFile)) {
                ++pending;
                EXPECT_TRUE(seen == after) << at;
            }
            if (!full.refused()) break;
            ++refusedRuns;
            EXPECT_FALSE(ui.infos.empty()) << at << ": the player is told";
        }
        fnFinishPendingRecordChange(st); // the next start
        const RecordsView seen = readBack(st);
        EXPECT_TRUE(seen == before || seen == after) << at << ", room again";
        EXPECT_FALSE(exists(kStatJournalFile)) << at << ", room again";
        // A game that was not recorded is recorded the next time, once.
        if (seen == before) {
            fnRecordGameResult(st, kResult);
            EXPECT_TRUE(readBack(st) == after) << at << ", recorded again";
        }
        EXPECT_EQ(strayFiles(), 0) << at;
    }
    // Guards against a loop that tests nothing: if the faults never took hold, it would end in its
    // first round with all checks passed.
    EXPECT_GT(refusedRuns, 3);
    EXPECT_GT(pending, 0) << "no write after the journal's was refused";
}

// Once its journal is on disk a game is recorded for everything the player sees: the counts of
// this run, the hi-score window, the totals of the game-won window. A file that cannot be
// completed then is told once, with its cause, and the next start completes it.
TEST_F(RecordFullDisk, AGameWhoseFilesCannotBeCompletedYetCountsAsRecorded) {
    const std::string wonBefore = fnGetPrefField(st.prefs, pref::GamesWon, pref::GamesWonW);
    // The undisturbed run sets the standard: its outcome, the won count in the preferences, the
    // records as read and the plain files are what each faulty run is compared with.
    const GameRecordOutcome normal = fnRecordGameResult(st, kResult);
    const std::string wonNormally = fnGetPrefField(st.prefs, pref::GamesWon, pref::GamesWonW);
    const RecordsView after = readBack(st);
    // The overall scores are scrambled anew at each write: the readers compare them.
    const auto plainFiles = [this] {
        return read(kStatFile) + read(kStatLogFile) + read(kStatScrFile);
    };
    const std::string files = plainFiles();
    ASSERT_TRUE(normal.showHiScores);
    const std::string pending = "\r" + std::string(kRecordChangePendingText);

    struct Case {
        const char* what;
        // A shared_ptr<void> made from another shared_ptr still destroys the real object, so
        // different kinds of fault fit one field and end with the pointer.
        std::function<std::shared_ptr<void>()> fault; // lives while the fault lasts
        std::string told;
    };
    // The one write allowed in the first case is the journal's, so the log is the first file to be
    // refused. In the second case there is room enough, and only the statistics file cannot be
    // replaced.
    const Case cases[] = {
        {"a disk that fills after the journal", [] { return std::make_shared<DiskFullAfter>(1); },
         "Unable to write to " + path(kStatLogFile) + "\rThe disk is full." + pending},
        {"a read-only statistics file",
         [this] { return std::make_shared<ReadOnlyFile>(path(kStatFile)); },
         "Unable to write to " + path(kStatFile) + "\rThe file is read-only (permission denied)." +
             pending},
    };
    for (const Case& c : cases) {
        restore();
        // The recording raises this count in the preferences, which restore leaves alone; without
        // the reset each case would start one win too high.
        fnSetPrefField(st.prefs, pref::GamesWon, pref::GamesWonW, wonBefore);
        setScore(500);
        {
            const std::shared_ptr<void> fault = c.fault();
            const GameRecordOutcome outcome = fnRecordGameResult(st, kResult);
            EXPECT_EQ(outcome.hiScoreRank, normal.hiScoreRank) << c.what;
            EXPECT_EQ(outcome.showHiScores, normal.showHiScores) << c.what;
            EXPECT_EQ(outcome.congratulation, normal.congratulation) << c.what;
            EXPECT_EQ(fnGetPrefField(st.prefs, pref::GamesWon, pref::GamesWonW), wonNormally)
                << c.what;
            EXPECT_TRUE(readBack(st) == after) << c.what;
            EXPECT_TRUE(exists(kStatJournalFile)) << c.what;
            ASSERT_EQ(ui.infos.size(), 1u) << c.what;
            EXPECT_EQ(ui.infos[0], c.told) << c.what;
        }
        // A new start remembers no earlier failures, so they are cleared to match. The messages
        // are kept on purpose: their count must still be 1 after the finishing.
        st.writeFailures = {};
        fnFinishPendingRecordChange(st); // the next start
        EXPECT_FALSE(exists(kStatJournalFile)) << c.what;
        EXPECT_EQ(plainFiles(), files) << c.what;
        EXPECT_TRUE(readBack(st) == after) << c.what;
        EXPECT_EQ(ui.infos.size(), 1u) << c.what;
        EXPECT_EQ(strayFiles(), 0) << c.what;
    }
}

TEST_F(RecordFullDisk, ReadersOfAReadOnlyFolderGoByAPendingChangeWithoutWriting) {
    {
        // The fault lasts just for this block, long enough for the recording to leave its journal
        // behind.
        ReadOnlyFile readOnly(path(kStatFile));
        ASSERT_TRUE(readOnly);
        fnRecordGameResult(st, kResult);
    }
    ASSERT_TRUE(exists(kStatJournalFile));
    const RecordsView pending = readBack(st);
    const std::string stat = read(kStatFile), journal = read(kStatJournalFile);
    ui.infos.clear();
    st.writeFailures = {};
    UnwritableFolder readOnly(folder + "DATA");
    ASSERT_TRUE(readOnly);
    EXPECT_TRUE(readBack(st) == pending);
    // One win from the earlier games and one from the journal make 2; a reader that left the
    // journal out would give 1.
    EXPECT_EQ(fnReadGameStatistics(st, 1, "Player 1").record.won, 2);
    // The text after the check is evaluated only when it fails, so ui.infos[0] is not touched
    // while the list is empty.
    EXPECT_TRUE(ui.infos.empty()) << ui.infos[0];
    EXPECT_EQ(read(kStatFile), stat);
    EXPECT_EQ(read(kStatJournalFile), journal);
}

TEST_F(RecordFullDisk, AGameRecordedWhileAnotherIsPendingKeepsBoth) {
    const GameResult second{true, 80, {2024, 6, 2, 12, 0, 0}};
    // These two runs give the only states allowed below: the first game alone, or both. The state
    // before the first game is no longer valid once its journal is on disk.
    fnRecordGameResult(st, kResult);
    const RecordsView first = readBack(st);
    setScore(700);
    fnRecordGameResult(st, second);
    const RecordsView both = readBack(st);

    // The first count of writes that leaves the first game's journal in place.
    int firstWrites = 0;
    for (;; ++firstWrites) {
        restore();
        setScore(500);
        DiskFullAfter full(firstWrites);
        fnRecordGameResult(st, kResult);
        // Ends the test if a recording goes through without having left a journal; otherwise this
        // search would have no end.
        ASSERT_TRUE(full.refused()) << "no count of writes left the journal in place";
        if (exists(kStatJournalFile)) break;
    }
    const std::string pendingFolder = folder + "pending";
    // The copy is taken after the fault has ended and holds the files with the first game still
    // pending. Every round below starts from it.
    std::filesystem::copy(folder + "DATA", pendingFolder);
    // Here the journal to be replaced already holds the first game. If there is no room for the
    // joined one, the old journal must stay readable, so that a refusal costs the second game at
    // most.
    for (int writes = 0;; ++writes) {
        std::filesystem::remove_all(folder + "DATA");
        std::filesystem::copy(pendingFolder, folder + "DATA");
        const std::string at =
            "the second game with room for " + std::to_string(writes) + " writes";
        setScore(700);
        bool refused = false;
        {
            DiskFullAfter full(writes);
            fnRecordGameResult(st, second);
            refused = full.refused();
            const RecordsView seen = readBack(st);
            EXPECT_TRUE(seen == first || seen == both) << at;
        }
        fnFinishPendingRecordChange(st); // the next start
        const RecordsView seen = readBack(st);
        EXPECT_TRUE(seen == first || seen == both) << at << ", room again";
        EXPECT_FALSE(exists(kStatJournalFile)) << at << ", room again";
        // Unlike the loop for a single game, this one checks the next start before it ends, so the
        // round without a refusal is also shown to hold both games.
        if (!refused) {
            EXPECT_TRUE(seen == both) << at;
            break;
        }
    }
}

} // namespace
