#include <gtest/gtest.h>

#include "app/game_selection.h"
#include "engine/demo_replay.h"
#include "engine/game_choice.h"
#include "engine/game_life.h"
#include "engine/history.h"
#include "engine/saved_games.h"
#include "support/history_moves.h"
#include "support/play_program.h"

using namespace kst;

namespace {

// FreeCell with a demonstration of 40 recorded moves, saved by "Player 2", in its program
// folder; the player's own game runs.
struct DemoReplay : ::testing::Test {
    test::PlayProgram p;
    std::vector<std::string> demoDeal, demoEnd;
    std::string demoNumber;

    void SetUp() override {
        ASSERT_TRUE(fnSelectGame(p.st, 1, "FreeCell", "Player 2", false));
        demoDeal = p.st.TableauPiles;
        demoNumber = p.field(pref::DealNumber, pref::DealNumberW);
        test::playMoves(p.st, 40);
        demoEnd = p.st.TableauPiles;
        p.dir.write("Demos/G0001.GAM", "");
        ASSERT_TRUE(fnSaveGameTo(p.st, p.dir.file("Demos/G0001.GAM")));
        ASSERT_TRUE(fnSelectGame(p.st, 1, "FreeCell", "Player 1", false));
        p.records.games.clear();
        p.view.events.clear();
        p.ui.questions.clear();
    }
    size_t count(const std::string& event) { return p.view.starting(event).size(); }
    void undoSwitch(const char* mode) {
        fnSetPrefField(p.st.prefs, pref::UndoEnabled, pref::UndoEnabledW, mode);
    }
};

} // namespace

TEST_F(DemoReplay, SwitchingOnRewindsTheDemonstrationToItsDeal) {
    fnToggleDemo(p.st);
    EXPECT_TRUE(p.st.DemoMode);
    EXPECT_EQ(p.ui.questions, std::vector<std::string>{"Quit this game?"});
    // The player's game was abandoned: neither won nor lost.
    EXPECT_TRUE(p.records.games.empty());
    EXPECT_EQ(p.st.TableauPiles, demoDeal);
    EXPECT_EQ(fnUndoSteps(p.st), 0);
    EXPECT_EQ(fnRedoSteps(p.st), 40);
    EXPECT_EQ(p.view.starting("demo "), (std::vector<std::string>{"demo on", "demo 1/41"}));
    // The demonstration is nobody's game: no clock, no player change, no recent number.
    EXPECT_FALSE(p.st.GameRunning);
    EXPECT_FALSE(p.st.ClockRunning);
    EXPECT_EQ(p.field(pref::UserDefault, pref::UserDefaultW), "Player 1");
    EXPECT_EQ(count("sound"), 0u);
}

TEST_F(DemoReplay, AJumpIsSilentAndOneStepIsHeardButNeverRefused) {
    undoSwitch("2"); // undo switched off: the replay does not care
    fnToggleDemo(p.st);
    p.view.events.clear();
    fnDemoGoto(p.st, 1, 10);
    EXPECT_EQ(fnDemoPosition(p.st), 10);
    EXPECT_EQ(count("sound"), 0u);
    EXPECT_EQ(count("table"), 1u);
    EXPECT_EQ(p.view.starting("demo "), std::vector<std::string>{"demo 10/41"});

    p.view.events.clear();
    fnDemoGoto(p.st, 10, 9);
    EXPECT_EQ(fnDemoPosition(p.st), 9);
    EXPECT_EQ(p.view.starting("sound"), std::vector<std::string>{"sound Undo on"});
    fnDemoGoto(p.st, 9, 10);
    EXPECT_EQ(p.view.starting("sound").back(), "sound Redo on");
    EXPECT_EQ(p.ui.beeps, 0);

    p.view.events.clear();
    fnDemoGoto(p.st, 10, 10);
    EXPECT_EQ(p.view.events, std::vector<std::string>{"demo 10/41"});
}

