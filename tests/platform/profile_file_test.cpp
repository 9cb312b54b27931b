#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/folder_lock.h"
#include "platform/profile_file.h"
#include "support/coarse_file_times.h"
#include "support/file_size_limit.h"
#include "support/held_folder_lock.h"
#include "support/temp_dir.h"

using namespace kst;
using kst::test::TempDir;

namespace {

// The same lines, once with CR LF and once with LF alone: both must read alike.
std::string sample(const char* eol) {
    std::string lines[] = {"; written by hand",
                           "[Preference]",
                           "Game_name=Spider",
                           "Empty=",
                           "  Spaced  =   two words  ",
                           "Quoted=\" padded \"",
                           "Single='x'",
                           "Mismatch=\"abc'",
                           "Dup=first",
                           "Dup=second",
                           "Accented=Jos\xE9",
                           "Num=42",
                           "Neg=-7",
                           "Hex=$FF",
                           "Bad=12a",
                           "Big=99999999999",
                           "Padded= 5 ",
                           "[preference]",
                           "Other=in the second copy",
                           "[Caf\xC9]",
                           "User001=Anna"};
    std::string out;
    for (const auto& l : lines)
        out += l + eol;
    return out;
}

} // namespace

TEST(ProfileRead, StringsByCaseRulesTrimmingQuotesAndFirstMatch) {
    struct Case {
        const char* section;
        const char* key;
        const char* want;
    };
    const Case cases[] = {
        {"preference", "game_NAME", "Spider"}, // names match without regard to case
        {"Preference", "Empty", ""},           // present and empty is not the default
        {"Preference", "Missing", "default"},  // absent key
        {"Missing", "Game_name", "default"},   // absent section
        {"Preference", "Spaced", "two words"}, // key and value trimmed
        {"Preference", "Quoted", " padded "},  // one pair of quotes removed
        {"Preference", "Single", "x"},         //
        {"Preference", "Mismatch", "\"abc'"},  // quotes that do not pair stay
        {"Preference", "Dup", "first"},        // the first key wins
        {"Preference", "Other", "default"},    // only the first copy of a section counts
        {"Preference", "Accented", "Jos\xE9"}, // 8-bit bytes pass unchanged
        {"caf\xE9", "user001", "Anna"},        // accented names fold too
    };
    for (const char* eol : {"\r\n", "\n"}) {
        TempDir dir;
        dir.write("CFG.DAT", sample(eol));
        for (const Case& c : cases)
            EXPECT_EQ(profileReadString(dir.file("CFG.DAT"), c.section, c.key, "default"), c.want)
                << c.section << "/" << c.key << (eol[0] == '\n' ? " (LF)" : " (CR LF)");
    }
}

TEST(ProfileRead, IntegersFallBackOnAnythingButANumber) {
    TempDir dir;
    dir.write("CFG.DAT", sample("\r\n"));
    struct Case {
        const char* key;
        int32_t want;
    };
    for (Case c :
         {Case{"Num", 42}, Case{"Neg", -7}, Case{"Hex", 255}, Case{"Bad", -99}, Case{"Empty", -99},
          Case{"Big", -99}, Case{"Padded", 5}, Case{"Missing", -99}, Case{"Game_name", -99}})
        EXPECT_EQ(profileReadInt(dir.file("CFG.DAT"), "Preference", c.key, -99), c.want) << c.key;
}

TEST(ProfileRead, MissingFileGivesDefaultsAndNoSections) {
    TempDir dir;
    EXPECT_EQ(profileReadString(dir.file("NONE.DAT"), "A", "b", "d"), "d");
    EXPECT_TRUE(profileReadSectionNames(dir.file("NONE.DAT")).empty());
    EXPECT_FALSE(profileSectionExists(dir.file("NONE.DAT"), "A"));
}

