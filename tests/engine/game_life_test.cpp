#include <gtest/gtest.h>

#include "app/chooser_folders.h"
#include "app/custom_games.h"
#include "app/game_def_words.h"
#include "app/game_selection.h"
#include "engine/deal_number.h"
#include "engine/game_choice.h"
#include "engine/game_clock.h"
#include "engine/game_life.h"
#include "engine/history.h"
#include "support/another_copy.h"
#include "support/history_moves.h"
#include "support/play_program.h"

using namespace kst;

namespace {

struct GameLife : ::testing::Test {
    test::PlayProgram p;
    void SetUp() override {
        ASSERT_TRUE(fnSelectGame(p.st, 1, "FreeCell", "Player 1", false));
        p.view.events.clear();
    }
    void setPref(int position, int width, const std::string& value) {
        fnSetPrefField(p.st.prefs, position, width, value);
    }
    size_t count(const std::string& event) { return p.view.starting(event).size(); }
};

} // namespace

TEST_F(GameLife, ADealRunsTheGameAndItsClock) {
    EXPECT_TRUE(p.st.GameRunning);
    EXPECT_TRUE(p.st.ClockRunning);
    EXPECT_EQ(p.st.PlayState[ps::PassNumber], 1);
    EXPECT_EQ(p.settings("Game_Numbers", "Game001"), fnDealDigits(p.st));
    p.nowMs += 3'725'400;
    EXPECT_EQ(fnElapsedSecondsSinceStart(p.st), 3725);
}

TEST_F(GameLife, DealModeOneDealsTheSameLayoutAgain) {
    const auto piles = p.st.TableauPiles;
    const std::string number = fnDealDigits(p.st);
    test::playMoves(p.st, 3);
    ASSERT_TRUE(fnStartNewGame(p.st, true, true, 1, false));
    EXPECT_EQ(fnDealDigits(p.st), number);
    EXPECT_EQ(p.st.TableauPiles, piles);
    EXPECT_EQ(fnUndoSteps(p.st), 0);
    EXPECT_EQ(p.view.starting("deal"), std::vector<std::string>{"deal animated"});

    setPref(pref::DealAnimation, pref::DealAnimationW, "N");
    ASSERT_TRUE(fnStartNewGame(p.st, true, true, 2, false));
    EXPECT_NE(fnDealDigits(p.st), number);
    EXPECT_EQ(p.view.starting("deal").back(), "deal shown");
}

TEST_F(GameLife, TheQuestionBeforeGivingUpAGame) {
    p.ui.answer = Answer::Cancel;
    EXPECT_FALSE(fnConfirmQuitGame(p.st, ""));
    EXPECT_FALSE(fnConfirmQuitGame(p.st, "Restart?"));
    EXPECT_EQ(p.ui.questions, (std::vector<std::string>{"Quit this game?", "Restart?"}));
    EXPECT_TRUE(p.st.GameRunning);

    p.ui.answer = Answer::Ok;
    EXPECT_TRUE(fnConfirmQuitGame(p.st, ""));

    p.ui.questions.clear();
    p.st.GameWonFlag = true; // a won game is given up without a question
    EXPECT_TRUE(fnConfirmQuitGame(p.st, ""));
    p.st.GameWonFlag = false;
    setPref(pref::ConfirmQuitGame, pref::ConfirmQuitGameW, "N");
    EXPECT_TRUE(fnConfirmQuitGame(p.st, ""));
    EXPECT_TRUE(p.ui.questions.empty());

    p.st.VictoryAnimationRunning = true;
    EXPECT_FALSE(fnConfirmQuitGame(p.st, ""));
}

TEST_F(GameLife, AnAbandonedGameIsRecordedAsLostWithoutCelebration) {
    p.nowMs += 61'900;
    fnGameOver(p.st);
    ASSERT_EQ(p.records.games.size(), 1u);
    EXPECT_FALSE(p.records.games[0].won);
    EXPECT_EQ(p.records.games[0].seconds, 61);
    EXPECT_FALSE(p.st.GameRunning);
    EXPECT_FALSE(p.st.ClockRunning);
    EXPECT_EQ(count("celebrate"), 0u);
    EXPECT_EQ(count("game won dialog"), 0u);
    EXPECT_EQ(p.view.starting("game"), std::vector<std::string>{"game stopped"});
    // The clock stands still once the game is over; a second game over records nothing.
    p.nowMs += 10'000;
    EXPECT_EQ(fnElapsedSecondsSinceStart(p.st), 61);
    fnGameOver(p.st);
    EXPECT_EQ(p.records.games.size(), 1u);
}

