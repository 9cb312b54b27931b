// A write that fails is reported with the cause the system gave, once.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "app/settings_file.h"
#include "app/write_failures.h"
#include "platform/file_system.h"
#include "support/file_size_limit.h"
#include "support/test_program.h"
#include "support/unwritable_folder.h"
#include "support/write_faults.h"

using namespace kst;
using namespace kst::testing;

namespace {

struct Program : kst::test::TestProgram {
    Program() { dir.write("DATA\\CFG.DAT", "[Preference]\r\nGame=1\r\n"); }
};

TEST(WriteFailures, EachNamesItsCauseOnce) {
    const std::string tooLong(64, 'x'); // more than the file size limit allows
    struct Case {
        const char* what;
        std::function<std::shared_ptr<void>(Program&)> fault; // lives while the fault lasts
        std::string cause;
    };
    const Case cases[] = {
        {"a full disk", [](Program&) { return std::make_shared<DiskFullAfter>(0); },
         "The disk is full."},
        {"a read-only file",
         [](Program& p) { return std::make_shared<ReadOnlyFile>(p.dir.file("DATA/CFG.DAT")); },
         "The file is read-only (permission denied)."},
        {"a read-only folder",
         [](Program& p) { return std::make_shared<UnwritableFolder>(p.dir.file("DATA")); },
         "The folder is read-only (permission denied)."},
        {"a folder in the file's place",
         [](Program& p) {
             std::filesystem::remove(p.dir.file("DATA/CFG.DAT"));
             std::filesystem::create_directory(p.dir.file("DATA/CFG.DAT"));
             return nullptr;
         },
         "A folder stands in the file's place."},
        {"a file size limit",
         [](Program&) { return std::make_shared<kst::test::FileSizeLimit>(8); },
         "The file is larger than the system allows."},
    };
    for (const Case& c : cases) {
        Program p;
        const std::string cfg = p.dir.file("DATA/CFG.DAT");
        const std::string told = "Unable to write to " + cfg + "\r" + c.cause;
        {
            const std::shared_ptr<void> fault = c.fault(p);
            // Through the settings file, as every settings change goes ...
            fnSettingsFile(p.st).writeString("Preference", "Game", "2");
            ASSERT_EQ(p.ui.infos.size(), 1u) << c.what;
            EXPECT_EQ(p.ui.infos[0], told) << c.what;
            // ... and once only.
            fnSettingsFile(p.st).writeString("Preference", "Game", "3");
            EXPECT_FALSE(fnWriteFileAtomic(cfg, tooLong)) << c.what;
            fnReportWriteFailure(p.st, cfg);
            EXPECT_EQ(p.ui.infos.size(), 1u) << c.what;
        }
        EXPECT_NE(p.dir.read("DATA\\CFG.DAT"), tooLong) << c.what;
    }
}

} // namespace
