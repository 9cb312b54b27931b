#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "engine/history.h"
#include "engine/move_log.h"
#include "engine/piles.h"
#include "support/test_games.h"

using namespace kst;
using test::lay;
using test::position;

TEST(MoveLog, EntryOperations) {
    struct Case {
        const char* log;
        const char* dropLast;
        const char* dropPenultimate;
        const char* joined;
        const char* last;
    };
    const Case cases[] = {
        {"", "", "", "", ""},
        {",", "", ",", ",", ""},
        {"002,", "", "002,", "002,", "002"},
        {",002,", ",", "002,", "002,", "002"},
        {"001,,003,", "001,,", "001,003,", "001,003,", "003"},
        {"001,002,", "001,", "002,", "001002,", "002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        EXPECT_EQ(fnLogDropLast(c.log), c.dropLast);
        EXPECT_EQ(fnLogDropPenultimate(c.log), c.dropPenultimate);
        EXPECT_EQ(fnLogJoinLastTwo(c.log), c.joined);
        EXPECT_EQ(fnLogLast(c.log), c.last);
    }
    EXPECT_TRUE(fnLogLastHasCode("001,001002,", "002"));
    EXPECT_FALSE(fnLogLastHasCode("002,,", "002"));
    EXPECT_EQ(fnLogCountCode("001,001002,,001,", "001"), 3);

    test::Table t;
    fnUndoLogSetLast(t.st, 3);
    EXPECT_EQ(t.st.UndoLog, "");
    t.st.UndoLog = "002,,";
    fnUndoLogSetLast(t.st, 3);
    EXPECT_EQ(t.st.UndoLog, "002,003,");
    fnUndoLogAddCode(t.st, logev::CountedDeal);
    EXPECT_EQ(t.st.UndoLog, "002,003002,");
}

namespace {

struct History : ::testing::Test {
    test::Table t;
    SharedState& st = t.st;
    void SetUp() override {
        test::defineKlondike(st);
        test::startPlay(st);
        fnSetPrefField(st.prefs, pref::UndoEnabled, pref::UndoEnabledW, "0");
        fnSetPrefField(st.prefs, pref::ScoringMode, pref::ScoringModeW, "01");
        fnSetPrefField(st.prefs, pref::SoundsUndo, pref::SoundsUndoW, "Y");
    }
    // A step of play: push, then change the position by `change`.
    template <typename F> void step(F change) {
        fnPushPileHistory(st, true, false);
        change();
        fnPushPileHistory(st, false, true);
    }
};

} // namespace

TEST_F(History, UndoAndRedoReturnExactlyToEachPosition) {
    lay(st, st.TableauPiles, 0, {"KS*", "QH"});
    lay(st, st.StockPiles, kStockIndex, {"2C*", "3C*"});
    auto p0 = position(st);
    step([&] {
        lay(st, st.FoundationPiles, 0, {"AH"}), lay(st, st.TableauPiles, 0, {"KS", "QH"});
    });
    auto p1 = position(st);
    step([&] { lay(st, st.StockPiles, kWasteIndex, {"3C"}), lay(st, st.StockPiles, 0, {"2C*"}); });
    auto p2 = position(st);
    ASSERT_EQ(fnUndoSteps(st), 2);

    EXPECT_TRUE(fnUndoRedo(st, true, false));
    EXPECT_EQ(position(st), p1);
    EXPECT_TRUE(fnUndoRedo(st, true, false));
    EXPECT_EQ(position(st), p0);
    EXPECT_EQ(st.PlayState[ps::MovesSinceDeal], 0);
    EXPECT_FALSE(fnUndoRedo(st, true, false));
    EXPECT_EQ(t.ui.beeps, 1);
    EXPECT_EQ(fnRedoSteps(st), 2);
    EXPECT_TRUE(fnUndoRedo(st, false, false));
    EXPECT_TRUE(fnUndoRedo(st, false, false));
    EXPECT_EQ(position(st), p2);
    EXPECT_FALSE(fnUndoRedo(st, false, false));
    EXPECT_EQ(t.ui.beeps, 2);
    // Score recomputed and the table redrawn on each step; sounds by their switches.
    EXPECT_EQ(t.view.lastScore, -47);
    EXPECT_EQ(t.view.starting("sound").front(), "sound Undo on");
    EXPECT_EQ(t.view.starting("table").size(), 4u);
}

TEST_F(History, RefusedWhenNoGameRunsOrUndoIsOff) {
    step([&] { lay(st, st.TableauPiles, 0, {"AH"}); });
    st.GameRunning = false;
    EXPECT_FALSE(fnUndoRedo(st, true, false));
    st.GameRunning = true;
    fnSetPrefField(st.prefs, pref::UndoEnabled, pref::UndoEnabledW, "2");
    EXPECT_FALSE(fnUndoRedo(st, true, false));
    EXPECT_EQ(t.ui.beeps, 2);
    EXPECT_EQ(fnUndoSteps(st), 1);
    // The demo replay's silent steps are not refused by the settings.
    EXPECT_TRUE(fnUndoRedo(st, true, true));
    EXPECT_FALSE(fnUndoRedo(st, true, true));
    EXPECT_TRUE(t.view.starting("sound").empty());
}

TEST_F(History, OneLevelModeAllowsOneUndoUntilARedoOrANewMove) {
    fnSetPrefField(st.prefs, pref::UndoEnabled, pref::UndoEnabledW, "1");
    step([&] { lay(st, st.TableauPiles, 0, {"AH"}); });
    step([&] { lay(st, st.TableauPiles, 0, {"2H"}); });
    EXPECT_TRUE(fnUndoRedo(st, true, false));
    EXPECT_FALSE(fnUndoRedo(st, true, false));
    EXPECT_EQ(t.ui.beeps, 1);
    EXPECT_TRUE(fnUndoRedo(st, false, false));
    EXPECT_FALSE(fnUndoRedo(st, false, false));
    EXPECT_TRUE(fnUndoRedo(st, true, false));
    step([&] { lay(st, st.TableauPiles, 1, {"3H"}); });
    EXPECT_TRUE(fnUndoRedo(st, true, false));
}

TEST_F(History, OnlyACountedMoveClearsRedo) {
    step([&] { lay(st, st.TableauPiles, 0, {"AH"}); });
    fnUndoRedo(st, true, false);
    fnPushPileHistory(st, true, false); // a face-up turn: an undo step, no counted move
    EXPECT_EQ(fnRedoSteps(st), 1);
    fnPushPileHistory(st, false, true);
    EXPECT_EQ(fnRedoSteps(st), 0);
    EXPECT_EQ(st.RedoLog, "");
}

// A game file from before the plain-redeal mark: its redeals show only in the piles.
TEST_F(History, UnmarkedRedealsOfAnOlderFileAreMarkedFromThePiles) {
    lay(st, st.StockPiles, kWasteIndex, {"2C", "3C", "4C"});
    step([&] {
        st.StockPiles[kWasteIndex].clear();
        lay(st, st.StockPiles, kStockIndex, {"4C*", "3C*", "2C*"});
        ++st.PlayState[ps::PassNumber];
    });
    step([&] {
        lay(st, st.StockPiles, kStockIndex, {"4C*", "3C*"}), lay(st, st.StockPiles, 1, {"2C"});
    });
    step([&] { lay(st, st.TableauPiles, 0, {"AH"}); });
    ASSERT_EQ(st.UndoLog, ",,,");
    fnMarkUnmarkedRedeals(st);
    EXPECT_EQ(st.UndoLog, "004,,,");
    fnMarkUnmarkedRedeals(st);
    EXPECT_EQ(st.UndoLog, "004,,,");
    for (int i = 0; i < 3; ++i)
        fnUndoRedo(st, true, false);
    EXPECT_EQ(st.PlayState[ps::PassNumber], 1);
    for (int i = 0; i < 3; ++i)
        fnUndoRedo(st, false, false);
    EXPECT_EQ(st.PlayState[ps::PassNumber], 2);
}

TEST_F(History, SpecialRedealToTheStockCountsItsPassOnce) {
    lay(st, st.TableauPiles, 0, {"KS", "QH"});
    step([&] {
        fnUndoLogSetLast(st, 3);
        st.TableauPiles[0].clear();
        lay(st, st.StockPiles, kStockIndex, {"QH*", "KS*"});
        ++st.PlayState[ps::PassNumber];
    });
    fnMarkUnmarkedRedeals(st); // a special redeal that filled the stock is not a plain one too
    EXPECT_EQ(st.UndoLog, "003,");
    fnUndoRedo(st, true, false);
    EXPECT_EQ(st.PlayState[ps::PassNumber], 1);
    EXPECT_EQ(st.RedoLog, "003,");
    EXPECT_EQ(st.UndoLog, "");
    fnUndoRedo(st, false, false);
    EXPECT_EQ(st.PlayState[ps::PassNumber], 2);
    EXPECT_EQ(st.UndoLog, "003,");
}

TEST_F(History, CountedDealsTravelWithTheirSteps) {
    step([&] {
        fnUndoLogSetLast(st, 2);
        ++st.CountedEvents;
    });
    step([&] { lay(st, st.TableauPiles, 0, {"AH"}); });
    EXPECT_EQ(st.UndoLog, "002,,");
    fnUndoRedo(st, true, false);
    fnUndoRedo(st, true, false);
    EXPECT_EQ(st.CountedEvents, 0);
    EXPECT_EQ(st.RedoLog, ",002,");
    fnUndoRedo(st, false, false);
    EXPECT_EQ(st.CountedEvents, 1);
    EXPECT_EQ(st.UndoLog, "002,");
}

TEST_F(History, PairingGamesNeverKeepTheSelection) {
    st.GameDef[gd::GameType] = 4;
    lay(st, st.TableauPiles, 0, {"6H", "7S"});
    lay(st, st.FoundationPiles, 0, {"6H"});
    step([&] { lay(st, st.TableauPiles, 0, {"--", "--"}); });
    EXPECT_EQ(st.UndoStacks[GroupFoundations].front(), "");
    fnUndoRedo(st, true, false);
    EXPECT_EQ(st.FoundationPiles[0], "");
    EXPECT_EQ(st.TableauPiles[0], test::pile({"6H", "7S"}));
}

TEST_F(History, MergingFoldsFollowUpsIntoTheMove) {
    lay(st, st.TableauPiles, 0, {"AH"});
    auto before = position(st);
    step([&] { lay(st, st.TableauPiles, 0, {"--"}); });
    fnUndoLogSetLast(st, 1);
    step([&] { lay(st, st.TableauPiles, 1, {"2H"}); });
    step([&] { lay(st, st.TableauPiles, 2, {"3H"}); });
    fnMergeUndoSteps(st, 2);
    EXPECT_EQ(fnUndoSteps(st), 1);
    EXPECT_EQ(st.UndoLog, "001,");
    EXPECT_EQ(st.UndoStacks[GroupTableau].size(), 28u);
    fnUndoRedo(st, true, false);
    EXPECT_EQ(position(st), before);
    // The first step of a game is never folded away.
    fnUndoRedo(st, false, false);
    fnMergeUndoSteps(st, 1);
    EXPECT_EQ(fnUndoSteps(st), 1);
}

TEST_F(History, AvailabilityFollowsTheSetting) {
    fnApplyUndoAvailability(st);
    fnSetPrefField(st.prefs, pref::UndoEnabled, pref::UndoEnabledW, "2");
    fnApplyUndoAvailability(st);
    EXPECT_EQ(t.view.events, (std::vector<std::string>{"undo on", "undo off"}));
}
