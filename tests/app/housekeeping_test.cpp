/*
 * Runs the start-up housekeeping on a temporary program folder and checks which files it creates,
 * removes and leaves alone. The first tests call run(), which prepares the data folder and then
 * does the installation work: the version marker, the registry file and the sweep of older
 * installations. The last two call fnRemoveOrphanedTempFiles directly on a folder filled with
 * leftovers and lookalikes, once with the folder's lock free and once with it held elsewhere.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "app/housekeeping.h"
#include "app/shared_state.h"
#include "support/ended_process.h"
#include "support/held_folder_lock.h"
#include "support/test_program.h"

using namespace kst;

namespace {

struct Program : kst::test::TestProgram {
    // The data folder comes first because the housekeeping writes REGISTRY.DAT into it.
    void run() {
        fnEnsureDataFolder(st);
        fnInstallationHousekeeping(st);
    }
};

} // namespace

TEST(Housekeeping, FirstStartInAnEmptyFolder) {
    Program p;
    p.run();
    EXPECT_TRUE(p.dir.exists("DATA"));
    EXPECT_EQ(p.dir.read("KSTV0410.DAT"), "Kestrova version: 04.10\r\n");
    EXPECT_EQ(p.dir.read("DATA\\REGISTRY.DAT"),
              "HKEY_LOCAL_MACHINE\\Software\\Hollimar\\Kestrova\r\n");
    EXPECT_TRUE(p.ui.infos.empty());
}

TEST(Housekeeping, AnExistingMarkerIsLeftAlone) {
    Program p;
    p.dir.write("KSTV0410.DAT", "whatever it holds");
    p.run();
    EXPECT_EQ(p.dir.read("KSTV0410.DAT"), "whatever it holds");
}

TEST(Housekeeping, SweepOfOlderInstallations) {
    // Files in `present` are created before the run. Each should then appear in `removed` or
    // `kept`, as a file in neither list goes unchecked.
    struct Case {
        const char* name;
        std::vector<const char*> present;
        std::vector<const char*> removed, kept;
    };
    // Most cases pair the last name that is swept with the first that is not: GAME0100 goes and
    // GAME0101 stays, WP025 goes and WP026 stays. Each picture family is swept only if its key
    // picture (GAME0000, WB001 or CB001C) is present. KSTV0390 stays although KSTV0400 goes, so
    // markers are not chosen just by being lower than the current one.
    const Case cases[] = {
        {"older markers and the old library",
         {"KSTV0150.DAT", "KSTV0400.DAT", "KSTV0390.DAT", "KESTROVA.DLL"},
         {"KSTV0150.DAT", "KSTV0400.DAT", "KESTROVA.DLL"},
         {"KSTV0390.DAT"}},
        {"older markers and the old library in any case",
         {"kstv0200.dat", "Kestrova.dll", "kstv0410.dat"},
         {"kstv0200.dat", "Kestrova.dll"},
         {"kstv0410.dat"}},
        {"game pictures stay without picture 0",
         {"IMAGES\\GAME0005.BMP"},
         {},
         {"IMAGES\\GAME0005.BMP"}},
        {"game pictures go with picture 0",
         {"IMAGES\\GAME0000.BMP", "IMAGES\\GAME0005.BMP", "IMAGES\\GAME0100.BMP",
          "IMAGES\\GAME0101.BMP"},
         {"IMAGES\\GAME0000.BMP", "IMAGES\\GAME0005.BMP", "IMAGES\\GAME0100.BMP"},
         {"IMAGES\\GAME0101.BMP"}},
        {"marker pictures go with WB001",
         {"IMAGES\\WB001.BMP", "IMAGES\\WM000.BMP", "IMAGES\\WP025.BMP", "IMAGES\\WP026.BMP"},
         {"IMAGES\\WB001.BMP", "IMAGES\\WM000.BMP", "IMAGES\\WP025.BMP"},
         {"IMAGES\\WP026.BMP"}},
        {"marker pictures stay without WB001", {"IMAGES\\WM003.BMP"}, {}, {"IMAGES\\WM003.BMP"}},
        {"card pictures go with CB001C",
         {"IMAGES\\CB001C.BMP", "IMAGES\\CB005S.BMP", "IMAGES\\CM003H.BMP", "IMAGES\\CL003D.BMP",
          "IMAGES\\CB006C.BMP"},
         {"IMAGES\\CB001C.BMP", "IMAGES\\CB005S.BMP", "IMAGES\\CM003H.BMP", "IMAGES\\CL003D.BMP"},
         {"IMAGES\\CB006C.BMP"}},
        {"our own pictures are never touched", {"Images\\B001.bmp"}, {}, {"Images\\B001.bmp"}},
        {"older pictures in our own folder, in any case",
         {"Images\\B001.bmp", "Images\\game0000.bmp", "Images\\Game0007.BMP", "Images\\wb001.bmp",
          "Images\\Wp025.bmp", "Images\\cb001c.bmp", "Images\\cl003d.BMP"},
         {"Images\\game0000.bmp", "Images\\Game0007.BMP", "Images\\wb001.bmp", "Images\\Wp025.bmp",
          "Images\\cb001c.bmp", "Images\\cl003d.BMP"},
         {"Images\\B001.bmp"}},
    };
    for (const Case& c : cases) {
        // A new folder for each case; a key picture left from an earlier case would set off a
        // sweep in the next.
        Program p;
        for (const char* f : c.present)
            p.dir.write(f, "x");
        p.run();
        for (const char* f : c.removed)
            EXPECT_FALSE(p.dir.exists(f)) << c.name << ": " << f;
        for (const char* f : c.kept)
            EXPECT_TRUE(p.dir.exists(f)) << c.name << ": " << f;
    }
}

TEST(Housekeeping, AnUnwritableProgramFolderIsToldOnceAndNothingBreaks) {
    Program p;
    // A plain file takes the name DATA, so the folder can neither be created nor written into.
    p.dir.write("DATA", "a file, not a folder");
    p.run();
    ASSERT_EQ(p.ui.infos.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this tests a prefix. The
    // "\r" after the path shows that the first line of the message ends there.
    EXPECT_EQ(p.ui.infos[0].rfind("Unable to write to " + p.dir.file("DATA") + "\r", 0), 0u);
}

namespace {

// Temporary files of ours that a run ended midway through a write leaves in the data folder and
// in the program folder (the version marker), and files that only look like them.
struct DataFolder : Program {
    // The number in the name is that of the process that wrote the file. This one has ended, so
    // nobody will finish the write.
    const std::string dead =
        ".kst-write-" + std::to_string(kst::testing::fnEndedProcess()) + "-Ab12Cd";
    // The parent process is alive while the test runs, so a file with its number may still be in
    // use and must stay.
    const std::string running = ".kst-write-" + std::to_string(::getppid()) + "-Ab12Cd";
    // Our own number counts as left over too: this process has no write under way here, so an
    // earlier process must have had the same number.
    const std::string ours = ".kst-write-" + std::to_string(::getpid()) + "-Ab12Cd";
    // Built from the names above, so these lists must stay declared after them: members are
    // initialised in order of declaration. The form without a process number is an orphan in both
    // folders, the kst1A2F.TMP form only in DATA.
    const std::vector<std::string> orphans{"DATA\\" + dead,
                                           "DATA\\" + ours,
                                           "DATA\\.kst-write-Xy34Zw",
                                           "DATA\\kst1A2F.TMP",
                                           dead,
                                           ours,
                                           ".kst-write-Xy34Zw"};
    // Near misses: a running process, an ending that is too short, one number too many, ZZZZ in
    // place of 1A2F, a lower-case extension, or a folder that is not searched, such as Images.
    const std::vector<std::string> others{"DATA\\" + running,   "DATA\\CFG.DAT",
                                          "DATA\\STAT.DAT.bad", "DATA\\.kst-write-x",
                                          "DATA\\kstZZZZ.TMP",  "DATA\\kst1A2F.tmp",
                                          "DATA\\saved.GAM",    "DATA\\.kst-write-1-2-abcdef",
                                          "KSTV0410.DAT",       running,
                                          "kst1A2F.TMP",        "Images\\" + dead};
    DataFolder() {
        for (const auto& list : {orphans, others})
            for (const std::string& name : list)
                dir.write(name, "left over");
        dir.write("DATA\\.kst-write-" + dead + "\\inside", "a folder of that name");
    }
};

} // namespace

TEST(Housekeeping, OrphanedTemporaryFilesOfOursAreRemoved) {
    DataFolder p;
    // The result is the number of files removed, here seven: four in DATA and three in the program
    // folder.
    EXPECT_EQ(fnRemoveOrphanedTempFiles(p.st), int(p.orphans.size()));
    for (const std::string& name : p.orphans)
        EXPECT_FALSE(p.dir.exists(name)) << name;
    for (const std::string& name : p.others)
        EXPECT_TRUE(p.dir.exists(name)) << name;
    // The lock is free again for the records.
    EXPECT_EQ(p.st.recordLock.depth, 0);
}

TEST(Housekeeping, NothingIsRemovedWhileAnotherCopyHoldsTheDataFoldersLock) {
    DataFolder p;
    {
        // Held until the end of the block. Meanwhile the removal gives up with 0, and even the
        // orphans in the program folder stay, although the lock belongs to DATA.
        const test::HeldFolderLock otherCopy(p.dir.file("DATA/"));
        ASSERT_TRUE(otherCopy.held());
        EXPECT_EQ(fnRemoveOrphanedTempFiles(p.st), 0);
        for (const std::string& name : p.orphans)
            EXPECT_TRUE(p.dir.exists(name)) << name;
    }
    // With the lock released, the same call on the same files removes them all, so the 0 above was
    // due to the lock alone.
    EXPECT_EQ(fnRemoveOrphanedTempFiles(p.st), int(p.orphans.size()));
}