TEST_F(DemoReplay, TheLastPositionIsTheRecordedEnd) {
    fnToggleDemo(p.st);
    fnDemoGoto(p.st, 1, 41);
    EXPECT_EQ(p.st.TableauPiles, demoEnd);
    fnDemoGoto(p.st, 41, 99); // past the end: stays at the end
    EXPECT_EQ(fnDemoPosition(p.st), 41);
    fnDemoGoto(p.st, 41, 1);
    EXPECT_EQ(p.st.TableauPiles, demoDeal);
}

TEST_F(DemoReplay, SwitchingOffRewindsAndANewGameEndsTheDemonstration) {
    fnToggleDemo(p.st);
    const std::string scoreAtDeal = p.view.starting("showScore").back();
    fnDemoGoto(p.st, 1, 20);
    fnToggleDemo(p.st);
    EXPECT_FALSE(p.st.DemoMode);
    EXPECT_EQ(p.st.TableauPiles, demoDeal);
    EXPECT_EQ(count("demo off"), 1u);
    // The demonstration's deal stays on the table with its number and score; no game runs
    // and nothing was recorded, neither the player's game nor the demonstration.
    EXPECT_FALSE(p.st.GameRunning);
    EXPECT_EQ(p.field(pref::DealNumber, pref::DealNumberW), demoNumber);
    EXPECT_EQ(p.view.starting("showScore").back(), scoreAtDeal);
    const std::string caption = fnMainCaption(p.st);
    EXPECT_EQ(caption.substr(caption.size() - demoNumber.size() - 16),
              "  [Player 1]  [" + demoNumber + "]")
        << caption;
    EXPECT_TRUE(p.records.games.empty());

    fnToggleDemo(p.st);
    p.ui.questions.clear();
    ASSERT_TRUE(fnConfirmQuitGame(p.st, "")); // nothing of the player's to lose
    EXPECT_TRUE(p.ui.questions.empty());
    ASSERT_TRUE(fnStartNewGame(p.st, true, false, 2, false));
    EXPECT_FALSE(p.st.DemoMode);
    EXPECT_TRUE(p.st.GameRunning);
}

TEST_F(DemoReplay, AGameWithoutDemonstrationSaysSo) {
    ASSERT_TRUE(fnSelectGame(p.st, 2, "Stock Game", "Player 1", false));
    p.records.games.clear();
    fnToggleDemo(p.st);
    EXPECT_EQ(p.ui.infos, std::vector<std::string>{"There is no demonstration of Stock Game."});
    EXPECT_FALSE(p.st.DemoMode);
    EXPECT_TRUE(p.st.GameRunning);
    EXPECT_TRUE(p.records.games.empty());
}

TEST_F(DemoReplay, PlayingTheNextPositionShowsItsMoveAndIsHeardAsOneStep) {
    fnToggleDemo(p.st);
    for (int i = 0; i < 40; ++i) {
        p.view.events.clear();
        ASSERT_TRUE(fnDemoPlayNext(p.st));
        // The recorded move: the top card of one tableau pile onto the next.
        const std::string to = "Fila" + std::to_string((i + 1) % 8 + 1);
        const std::string& pile = p.st.TableauPiles[size_t((i + 1) % 8)];
        const std::string moved = "moved " + pile.substr(pile.size() - 3) + " Fila" +
                                  std::to_string(i % 8 + 1) + ">" + to;
        EXPECT_EQ(p.view.starting("moved"), std::vector<std::string>{moved});
        EXPECT_EQ(p.view.starting("sound"), std::vector<std::string>{"sound Redo on"});
        EXPECT_EQ(p.view.starting("demo "),
                  std::vector<std::string>{"demo " + std::to_string(i + 2) + "/41"});
    }
    EXPECT_EQ(p.st.TableauPiles, demoEnd);
    p.view.events.clear();
    EXPECT_FALSE(fnDemoPlayNext(p.st));
    EXPECT_TRUE(p.view.events.empty());
}
