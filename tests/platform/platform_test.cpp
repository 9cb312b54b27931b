#include <gtest/gtest.h>

#include <set>
#include <sys/stat.h>

#include "platform/colors.h"
#include "platform/cp1252.h"
#include "platform/file_system.h"
#include "platform/links.h"
#include "platform/missing_file.h"
#include "platform/paths.h"
#include "platform/registry_key.h"
#include "platform/ticks.h"
#include "support/temp_dir.h"

using namespace kst;
using kst::test::TempDir;

TEST(MulDiv, RoundsHalfAwayFromZeroAndRefusesDivisionByZero) {
    struct Case {
        int32_t a, b, c, want;
    };
    for (Case k : {Case{1, 1, 2, 1}, Case{-1, 1, 2, -1}, Case{1, -1, 2, -1}, Case{1, 1, -2, -1},
                   Case{3, 1, 4, 1}, Case{1, 1, 4, 0}, Case{-3, 1, 4, -1}, Case{2, 1, 3, 1},
                   Case{5, 7, 0, -1}, Case{255, 600, 256, 598},
                   // the product needs 64 bits; the result fits
                   Case{100000, 100000, 1000, 10000000},
                   // the result does not fit 32 bits
                   Case{INT32_MAX, 4, 2, -1}})
        EXPECT_EQ(MulDiv(k.a, k.b, k.c), k.want) << k.a << "*" << k.b << "/" << k.c;
}

TEST(Ticks, WaitsTheFullTimeAcrossTheWrapAndAbove2To31) {
    for (uint32_t start : {0u, 0x7FFFFFF0u, 0xFFFFFFF0u}) {
        uint32_t now = start;
        int steps = 0;
        fnWaitTicks(
            40, [&] { return now; },
            [&] {
                ++now;
                ++steps;
            });
        EXPECT_EQ(steps, 40) << start;
    }
    EXPECT_EQ(fnTicksElapsed(0xFFFFFFFBu, 5u), 10u);
}

TEST(Colors, ValuesSystemColoursAndColourCount) {
    EXPECT_EQ(fnRGB(0x11, 0x22, 0x33), 0x332211);
    EXPECT_EQ(fnRed(0x332211), 0x11);
    EXPECT_EQ(fnBlue(0x332211), 0x33);
    EXPECT_EQ(kColorBtnFace, -2147483633);
    EXPECT_EQ(fnColorToRGB(kColorBtnFace), fnRGB(212, 208, 200));
    EXPECT_EQ(fnColorToRGB(0x02008000), 0x008000);
    EXPECT_EQ(fnColorCountFor(16), 65536);
    EXPECT_EQ(fnColorCountFor(8), 256);
    EXPECT_EQ(fnColorCountFor(24), 16777216);
    EXPECT_EQ(fnColorCountFor(32), 999999999);
}

TEST(Paths, ProgramFolderAndNativeNames) {
    std::string folder = fnProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(fnDirectoryExists(folder));
    EXPECT_EQ(fnNativePath("DATA\\CFG.DAT"), "DATA/CFG.DAT");
    EXPECT_EQ(fnNativePath("Images\\B001.bmp"), "Images/B001.bmp"); // case kept
}

TEST(FileSystem, TempNamesAreUniqueAndCreatedExclusively) {
    TempDir dir;
    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        auto name = fnGetTempFileName(dir.path(), "rplX");
        ASSERT_TRUE(name);
        EXPECT_TRUE(fnFileExists(*name));
        std::string base = name->substr(dir.path().size());
        EXPECT_EQ(base.size(), 11u) << base; // rpl + 4 hex digits + .TMP
        EXPECT_EQ(base.substr(0, 3), "rpl");
        EXPECT_EQ(base.substr(7), ".TMP");
        names.insert(*name);
    }
    EXPECT_EQ(names.size(), 20u);
    EXPECT_FALSE(fnGetTempFileName(dir.file("missing"), "rpl"));
}

TEST(FileSystem, DeleteReportsTheRealResult) {
    TempDir dir;
    dir.write("A.DAT", "x");
    EXPECT_TRUE(fnDeleteFile(dir.file("A.DAT")));
    EXPECT_FALSE(fnDeleteFile(dir.file("A.DAT")));
    EXPECT_FALSE(fnDirectoryExists(dir.file("A.DAT")));
    EXPECT_TRUE(fnCreateDirectory(dir.file("SUB")));
    EXPECT_TRUE(fnCreateDirectory(dir.file("SUB"))); // already there
    EXPECT_TRUE(fnDirectoryExists(dir.file("SUB")));
    EXPECT_FALSE(fnFileExists(dir.file("SUB")));
}

