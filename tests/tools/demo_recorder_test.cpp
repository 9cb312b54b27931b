#include <gtest/gtest.h>

#include <algorithm>

#include "app/game_selection.h"
#include "app/text_lines.h"
#include "catalogue_recording.h"
#include "demo_judge.h"
#include "demo_search.h"
#include "engine/demo_replay.h"
#include "engine/game_choice.h"
#include "engine/history.h"
#include "engine/saved_game_file.h"
#include "engine/win_test.h"
#include "platform/file_system.h"
#include "support/play_program.h"

using namespace kst;

namespace {

// The fixture's FreeCell in a program folder of its own, where the recorder writes.
struct DemoRecorder : ::testing::Test {
    test::PlayProgram p;
    std::string error;

    DemoSearchResult record(const char* deal, int64_t positions) {
        DemoSearchLimits limits;
        limits.maxPositions = positions;
        return fnRecordDemo(p.dir.path(), 1, deal, limits, error);
    }
};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

} // namespace

// What the recorder writes is a demonstration the demo panel can step through from the deal to
// the win and back.
TEST_F(DemoRecorder, AWonDealBecomesADemonstrationThatReplaysToTheWin) {
    DemoSearchResult r = record("0000000000003", 20000);
    ASSERT_TRUE(r.won) << error << " after " << r.positions << " positions";
    EXPECT_TRUE(error.empty());
    ASSERT_TRUE(fnFileExists(p.dir.file("Demos/G0001.GAM")));

    ASSERT_TRUE(fnSelectGame(p.st, 1, "FreeCell", "Player 1", false));
    fnToggleDemo(p.st);
    ASSERT_TRUE(p.st.DemoMode);
    EXPECT_TRUE(p.ui.infos.empty());
    EXPECT_EQ(p.field(pref::DealNumber, pref::DealNumberW), "0000000000003");
    EXPECT_EQ(fnDemoPosition(p.st), 1);
    const int last = fnDemoLastPosition(p.st);
    EXPECT_GT(last, 52); // every card reached a foundation, one step at least each
    EXPECT_FALSE(fnIsGameWon(p.st));
    fnDemoGoto(p.st, 1, last);
    EXPECT_TRUE(fnIsGameWon(p.st));
    fnDemoGoto(p.st, last, 1);
    EXPECT_EQ(fnDemoPosition(p.st), 1);
    EXPECT_EQ(p.ui.beeps, 0);
}

// The same deal and budget give the same file, so a build ships the same demonstrations.
TEST_F(DemoRecorder, TheSameSearchRecordsTheSameFile) {
    ASSERT_TRUE(record("0000000000003", 20000).won);
    const auto first = fnReadWholeFile(p.dir.file("Demos/G0001.GAM"));
    ASSERT_TRUE(record("0000000000003", 20000).won);
    EXPECT_EQ(fnReadWholeFile(p.dir.file("Demos/G0001.GAM")), first);
}

// Out of positions: nothing is written and nothing is wrong; refused input is named.
TEST_F(DemoRecorder, NoWinWritesNothing) {
    DemoSearchResult r = record("0000000000003", 50);
    EXPECT_FALSE(r.won);
    EXPECT_FALSE(r.exhausted);
    EXPECT_EQ(r.positions, 50);
    EXPECT_TRUE(error.empty());
    EXPECT_FALSE(fnFileExists(p.dir.file("Demos/G0001.GAM")));

    EXPECT_FALSE(fnRecordDemo(p.dir.path(), 777, "1", {}, error).won);
    EXPECT_NE(error.find("777"), std::string::npos) << error;
}

// The cache of the catalogue's recording trusts only the recorder that wrote it: a changed solver
// may win a deal the old one did not, so a game another recorder found no win for is searched
// again, where this recorder's own word stands.
TEST_F(DemoRecorder, TheCatalogueCacheOfAnotherRecorderIsSearchedAgain) {
    const std::string cache = p.dir.file("demos.cache");
    const std::string demo = p.dir.file("Demos/G0001.GAM");
    ASSERT_EQ(fnRecordCatalogue(p.dir.path(), cache, {}), 0);
    ASSERT_TRUE(fnFileExists(demo));

    std::vector<std::string> lines = fnSplitLines(fnReadWholeFile(cache).value_or(""));
    auto freeCell = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return l.rfind("1 ", 0) == 0; });
    ASSERT_NE(freeCell, lines.end());
    *freeCell = freeCell->substr(0, freeCell->rfind(' ')) + " -"; // no win known
    p.dir.write("demos.cache", joined(lines));
    ASSERT_EQ(fnRecordCatalogue(p.dir.path(), cache, {}), 0);
    EXPECT_FALSE(fnFileExists(demo));

    lines[0] = lines[0].substr(0, lines[0].rfind(' ')) + " 0000000000000000"; // another program
    p.dir.write("demos.cache", joined(lines));
    ASSERT_EQ(fnRecordCatalogue(p.dir.path(), cache, {}), 0);
    EXPECT_TRUE(fnFileExists(demo));
}

// The judgement the recorder keeps a demonstration by: a player playing it from its deal is
// declared the winner after its last step. A recording that stops short of the win, or holds a
// step that no action of a player makes, is refused with what is wrong.
TEST_F(DemoRecorder, ADemonstrationIsKeptOnlyWhenItsPlayerIsDeclaredTheWinner) {
    ASSERT_TRUE(record("0000000000003", 20000).won);
    const std::string recorded = fnReadWholeFile(p.dir.file("Demos/G0001.GAM")).value_or("");
    ASSERT_TRUE(fnDemoPlaysToTheWin(p.dir.path(), recorded, error)) << error;

    struct Case {
        const char* what;
        int stopAt;           // the position the altered demonstration ends at
        bool swapCards;       // two tableau cards of that position change places
        const char* expected; // in the judgement's reason
    };
    const Case cases[] = {{"one step short of the win", -1, false, "not declared won"},
                          {"a position no move reaches", 10, true, "no action of a player"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(fnSelectGame(p.st, 1, "FreeCell", "Player 1", false));
        fnToggleDemo(p.st);
        ASSERT_TRUE(p.st.DemoMode);
        const int last = fnDemoLastPosition(p.st);
        fnDemoGoto(p.st, 1, c.stopAt < 0 ? last + c.stopAt : c.stopAt);
        for (auto& side : p.st.RedoStacks)
            side.clear();
        if (c.swapCards) std::swap(p.st.TableauPiles[0], p.st.TableauPiles[1]);
        const std::string altered = fnJoinLines(fnSavedGameLines(p.st, 0));
        fnToggleDemo(p.st);
        EXPECT_FALSE(fnDemoPlaysToTheWin(p.dir.path(), altered, error));
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}
