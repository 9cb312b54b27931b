// The help pages we ship: every topic the program opens has a page, every link leads to a page,
// and every page is plain text that starts with its heading.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "platform/help_topics.h"

namespace fs = std::filesystem;
using namespace kst;

namespace {

const fs::path kHelp = fs::path(KESTROVA_SOURCE_DIR) / "data" / "help";

std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

TEST(HelpPages, EveryPageStartsWithItsHeadingAndItsLinksLeadToPages) {
    int count = 0;
    const std::regex link(R"(\]\(([^)]*)\))");
    for (const auto& e : fs::directory_iterator(kHelp)) {
        if (e.path().extension() != ".md") continue;
        ++count;
        const std::string text = readFile(e.path());
        const std::string name = e.path().filename().string();
        EXPECT_EQ(text.rfind("# ", 0), 0u) << name;
        for (unsigned char c : text)
            EXPECT_TRUE(c == '\n' || (c >= 0x20 && c < 0x7F)) << name << " holds byte " << int(c);
        for (auto it = std::sregex_iterator(text.begin(), text.end(), link);
             it != std::sregex_iterator(); ++it) {
            const std::string target = (*it)[1];
            EXPECT_TRUE(fs::is_regular_file(kHelp / target)) << name << " links to " << target;
        }
        // Rules pages are headings and paragraphs: a wrapped line must not turn into a list item.
        if (name.size() == 7 && name[0] == '3') {
            std::istringstream lines(text);
            for (std::string line; std::getline(lines, line);)
                EXPECT_FALSE(std::regex_search(line, std::regex(R"(^([-+*>]|[0-9]+[.)])( |$))")))
                    << name << ": " << line;
        }
        EXPECT_NE(name == kHelpContentsPage || text.find("](contents.md)") != std::string::npos,
                  false)
            << name << " does not lead back to the contents";
    }
    EXPECT_GT(count, 100);
}

TEST(HelpPages, EveryTopicTheProgramOpensHasAPage) {
    // The help contexts of the menus and dialogs.
    for (int context :
         {0,    1000, 1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011,
          1018, 1019, 1020, 1021, 1022, 1023, 1024, 1040, 1042, 2005, 4001, 4002, 4003,
          4004, 4005, 4006, 4007, 4008, 4009, 4011, 4012, 4013, 4014, 4015, 4016, 4017,
          4018, 4021, 4022, 4024, 4026, 4028, 4029, 4030, 4031, 4032, 4033, 4034, 4035})
        EXPECT_NE(fnHelpTopicFile(kHelp.string(), context), "") << context;
}

// What the pages say about play must match what the engine does (its own tests show the steps).
TEST(HelpPages, TheUndoSectionNamesTheStepsThatStandAlone) {
    const std::string page = readFile(kHelp / "playing.md");
    const size_t from = page.find("## Undo and redo");
    ASSERT_NE(from, std::string::npos);
    std::string section = page.substr(from, page.find("\n## ", from + 1) - from);
    std::replace(section.begin(), section.end(), '\n', ' ');
    for (const char* words : {"stand alone", "turned face up", "automatic play sends",
                              "the first Undo turns that card face down again"})
        EXPECT_NE(section.find(words), std::string::npos) << words;
    EXPECT_EQ(section.find("anything that happened by itself"), std::string::npos);
}