TEST_F(GameLife, AWonGameIsCelebratedAndOffersANewGame) {
    p.records.reply = {0, true, "Congratulations!"};
    p.st.GameWonFlag = true;
    fnGameOver(p.st);
    ASSERT_EQ(p.records.games.size(), 1u);
    EXPECT_TRUE(p.records.games[0].won);
    auto ending = p.view.events;
    ASSERT_GE(ending.size(), 3u);
    EXPECT_EQ(p.view.starting("hi-scores"),
              std::vector<std::string>{"hi-scores 0 Congratulations!"});
    EXPECT_EQ(ending[ending.size() - 2].rfind("celebrate ", 0), 0u);
    EXPECT_EQ(ending.back(), "game won dialog");
    EXPECT_FALSE(p.st.VictoryAnimationRunning);
}

TEST_F(GameLife, ACloseOrANewGameDuringTheAnimationTakesThePlaceOfTheDialog) {
    p.view.onCelebrate = [&] { p.st.PlayState[ps::ExitRequested] = 1; };
    p.st.GameWonFlag = true;
    fnGameOver(p.st);
    EXPECT_EQ(p.view.events.back(), "close");

    ASSERT_TRUE(fnStartNewGame(p.st, true, false, 2, false));
    p.view.onCelebrate = [&] { fnStartNewGame(p.st, true, false, 2, false); };
    p.st.GameWonFlag = true;
    fnGameOver(p.st);
    EXPECT_EQ(count("game won dialog"), 0u);
    EXPECT_TRUE(p.st.GameRunning);
}

TEST_F(GameLife, ThePokerGridIsWonByItsScore) {
    for (int score : {99, 100}) {
        ASSERT_TRUE(fnStartNewGame(p.st, true, false, 2, false));
        p.st.GameDef[gd::GameType] = 9;
        setPref(pref::Score, pref::ScoreW, std::to_string(score));
        fnGameOver(p.st);
    }
    ASSERT_EQ(p.records.games.size(), 2u);
    EXPECT_FALSE(p.records.games[0].won);
    EXPECT_TRUE(p.records.games[1].won);
}

TEST_F(GameLife, QuitEndsTheGameClearsTheTableAndOpensTheChooser) {
    fnQuitGame(p.st);
    EXPECT_EQ(p.records.games.size(), 1u);
    auto tail = std::vector<std::string>(p.view.events.end() - 2, p.view.events.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"paintEmptyTable", "chooser"}));
}

TEST_F(GameLife, TheCaptionNamesGamePlayerAndDeal) {
    setPref(pref::DealNumber, pref::DealNumberW, "0000000012345");
    EXPECT_EQ(fnMainCaption(p.st), "Kestrova 2000 [FreeCell]  [Player 1]  [0000000012345]");
    setPref(pref::DealNumber, pref::DealNumberW, "");
    EXPECT_EQ(fnMainCaption(p.st), "Kestrova 2000 [FreeCell]  [Player 1]");
}

TEST_F(GameLife, TheClockIgnoresTheTimeOfDayAndSkipsPauses) {
    p.nowMs += 5'000;
    fnStopGameClock(p.st); // a pause
    p.nowMs += 600'000;
    EXPECT_EQ(fnElapsedSecondsSinceStart(p.st), 5);
    fnResumeGameClock(p.st);
    p.nowMs += 2'000;
    EXPECT_EQ(fnElapsedSecondsSinceStart(p.st), 7);
    fnStartGameClock(p.st, 3'600'000); // a reopened game of one hour
    EXPECT_EQ(fnElapsedSecondsSinceStart(p.st), 3600);
}