TEST(FileSystem, AtomicWriteKeepsTheFileMode) {
    TempDir dir;
    dir.write("A.DAT", "old");
    ::chmod(dir.file("A.DAT").c_str(), 0640);
    ASSERT_TRUE(fnWriteFileAtomic(dir.file("A.DAT"), "new"));
    EXPECT_EQ(dir.read("A.DAT"), "new");
    struct stat sb;
    ASSERT_EQ(::stat(dir.file("A.DAT").c_str(), &sb), 0);
    EXPECT_EQ(sb.st_mode & 0777, 0640u);
    EXPECT_FALSE(fnWriteFileAtomic(dir.path(), "x")); // a folder is not replaced
}

TEST(RegistryStandIn, RecordsAKeyOnce) {
    TempDir dir;
    std::string file = dir.file("DATA\\REGISTRY.DAT");
    const char* key = "HKEY_LOCAL_MACHINE\\Software\\Hollimar\\Kestrova";
    EXPECT_FALSE(fnRegistryCreateKey(file, key)); // no data folder
    dir.write("DATA\\keep", "");
    EXPECT_FALSE(fnRegistryKeyExists(file, key));
    EXPECT_TRUE(fnRegistryCreateKey(file, key));
    EXPECT_TRUE(fnRegistryCreateKey(file, key));
    EXPECT_TRUE(fnRegistryKeyExists(file, "hkey_local_machine\\SOFTWARE\\Hollimar\\Kestrova"));
    EXPECT_EQ(dir.read("DATA\\REGISTRY.DAT"), std::string(key) + "\r\n");
}

TEST(Links, AddressesOfTheTwoKinds) {
    struct Case {
        const char* kind;
        const char* target;
        const char* want;
    };
    for (Case c : {Case{"http", "www.example.org/a.htm", "http://www.example.org/a.htm"},
                   Case{"HTTP", "https://example.org", "https://example.org"},
                   Case{"Http", "http://example.org", "http://example.org"},
                   // the scheme test ignores case, so no second scheme is put in front
                   Case{"HTTP", "HTTP://EXAMPLE.ORG", "HTTP://EXAMPLE.ORG"},
                   Case{"email", "news@example.org", "mailto:news@example.org"},
                   Case{"ftp", "example.org", ""}, Case{"", "x", ""}})
        EXPECT_EQ(fnLinkAddress(c.kind, c.target), c.want) << c.kind << " " << c.target;
    for (const char* s : {"http", "HTTPS", "mailto"})
        EXPECT_TRUE(fnLinkSchemeAllowed(s)) << s;
    for (const char* s : {"file", "javascript", "", "ftp"})
        EXPECT_FALSE(fnLinkSchemeAllowed(s)) << s;
}

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    for (int b = 0; b < 256; ++b)
        EXPECT_EQ(fnUnicodeToCp1252(fnCp1252ToUnicode(static_cast<unsigned char>(b))), b) << b;
    EXPECT_EQ(fnCp1252ToUnicode(0x80), U'\u20AC');
    EXPECT_EQ(fnCp1252ToUnicode(0xE9), U'\u00E9');
    EXPECT_EQ(fnUnicodeToCp1252(U'\u4E2D'), -1);
}

TEST(MissingFile, StopsWithTheMessageAndANonZeroExit) {
    TempDir dir;
    RecordingUi ui;
    dir.write("GAMES.DAT", "");
    EXPECT_TRUE(fnCheckFile(ui, dir.file("GAMES.DAT")));
    EXPECT_TRUE(ui.stops.empty());
    EXPECT_FALSE(fnCheckFile(ui, dir.file("KST.RGF")));
    ASSERT_EQ(ui.stops.size(), 1u);
    EXPECT_EQ(ui.stops[0], "Cannot find file:\r" + dir.file("KST.RGF") +
                               "\rCopy the file into the directory that above is specified\r"
                               "or reinstall the program.");
    EXPECT_NE(ui.exitCode, 0);
    EXPECT_NE(ui.exitCode, -1);
    EXPECT_FALSE(fnCheckImagesFile(ui, dir.file("Images/B001.bmp")));
    EXPECT_EQ(ui.stops[1].rfind("Cannot find images file:\r", 0), 0u);
}
