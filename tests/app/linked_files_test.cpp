// Data files that are symbolic links (a settings file shared by two program folders, statistics
// kept on another disk) are written through the link: the file it leads to gets the change and
// the link stays a link.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/program_paths.h"
#include "app/record_paths.h"
#include "platform/file_system.h"
#include "records/record_file.h"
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
