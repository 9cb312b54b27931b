#include <gtest/gtest.h>

#include "platform/help_topics.h"
#include "support/temp_dir.h"

using namespace kst;
using kst::test::TempDir;

TEST(HelpTopics, ListedPageFirstThenTheContextsOwnPage) {
    TempDir dir;
    dir.write("topics.txt",
              "# comment\r\n1000 choosing.md\r\n\r\n4013 playing.md\r\n1019  options.md\n");
    for (const char* page :
         {"choosing.md", "playing.md", "options.md", "3001.md", "1000.md", "4013.md"})
        dir.write(page, "# x\n");
    EXPECT_EQ(fnHelpTopicFile(dir.path(), 1000), "choosing.md");
    EXPECT_EQ(fnHelpTopicFile(dir.path(), 4013), "playing.md");
    EXPECT_EQ(fnHelpTopicFile(dir.path(), 1019), "options.md");
    EXPECT_EQ(fnHelpTopicFile(dir.path(), 3001), "3001.md");
    EXPECT_EQ(fnHelpTopicFile(dir.path(), 3002), "");
    EXPECT_EQ(fnHelpTopicFile(dir.path(), -5), "");
}

TEST(HelpTopics, PagesOutsideTheFolderOrMissingAreNeverAnswered) {
    TempDir dir;
    dir.write("help/topics.txt",
              "1 ../secret.md\n2 sub/page.md\n3 .md\n4 missing.md\n5 notes.txt\nx 1.md\n6\n");
    dir.write("secret.md", "# outside\n");
    dir.write("help/sub/page.md", "# nested\n");
    dir.write("help/notes.txt", "text\n");
    dir.write("help/4.md", "# four\n");
    const std::string help = dir.file("help");
    for (int context : {1, 2, 3, 5, 6})
        EXPECT_EQ(fnHelpTopicFile(help, context), "") << context;
    // a listed page that does not exist falls back to the context's own page
    EXPECT_EQ(fnHelpTopicFile(help, 4), "4.md");
}

TEST(HelpTopics, NoTopicListStillFindsNumberedPages) {
    TempDir dir;
    dir.write("3050.md", "# Canfield\n");
    EXPECT_EQ(fnHelpTopicFile(dir.path(), 3050), "3050.md");
    EXPECT_EQ(fnHelpTopicFile(dir.path() + "nowhere", 3050), "");
}