TEST_F(GameLife, AutomaticPlayFollowsTheDealAfterAPause) {
    p.st.AutoplayOn = true;
    // Deals until one leaves an ace free at the bottom of a column (no card on it).
    for (int tries = 0; tries < 200; ++tries) {
        ASSERT_TRUE(fnStartNewGame(p.st, true, false, 2, false));
        if (!p.st.FoundationPiles[0].empty() || !p.st.FoundationPiles[1].empty() ||
            !p.st.FoundationPiles[2].empty() || !p.st.FoundationPiles[3].empty())
            break;
    }
    const auto& events = p.view.events;
    auto pause = std::find(events.begin(), events.end(), "delay 800");
    ASSERT_NE(pause, events.end());
    EXPECT_NE(std::find(pause, events.end(), "game running"), events.end());
    EXPECT_GE(fnUndoSteps(p.st), 1); // the automatic moves can be taken back
}

TEST_F(GameLife, WithoutARecorderTheStatisticsFilesTakeTheResult) {
    p.st.records = nullptr;
    p.nowMs += 42'000;
    fnGameOver(p.st);
    EXPECT_TRUE(p.dir.exists("DATA/STAT.DAT"));
    EXPECT_TRUE(p.dir.exists("DATA/STAT_LOG.DAT"));
    EXPECT_TRUE(p.ui.infos.empty());
}

namespace {

struct NoDeletionServices final : CustomGameDeletion {
    void selectNoGame() override {}
    void clearStatistics(int) override {}
    void clearHiScores(int, const std::string&) override {}
    void refreshGameLists() override {}
    void showBusy(bool) override {}
};

} // namespace

// This copy plays customised game 8000; another copy deletes it and creates a new customised
// game, which takes 8000. Nothing of this copy's game is recorded under the new game, nor dealt
// again, the player is told, and the chooser's list no longer offers the old name with it.
TEST_F(GameLife, ACustomisedGameAnotherCopyReplacedIsNeitherRecordedNorPlayed) {
    struct Case {
        const char* name;
        std::function<void(test::PlayProgram&)> act;
    };
    const Case cases[] = {
        {"the game ends", [](test::PlayProgram& q) { fnGameOver(q.st); }},
        {"a new deal of it",
         [](test::PlayProgram& q) { EXPECT_FALSE(fnStartNewGame(q.st, true, false, 2, false)); }},
        {"the New game command",
         [](test::PlayProgram& q) {
             fnGameOver(q.st);
             EXPECT_FALSE(fnStartNewGame(q.st, true, true, 2, false));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PlayProgram q;
        ASSERT_TRUE(fnSelectGame(q.st, 1, "FreeCell", "Player 1", false));
        ASSERT_EQ(fnAddCustomGame(q.st, "Quick Cell", 3, -1, 0), 8000);
        ASSERT_TRUE(fnSelectGame(q.st, 8000, "Quick Cell", "Player 1", false));
        ChooserCustomGames offered;
        fnCustomizedFolderNodes(q.st, offered);
        q.records.games.clear();
        const int other = test::fnInAnotherCopy([&] {
            q.ui.answer = Answer::Yes;
            fnSetPrefField(q.st.prefs, pref::Game, pref::GameW, "1");
            NoDeletionServices services;
            fnDeleteCustomGame(q.st, 8000, 2, "Quick Cell", services);
            return fnAddCustomGame(q.st, "Slow Cell", 1, 1, 2) == 8000 ? 0 : 1;
        });
        ASSERT_EQ(other, 0);
        EXPECT_FALSE(fnOfferedCustomGameHolds(q.st, 8000, "Quick Cell", offered));
        const std::string deal = q.field(pref::DealNumber, pref::DealNumberW);
        c.act(q);
        ASSERT_EQ(q.ui.infos.size(), 1u);
        EXPECT_NE(q.ui.infos[0].find("\"Quick Cell\" was deleted by another running copy"),
                  std::string::npos)
            << q.ui.infos[0];
        EXPECT_NE(q.ui.infos[0].find("now belongs to the customized game \"Slow Cell\""),
                  std::string::npos);
        // The game that ended is nobody's, and the program has no game until one is chosen.
        EXPECT_TRUE(q.records.games.empty());
        EXPECT_FALSE(q.st.GameRunning);
        EXPECT_EQ(q.field(pref::Game, pref::GameW), "-1");
        EXPECT_EQ(q.st.GameDef[gd::CardCount], 0);
    }
}
