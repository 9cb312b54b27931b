#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "engine/score.h"
#include "support/test_games.h"

using namespace kst;

TEST(Score, StandardScoringCountsFoundationCards) {
    test::Table t;
    t.st.GameDef[gd::CardCount] = 52;
    fnSetPrefField(t.st.prefs, pref::ScoringMode, pref::ScoringModeW, "01");
    fnAddScore(t.st, 0, true);
    fnAddScore(t.st, 10, false);
    EXPECT_EQ(fnCurrentScore(t.st), -2);
    EXPECT_EQ(fnGetPrefField(t.st.prefs, pref::Score, pref::ScoreW), "-2");
    EXPECT_EQ(t.view.events, (std::vector<std::string>{"showScore -52", "showScore -2"}));
}

TEST(Score, OtherModesAndThePokerGridLeaveTheScore) {
    test::Table t;
    t.st.GameDef[gd::CardCount] = 52;
    fnSetPrefField(t.st.prefs, pref::Score, pref::ScoreW, "17");
    fnSetPrefField(t.st.prefs, pref::ScoringMode, pref::ScoringModeW, "00");
    fnAddScore(t.st, 3, false);
    fnAddScore(t.st, 0, true);
    EXPECT_EQ(fnCurrentScore(t.st), 17);
    EXPECT_EQ(t.view.events.size(), 2u);
    t.st.GameDef[gd::GameType] = 9;
    fnSetPrefField(t.st.prefs, pref::ScoringMode, pref::ScoringModeW, "01");
    fnAddScore(t.st, 0, true);
    EXPECT_EQ(fnCurrentScore(t.st), 17);
    EXPECT_EQ(t.view.events.size(), 2u);
}