TEST(ProfileRead, SectionListings) {
    TempDir dir;
    dir.write("CFG.DAT", sample("\n"));
    std::string path = dir.file("CFG.DAT");
    EXPECT_EQ(profileReadSectionNames(path),
              (std::vector<std::string>{"Preference", "preference", "Caf\xC9"}));
    auto keys = profileReadSection(path, "PREFERENCE");
    ASSERT_EQ(keys.size(), 15u);
    EXPECT_EQ(keys[0], "Game_name");
    EXPECT_EQ(keys[2], "Spaced");
    auto values = profileReadSectionValues(path, "Preference");
    EXPECT_EQ(values[6], (std::pair<std::string, std::string>{"Dup", "first"}));
    EXPECT_EQ(values[7], (std::pair<std::string, std::string>{"Dup", "first"}));
    EXPECT_TRUE(profileValueExists(path, "preference", "EMPTY"));
    EXPECT_FALSE(profileValueExists(path, "Preference", "Other"));
}

TEST(ProfileWrite, WhereUpdatesAndNewEntriesGo) {
    struct Case {
        const char* name;
        const char* before; // nullptr: no file
        const char* section;
        const char* key;
        const char* value;
        const char* after;
    };
    const Case cases[] = {
        {"update keeps the key's spelling", "[Preference]\r\nGame_Name=A\r\n", "PREFERENCE",
         "game_name", "B", "[Preference]\r\nGame_Name=B\r\n"},
        {"new key at the end of its section, before the blank lines",
         "[A]\r\nk1=1\r\n\r\n[B]\r\nk=2\r\n", "a", "k2", "3",
         "[A]\r\nk1=1\r\nk2=3\r\n\r\n[B]\r\nk=2\r\n"},
        {"new key in an empty section", "[A]\r\n[B]\r\n", "A", "k", "1", "[A]\r\nk=1\r\n[B]\r\n"},
        {"new section at the end of the file", "[A]\r\nk=1\r\n", "B", "x", "y",
         "[A]\r\nk=1\r\n\r\n[B]\r\nx=y\r\n"},
        {"a new file", nullptr, "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"LF lines come back as CR LF, other lines kept", ";note\n[A]\nk=1\nz = 9\n", "A", "k", "2",
         ";note\r\n[A]\r\nk=2\r\nz = 9\r\n"},
        {"only the first of two equal keys changes", "[A]\r\nk=1\r\nK=2\r\n", "A", "k", "3",
         "[A]\r\nk=3\r\nK=2\r\n"},
        {"a line break in a value cannot start a line", "[A]\r\n", "A", "k", "x\r\n[B]",
         "[A]\r\nk=x  [B]\r\n"},
        {"8-bit bytes unchanged", "", "Users", "User001", "Andr\xE9",
         "[Users]\r\nUser001=Andr\xE9\r\n"},
        {"a \"[\" inside a line starts no section", "[A]\r\nk=[x]\r\n m[=1\r\n", "A", "n", "2",
         "[A]\r\nk=[x]\r\n m[=1\r\nn=2\r\n"},
        {"an indented header, the last line without its end", "  [A]\nk=1", "a", "k", "2",
         "  [A]\r\nk=2\r\n"},
        {"a new section after a last line without its end", "[A]\r\nk=1", "B", "x", "y",
         "[A]\r\nk=1\r\n\r\n[B]\r\nx=y\r\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        if (c.before) dir.write("CFG.DAT", c.before);
        EXPECT_TRUE(profileWriteString(dir.file("CFG.DAT"), c.section, c.key, c.value)) << c.name;
        EXPECT_EQ(dir.read("CFG.DAT"), c.after) << c.name;
    }
}

TEST(ProfileWrite, DeletingKeysAndSections) {
    TempDir dir;
    std::string path = dir.file("CFG.DAT");
    dir.write("CFG.DAT", "[A]\r\nk=1\r\nm=2\r\n[B]\r\nx=1\r\n[C]\r\ny=2\r\n");
    EXPECT_TRUE(profileDeleteKey(path, "a", "K"));
    EXPECT_TRUE(profileEraseSection(path, "b"));
    EXPECT_EQ(dir.read("CFG.DAT"), "[A]\r\nm=2\r\n[C]\r\ny=2\r\n");
    // Removing what is not there succeeds and leaves the bytes as they were.
    dir.write("CFG.DAT", "[A]\nm=2\n");
    EXPECT_TRUE(profileDeleteKey(path, "A", "none"));
    EXPECT_TRUE(profileEraseSection(path, "none"));
    EXPECT_EQ(dir.read("CFG.DAT"), "[A]\nm=2\n");
    EXPECT_TRUE(profileDeleteKey(dir.file("NONE.DAT"), "A", "k"));
    EXPECT_FALSE(dir.exists("NONE.DAT"));
}

TEST(ProfileWrite, RefusedWriteIsReportedAndCreatesNothing) {
    TempDir dir;
    std::vector<std::string> refused;
    IniFile ini(dir.file("DATA\\CFG.DAT"), [&](const std::string& p) { refused.push_back(p); });
    EXPECT_FALSE(ini.writeString("A", "k", "v")); // the folder does not exist
    EXPECT_FALSE(ini.writeInteger("A", "n", 1));
    EXPECT_EQ(refused,
              (std::vector<std::string>{dir.file("DATA/CFG.DAT"), dir.file("DATA/CFG.DAT")}));
    EXPECT_FALSE(dir.exists("DATA"));
    // A name that would break the file's lines is refused as well.
    dir.write("OK.DAT", "[A]\r\n");
    EXPECT_FALSE(profileWriteString(dir.file("OK.DAT"), "A", "k=x", "v"));
    EXPECT_FALSE(profileWriteString(dir.file("OK.DAT"), "A]", "k", "v"));
    EXPECT_EQ(dir.read("OK.DAT"), "[A]\r\n");
}

TEST(ProfileWrite, AFailureMidwayLeavesTheOldFileWhole) {
    TempDir dir;
    std::string old = "[A]\r\nk=1\r\n";
    dir.write("CFG.DAT", old);
    // A file-size limit below the new content makes the write fail halfway, as a full disk would.
    bool ok;
    {
        const kst::test::FileSizeLimit disk(64);
        ASSERT_TRUE(disk.ok());
        ok = profileWriteString(dir.file("CFG.DAT"), "A", "long", std::string(500, 'x'));
    }

    EXPECT_FALSE(ok);
    EXPECT_EQ(dir.read("CFG.DAT"), old);
    int entries = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "the temporary file must not stay behind";
}

TEST(ProfileParseInt, Forms) {
    struct Case {
        const char* text;
        bool ok;
        int32_t value;
    };
    for (Case c :
         {Case{"0", true, 0}, Case{"+12", true, 12}, Case{"-2147483648", true, INT32_MIN},
          Case{"2147483648", false, 0}, Case{"0x10", true, 16}, Case{"$FFFFFFFF", true, -1},
          Case{"", false, 0}, Case{"-", false, 0}, Case{"1 2", false, 0}, Case{"1.5", false, 0}}) {
        int32_t v = 0;
        EXPECT_EQ(profileParseInt(c.text, v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

namespace {

// Runs the change in a process of its own, as another program changing the file would.
void inAnotherProcess(const std::function<void()>& change) {
    const pid_t pid = fork();
    if (pid == 0) {
        change();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
}

void writeInPlace(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

TEST(ProfileCache, EveryChangeOnDiskIsSeenAtTheNextRead) {
    struct Case {
        const char* name;
        bool settle; // let the file system's clock move on after the file is first written
        std::function<void(const std::string& path)> change;
        const char* want;
    };
    const Case cases[] = {
        {"rewritten in place, same size, at once", false,
         [](const std::string& p) { writeInPlace(p, "[A]\r\nk=2\r\n"); }, "2"},
        {"rewritten in place, same size, later", true,
         [](const std::string& p) { writeInPlace(p, "[A]\r\nk=2\r\n"); }, "2"},
        {"rewritten in place, same size, modification time put back", true,
         [](const std::string& p) {
             const auto time = std::filesystem::last_write_time(p);
             writeInPlace(p, "[A]\r\nk=2\r\n");
             std::filesystem::last_write_time(p, time);
         },
         "2"},
        {"rewritten in place, longer", true,
         [](const std::string& p) { writeInPlace(p, "[A]\r\nk=22\r\n"); }, "22"},
        {"replaced by another file", true,
         [](const std::string& p) {
             writeInPlace(p + ".new", "[A]\r\nk=3\r\n");
             std::filesystem::rename(p + ".new", p);
         },
         "3"},
        {"deleted", true, [](const std::string& p) { std::filesystem::remove(p); }, "default"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.file("CFG.DAT");
        dir.write("CFG.DAT", "[A]\r\nk=1\r\n");
        if (c.settle) std::this_thread::sleep_for(std::chrono::milliseconds(30));
        ASSERT_EQ(profileReadString(path, "A", "k", "default"), "1") << c.name;
        ASSERT_EQ(profileReadString(path, "A", "k", "default"), "1") << c.name;
        inAnotherProcess([&] { c.change(path); });
        EXPECT_EQ(profileReadString(path, "A", "k", "default"), c.want) << c.name;
        EXPECT_EQ(profileReadString(path, "a", "K", "default"), c.want) << c.name << ", again";
    }
}

TEST(ProfileCache, AWriteIsReadBackAtOnce) {
    TempDir dir;
    IniFile ini(dir.file("CFG.DAT"));
    dir.write("CFG.DAT", "[A]\r\nk=1\r\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    ASSERT_EQ(ini.readString("A", "k", ""), "1");
    ASSERT_TRUE(ini.writeString("A", "k", "2"));
    EXPECT_EQ(ini.readString("A", "k", ""), "2");
    ASSERT_TRUE(ini.writeInteger("B", "n", 7));
    EXPECT_EQ(ini.readInteger("B", "n", 0), 7);
    EXPECT_EQ(ini.readSections(), (std::vector<std::string>{"A", "B"}));
    ASSERT_TRUE(ini.deleteKey("A", "k"));
    EXPECT_FALSE(ini.valueExists("A", "k"));
    ASSERT_TRUE(ini.eraseSection("B"));
    EXPECT_FALSE(ini.sectionExists("B"));
    EXPECT_EQ(dir.read("CFG.DAT"), "[A]\r\n\r\n");
    // A refused write leaves what is read as it was.
    EXPECT_FALSE(ini.writeString("A", "bad=key", "x"));
    EXPECT_EQ(ini.readSection("A"), std::vector<std::string>{});
}

namespace {

std::string keyNumber(int n) {
    std::string key = "k"; // appended: GCC 12 warns falsely on "k" + string
    key += std::to_string(n);
    return key;
}

} // namespace

TEST(ProfileCache, AFileIsReadOncePerChange) {
    const auto readAll = [](const std::string& path) {
        for (int n = 0; n < 30; ++n)
            profileReadString(path, "A", keyNumber(n % 3), "");
    };
    struct Case {
        const char* name;
        bool aged; // the file's last change lies further back than any file clock's tick
        std::function<void(const std::string&path)> before, reads;
        uint64_t filesRead;
    };
    const Case cases[] = {
        {"many reads", true, nullptr, readAll, 1},
        {"many reads after our own write, at once", false,
         [&](const std::string& p) { profileWriteString(p, "A", "k1", "mine"); }, readAll, 0},
        {"a batch that reads between its changes, and its write", true, nullptr,
         [](const std::string& p) {
             ProfileBatch batch(p);
             for (int n = 0; n < 20; ++n) {
                 profileWriteString(p, "A", keyNumber(n), std::to_string(n));
                 EXPECT_EQ(profileReadString(p, "A", keyNumber(n), ""), std::to_string(n));
             }
         },
         1},
        {"another copy's change", true,
         [&](const std::string& p) {
             readAll(p);
             inAnotherProcess([&] {
                 writeInPlace(p + ".new", "[A]\r\nk=other\r\n");
                 std::filesystem::rename(p + ".new", p);
             });
         },
         readAll, 1},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.file("CFG.DAT");
        dir.write("CFG.DAT", "[A]\r\nk0=0\r\nk1=1\r\n[B]\r\nm=2\r\n");
        std::optional<kst::testing::AgedFileTimes> aged;
        if (c.aged) aged.emplace(int64_t(60) * 1'000'000'000);
        if (c.before) c.before(path);
        const uint64_t before = profileFilesRead();
        c.reads(path);
        EXPECT_EQ(profileFilesRead() - before, c.filesRead) << c.name;
    }
}

TEST(ProfileCache, CoarseFileTimesNeverServeOrWriteBackAnOldVersion) {
    struct Case {
        const char* fileSystem;
        int64_t tickNs;
    };
    const Case cases[] = {
        {"ext4 with 128-byte inodes", 1'000'000'000},
        {"FAT", 2'000'000'000},
        {"exFAT", 10'000'000},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::string path = dir.file("CFG.DAT");
        kst::testing::CoarseFileTimes coarse(c.tickNs);
        // The first version, its reading and another program's change of the same size, all
        // within one tick of the file times: the times and the size say nothing changed.
        coarse.waitForTickStart();
        dir.write("CFG.DAT", "[A]\r\nk=1\r\n");
        ASSERT_EQ(profileReadString(path, "A", "k", ""), "1") << c.fileSystem;
        inAnotherProcess([&] { writeInPlace(path, "[A]\r\nk=2\r\n"); });
        EXPECT_EQ(profileReadString(path, "A", "k", ""), "2") << c.fileSystem;
        // Nor is a write built on the old version.
        inAnotherProcess([&] { writeInPlace(path, "[A]\r\nk=3\r\n"); });
        ASSERT_TRUE(profileWriteString(path, "A", "j", "4")) << c.fileSystem;
        EXPECT_EQ(dir.read("CFG.DAT"), "[A]\r\nk=3\r\nj=4\r\n") << c.fileSystem;
        // Nor on our own version, changed in place at once by another program.
        inAnotherProcess([&] { writeInPlace(path, "[A]\r\nk=5\r\nj=4\r\n"); });
        ASSERT_TRUE(profileWriteString(path, "A", "m", "6")) << c.fileSystem;
        EXPECT_EQ(dir.read("CFG.DAT"), "[A]\r\nk=5\r\nj=4\r\nm=6\r\n") << c.fileSystem;
    }
}

namespace {

// Runs the changes in processes of their own, all at once, as running copies would.
void inProcessesAtOnce(int count, const std::function<void(int)>& change) {
    std::vector<pid_t> children;
    for (int i = 0; i < count; ++i) {
        const pid_t pid = fork();
        if (pid == 0) {
            change(i);
            _exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
}

} // namespace

TEST(ProfileLock, TwoRunningCopiesLoseNoneOfEachOthersChanges) {
    TempDir dir;
    const std::string path = dir.file("CFG.DAT");
    dir.write("CFG.DAT", "[Parameters]\r\nRun_Exe=0\r\n");
    constexpr int kKeys = 150, kCounts = 40;
    inProcessesAtOnce(2, [&](int copy) {
        for (int i = 0; i < kKeys; ++i) {
            profileWriteString(path, "Keys",
                               "Copy" + std::to_string(copy) + "_" + std::to_string(i),
                               std::to_string(i));
            if (i % (kKeys / kCounts) != 0) continue;
            // A value worked out from the one read, as a start counts itself.
            FolderLock counting(path);
            profileWriteInt(path, "Parameters", "Run_Exe",
                            profileReadInt(path, "Parameters", "Run_Exe", 0) + 1);
        }
    });
    const auto keys = profileReadSectionValues(path, "Keys");
    EXPECT_EQ(keys.size(), size_t(2 * kKeys));
    for (int copy = 0; copy < 2; ++copy)
        for (int i = 0; i < kKeys; ++i)
            EXPECT_EQ(profileReadString(path, "Keys",
                                        "Copy" + std::to_string(copy) + "_" + std::to_string(i),
                                        ""),
                      std::to_string(i));
    EXPECT_EQ(profileReadInt(path, "Parameters", "Run_Exe", 0), 2 * (kKeys / (kKeys / kCounts)));
}

// A value worked out under the lock inside a batch is written at the batch's end: the lock lasts
// until then, so no other copy's change comes in between.
TEST(ProfileBatch, ALockTakenInsideABatchCoversTheBatchsWrite) {
    TempDir dir;
    const std::string path = dir.file("CFG.DAT");
    dir.write("CFG.DAT", "[Parameters]\r\nRun_Exe=4\r\n");
    {
        const ProfileBatch batch(path);
        {
            const FolderLock counting(path);
            ASSERT_TRUE(counting.held());
            profileWriteInt(path, "Parameters", "Run_Exe",
                            profileReadInt(path, "Parameters", "Run_Exe", 0) + 1);
        }
        EXPECT_FALSE(test::HeldFolderLock(dir.path()).held()) << "the lock ended before the write";
        EXPECT_EQ(dir.read("CFG.DAT"), "[Parameters]\r\nRun_Exe=4\r\n");
    }
    EXPECT_EQ(dir.read("CFG.DAT"), "[Parameters]\r\nRun_Exe=5\r\n");
    EXPECT_TRUE(test::HeldFolderLock(dir.path()).held()) << "the lock outlived the batch";
}

TEST(ProfileBatch, WritesOnceWhatSeparateWritesWould) {
    const std::string start = "[Preference]\r\nGame_Name=A\r\nDup=1\r\nDup=2\r\nSame=x\r\n\r\n"
                              "[Users]\r\nUser001=Anna\r\nUser002=Ben\r\n[Old]\r\nk=1\r\n"
                              "[Scores]\r\nPlayer 10=a\r\nPlayer 1 = b\r\n";
    // Updates keep the spelling and change the first of equal keys, new keys go to the end of
    // their section, a new section to the end of the file; a key deleted and written again goes
    // to the end, and a value written as it stands changes nothing.
    const std::function<void(IniFile&)> changes = [](IniFile& ini) {
        ini.writeString("preference", "GAME_NAME", "B");
        ini.writeString("Preference", "dup", "3");
        ini.writeString("Preference", "Same", "x");
        ini.writeString("Preference", "New", "n");
        ini.deleteKey("Users", "User001");
        ini.writeString("Users", "User001", "Cara");
        ini.eraseSection("Old");
        ini.writeString("Added", "k", "v");
        ini.writeInteger("Added", "n", -5);
        // A key is its whole name: one that begins another key's name is not that key.
        ini.writeString("Scores", "Player 1", "c");
    };
    TempDir dir;
    dir.write("ONE.DAT", start);
    dir.write("MANY.DAT", start);
    IniFile many(dir.file("MANY.DAT"));
    changes(many);

    IniFile one(dir.file("ONE.DAT"));
    const uint64_t before = profileFilesWritten();
    {
        const IniFile::Batch outer = one.batch();
        {
            // A batch opened inside another joins it.
            const IniFile::Batch inner = one.batch();
            changes(one);
        }
        EXPECT_EQ(dir.read("ONE.DAT"), start) << "nothing is written before the batch ends";
        // The batch's own reads see its changes.
        EXPECT_EQ(one.readString("Preference", "Game_Name", ""), "B");
        EXPECT_EQ(one.readSection("Users"), (std::vector<std::string>{"User002", "User001"}));
        EXPECT_FALSE(one.sectionExists("Old"));
        EXPECT_EQ(one.readInteger("Added", "n", 0), -5);
        EXPECT_EQ(one.readSectionValues("Scores"),
                  (std::vector<std::pair<std::string, std::string>>{{"Player 10", "a"},
                                                                    {"Player 1", "c"}}));
    }
    EXPECT_EQ(profileFilesWritten() - before, 1u);
    EXPECT_EQ(dir.read("ONE.DAT"), dir.read("MANY.DAT"));

    // A batch whose values are those of the file writes nothing.
    {
        const IniFile::Batch again = one.batch();
        one.writeString("Preference", "Game_Name", "B");
        one.writeString("Users", "User001", "Cara");
        one.deleteKey("Old", "k");
    }
    EXPECT_EQ(profileFilesWritten() - before, 1u);
}

TEST(ProfileBatch, ItsReadsSeeTheFileItWillWrite) {
    struct Case {
        const char* name;
        const char* before;
        std::function<void(IniFile&)> changes;
        const char* after;
    };
    // An edit that counts the keys it is given into one more key.
    const auto counted = [](const ProfileSectionValues& values) {
        return std::vector<ProfileKeyChange>{{"count", std::to_string(values.size())},
                                             {"gone", std::nullopt}};
    };
    const Case cases[] = {
        {"a section erased brings up a later one of its name",
         "[A]\r\nk=1\r\n[B]\r\nm=1\r\n[a]\r\nk=2\r\n",
         [](IniFile& ini) {
             ini.eraseSection("A");
             ini.writeString("A", "n", "3");
         },
         "[B]\r\nm=1\r\n[a]\r\nk=2\r\nn=3\r\n"},
        {"a section erased and written again goes to the end", "[A]\r\nk=1\r\n\r\n[B]\r\nm=1\r\n",
         [](IniFile& ini) {
             ini.eraseSection("A");
             ini.writeString("A", "k", "2");
             ini.writeString("B", "new", "x");
         },
         "[B]\r\nm=1\r\nnew=x\r\n\r\n[A]\r\nk=2\r\n"},
        {"an edit works on the section as the earlier changes left it", "[A]\r\nk=1\r\ngone=1\r\n",
         [&](IniFile& ini) {
             ini.writeString("A", "m", "2");
             ini.editSection("A", counted);
             ini.editSection("New", counted);
         },
         "[A]\r\nk=1\r\nm=2\r\ncount=3\r\n\r\n[New]\r\ncount=0\r\n"},
    };
    const auto reads = [](IniFile& ini) {
        std::vector<std::string> seen = ini.readSections();
        for (const std::string& section : ini.readSections())
            for (const auto& [key, value] : ini.readSectionValues(section))
                seen.push_back(section + "." + key + "=" + value);
        return seen;
    };
    for (const Case& c : cases) {
        TempDir dir;
        dir.write("CFG.DAT", c.before);
        IniFile ini(dir.file("CFG.DAT"));
        std::vector<std::string> inBatch;
        {
            const IniFile::Batch batch = ini.batch();
            c.changes(ini);
            inBatch = reads(ini);
        }
        EXPECT_EQ(dir.read("CFG.DAT"), c.after) << c.name;
        EXPECT_EQ(inBatch, reads(ini)) << c.name;
    }
}

TEST(ProfileBatch, KeepsWhatAnotherCopyWroteMeanwhile) {
    TempDir dir;
    const std::string path = dir.file("CFG.DAT");
    dir.write("CFG.DAT", "[A]\r\nk=1\r\n");
    ProfileBatch batch(path);
    ASSERT_TRUE(profileWriteString(path, "A", "mine", "2"));
    dir.write("CFG.DAT", "[A]\r\nk=1\r\ntheirs=3\r\n"); // another copy's write
    EXPECT_TRUE(batch.commit());
    EXPECT_EQ(dir.read("CFG.DAT"), "[A]\r\nk=1\r\ntheirs=3\r\nmine=2\r\n");
}

TEST(ProfileLock, AWriteThatCannotGetTheLockIsRefusedAndLeavesTheFileAsItWas) {
    const std::string start = "[A]\r\nk=1\r\nm=2\r\n";
    const std::pair<const char*, std::function<bool(IniFile&)>> writes[] = {
        {"one key", [](IniFile& ini) { return ini.writeString("A", "k", "9"); }},
        {"a key deleted", [](IniFile& ini) { return ini.deleteKey("A", "k"); }},
        {"a section erased", [](IniFile& ini) { return ini.eraseSection("A"); }},
        {"a batch",
         [](IniFile& ini) {
             IniFile::Batch batch = ini.batch();
             ini.writeString("A", "k", "9");
             ini.writeString("B", "n", "new");
             return batch.commit();
         }},
    };
    for (const auto& [name, write] : writes) {
        TempDir dir;
        dir.write("CFG.DAT", start);
        int refusals = 0;
        IniFile ini(dir.file("CFG.DAT"), [&](const std::string&) { ++refusals; });
        {
            const test::HeldFolderLock otherCopy(dir.path());
            ASSERT_TRUE(otherCopy.held());
            errno = 0;
            EXPECT_FALSE(write(ini)) << name;
            EXPECT_EQ(errno, EWOULDBLOCK) << name;
            EXPECT_EQ(refusals, 1) << name;
            EXPECT_EQ(dir.read("CFG.DAT"), start) << name;
            EXPECT_EQ(ini.readString("A", "k", ""), "1")
                << name << ": nothing refused is read back";
        }
        size_t entries = 0;
        for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path()))
            ++entries;
        EXPECT_EQ(entries, 1u) << name << ": no temporary file stays behind";
        // Once the other copy lets go, the same write goes through.
        EXPECT_TRUE(write(ini)) << name;
        EXPECT_NE(dir.read("CFG.DAT"), start) << name;
    }
}
