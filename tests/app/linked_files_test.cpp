// Data files that are symbolic links (a settings file shared by two program folders, statistics
// kept on another disk) are written through the link: the file it leads to gets the change and
// the link stays a link.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <unistd.h>

#include "app/housekeeping.h"
#include "app/program_paths.h"
#include "app/record_paths.h"
#include "platform/file_system.h"
#include "records/record_file.h"
#include "support/ended_process.h"
#include "support/play_program.h"

using namespace kst;

namespace {

namespace fs = std::filesystem;

struct Linked {
    const char* name;
    const char* file;   // in the program folder, made a link to "shared/" + its name
    const char* before; // what the file the link leads to holds; nullptr: it is not made yet
    std::function<bool(test::PlayProgram&)> write;
    const char* after;
    std::vector<const char*> alongside = {}; // linked there too, not made yet
};

size_t filesIn(const std::string& folder, std::string_view prefix = "") {
    size_t count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().starts_with(prefix);
    return count;
}

bool writeSetting(test::PlayProgram& p) {
    return fnSettingsFile(p.st).writeString("Preference", "Game", "7");
}

} // namespace

TEST(LinkedFiles, AreWrittenThroughTheLinkWhichStaysALink) {
    const Linked cases[] = {
        {"the settings file", "DATA/CFG.DAT", "[Preference]\r\nGame=1\r\n", writeSetting,
         "[Preference]\r\nGame=7\r\n"},
        {"a settings file not made yet", "DATA/CFG.DAT", nullptr, writeSetting,
         "[Preference]\r\nGame=7\r\n"},
        {"a statistics file",
         "DATA/STAT.DAT",
         "[Version]\r\nVersion=0300\r\n",
         [](test::PlayProgram& p) {
             return fnWriteKey(p.st, fnProgramPath(p.st, kStatFile), "0001", "Anna", "1");
         },
         "[Version]\r\nVersion=0300\r\n\r\n[0001]\r\nAnna=1\r\n",
         {"DATA/STAT_LOG.DAT", "DATA/STAT_SCR.DAT", "DATA/STAT_GLO.DAT"}},
    };
    for (const Linked& c : cases) {
        test::PlayProgram p;
        const std::string link = p.dir.file(c.file);
        const std::string shared = "shared/" + fs::path(c.file).filename().string();
        fs::remove(link);
        fs::create_directories(p.dir.file("shared"));
        if (c.before) p.dir.write(shared, c.before);
        // A relative link, as one made in the folder would be.
        fs::create_symlink("../" + shared, link);
        for (const char* other : c.alongside)
            fs::create_symlink("../shared/" + fs::path(other).filename().string(),
                               p.dir.file(other));

        ASSERT_TRUE(c.write(p)) << c.name;
        EXPECT_TRUE(fs::is_symlink(link)) << c.name;
        EXPECT_EQ(p.dir.read(shared), c.after) << c.name;
        EXPECT_EQ(filesIn(p.dir.file("shared")), size_t(1)) << c.name << ": no temporary file";
        EXPECT_EQ(filesIn(p.dir.file("DATA"), kAtomicWritePrefix), size_t(0)) << c.name;
    }
}

// Anyone who may write in the data folder could put a link there that sends the program's writes
// to another file of the user: only the user's own links, and the administrator's, are followed.
TEST(LinkedFiles, OnlyLinksOfTheUserOrTheAdministratorAreFollowed) {
    struct Owner {
        uid_t link, user;
        bool followed;
    };
    for (const Owner& o : {Owner{1000, 1000, true}, Owner{0, 1000, true}, Owner{1001, 1000, false},
                           Owner{1000, 0, false}, Owner{0, 0, true}})
        EXPECT_EQ(fnMayFollowLink(o.link, o.user), o.followed) << o.link << " for " << o.user;

    test::PlayProgram p;
    const std::string link = p.dir.file("DATA/CFG.DAT"), target = p.dir.file("bashrc");
    p.dir.write("bashrc", "keep\n");
    fs::remove(link);
    fs::create_symlink(target, link);
    if (::lchown(link.c_str(), 4242, 4242) != 0)
        GTEST_SKIP() << "only the administrator can give a link to another user";
    EXPECT_FALSE(writeSetting(p));
    EXPECT_EQ(p.dir.read("bashrc"), "keep\n");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(p.ui.infos, std::vector<std::string>{"Unable to write to " + link +
                                                   "\rThe file is a link of another user, which "
                                                   "the program does not follow."});
}

// A run that ended midway through writing a file that leads into another folder left its
// temporary file there; the next start removes it, and nothing else of that folder.
TEST(LinkedFiles, TemporaryFilesLeftBesideALinksTargetGoAtTheNextStart) {
    test::PlayProgram p;
    fs::create_directories(p.dir.file("shared"));
    p.dir.write("shared/CFG.DAT", "[Preference]\r\n");
    fs::remove(p.dir.file("DATA/CFG.DAT"));
    fs::create_symlink("../shared/CFG.DAT", p.dir.file("DATA/CFG.DAT"));
    const std::string ended = std::string(kAtomicWritePrefix) +
                              std::to_string(kst::testing::fnEndedProcess()) + "-abcdef";
    const std::vector<std::string> kept{"CFG.DAT", std::string(kAtomicWritePrefix) + "1-abcdef",
                                        std::string(kAtomicWritePrefix) + "abcdef", "notes.txt"};
    for (const std::string& name : std::vector<std::string>{ended, kept[1], kept[2], kept[3]})
        p.dir.write("shared/" + name, "left");
    EXPECT_EQ(fnRemoveOrphanedTempFiles(p.st), 1);
    EXPECT_FALSE(p.dir.exists("shared/" + ended));
    for (const std::string& name : kept)
        EXPECT_TRUE(p.dir.exists("shared/" + name)) << name;
}
