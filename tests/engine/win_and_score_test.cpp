#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "engine/piles.h"
#include "engine/poker_grid.h"
#include "engine/score.h"
#include "engine/win_test.h"
#include "support/test_games.h"

using namespace kst;
using test::card;
using test::lay;

TEST(WinTest, ByGameType) {
    struct Case {
        const char* what;
        int type;
        int tableaus;
        std::vector<std::vector<std::string_view>> tableau;
        std::vector<std::string_view> stock;
        bool won;
    };
    const std::vector<Case> cases = {
        {"default: all played", 0, 2, {{}, {}}, {}, true},
        {"default: a tableau card left", 0, 2, {{}, {"AH"}}, {}, false},
        {"default: a stock card left", 0, 2, {{}, {}}, {"AH"}, false},
        {"poker grid full", 9, 2, {{"AH"}, {"2H"}}, {"3H"}, true},
        {"poker grid with a gap", 9, 2, {{"AH"}, {}}, {}, false},
        {"21: four cards in the grid", 21, 1, {{"AH", "2H", "3H", "4H"}}, {}, true},
        {"21: five cards in the grid", 21, 1, {{"AH", "2H", "3H", "4H", "5H"}}, {}, false},
        {"27: one card a pile", 27, 2, {{"AH"}, {"2H"}}, {"3H"}, true},
        {"27: two cards on a pile", 27, 2, {{"AH", "5H"}, {"2H"}}, {}, false},
        {"31: an ace a pile", 31, 2, {{"AH"}, {"AS"}}, {}, true},
        {"31: not an ace", 31, 2, {{"AH"}, {"2S"}}, {}, false},
        {"31: stock left", 31, 2, {{"AH"}, {"AS"}}, {"2S"}, false},
        {"pyramid: only gaps", 4, 2, {{"--"}, {"--", "--"}}, {}, true},
        {"pyramid: a card in a row", 4, 2, {{"--"}, {"--", "KH"}}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Table t;
        t.st.GameDef[gd::GameType] = int16_t(c.type);
        t.st.GameDef[gd::TableauCount] = int16_t(c.tableaus);
        for (size_t i = 0; i < c.tableau.size(); ++i) {
            t.st.TableauPiles[i].clear();
            for (auto n : c.tableau[i])
                t.st.TableauPiles[i] += test::pile({n});
        }
        for (auto n : c.stock)
            t.st.StockPiles[kStockIndex] += test::pile({n});
        // Foundations and the second waste never matter.
        lay(t.st, t.st.FoundationPiles, 0, {"KD"});
        lay(t.st, t.st.StockPiles, kSecondWasteIndex, {"QD"});
        EXPECT_EQ(fnIsGameWon(t.st), c.won);
    }
}

TEST(WinTest, ReservesAndWasteMustBeEmptyToo) {
    test::Table t;
    test::defineFreeCell(t.st);
    EXPECT_TRUE(fnIsGameWon(t.st));
    lay(t.st, t.st.ReservePiles, 3, {"AH"});
    EXPECT_FALSE(fnIsGameWon(t.st));
    t.st.ReservePiles[3].clear();
    lay(t.st, t.st.StockPiles, kWasteIndex, {"AH"});
    EXPECT_FALSE(fnIsGameWon(t.st));
}

TEST(Score, RecalculatedFromTheLayout) {
    test::Table t;
    test::defineKlondike(t.st);
    fnSetPrefField(t.st.prefs, pref::ScoringMode, pref::ScoringModeW, "01");
    lay(t.st, t.st.FoundationPiles, 0, {"AH", "2H", "3H", "4H", "5H", "6H"});
    lay(t.st, t.st.FoundationPiles, 1, {"AS", "2S", "3S", "4S"});
    lay(t.st, t.st.FoundationPiles, 5, {"AC"}); // not a foundation of this game
    fnRecalcScore(t.st);
    EXPECT_EQ(fnCurrentScore(t.st), -2);
    lay(t.st, t.st.StockPiles, kSecondWasteIndex, {"AD"});
    t.st.GameDef[gd::ScoreBonusCount] = 2;
    fnRecalcScore(t.st);
    EXPECT_EQ(fnCurrentScore(t.st), 13);
    EXPECT_EQ(t.view.lastScore, 13);

    fnSetPrefField(t.st.prefs, pref::ScoringMode, pref::ScoringModeW, "02");
    t.st.FoundationPiles[0].clear();
    fnRecalcScore(t.st);
    EXPECT_EQ(fnCurrentScore(t.st), 13);
}

namespace {

struct PokerGrid : ::testing::Test {
    test::Table t;
    SharedState& st = t.st;
    void SetUp() override {
        test::definePokerSquare(st);
        fnSetPrefField(st.prefs, pref::SoundsPairing, pref::SoundsPairingW, "Y");
    }
    // Row r of the grid, five cards.
    void row(int r, std::initializer_list<std::string_view> names) {
        int c = 0;
        for (auto n : names)
            st.TableauPiles[size_t(5 * r + c++)] = test::pile({n});
    }
};

} // namespace

TEST_F(PokerGrid, AnnouncesTheHandsOfTheLastCardRowsFirst) {
    row(0, {"2H", "4S", "6C", "8D", "10S"});
    row(1, {"3H", "5D", "7C", "9D", "JS"});
    row(2, {"4C", "6D", "8C", "10D", "QS"});
    row(3, {"5C", "7D", "9S", "JD", "KH"});
    row(4, {"2C", "AD", "AC", "AS", "3D"}); // three aces: 10 points
    // Column 0 holds 2H, 3H, 4C, 5C, 2C: one pair (2 points); no other line scores.
    fnScorePokerGrid(st, card("2C"));
    EXPECT_EQ(t.view.starting("hand"), (std::vector<std::string>{"hand Three of a Kind 10 total 10",
                                                                 "hand One Pair 2 total 12"}));
    EXPECT_EQ(t.view.starting("sound"),
              (std::vector<std::string>{"sound Pairing on", "sound Pairing on"}));
    EXPECT_EQ(t.view.starting("poker total").back(), "poker total 12");
    EXPECT_EQ(fnCurrentScore(st), 12);
    EXPECT_TRUE(st.GameWonFlag);

    t.view.events.clear();
    fnRecalcScore(st);
    EXPECT_TRUE(t.view.starting("hand").empty());
    EXPECT_TRUE(t.view.starting("sound").empty());
    EXPECT_EQ(t.view.lastScore, 12);
}

TEST_F(PokerGrid, IncompleteLinesScoreNothing) {
    row(0, {"2H", "2S", "2C", "2D", "KS"});
    st.TableauPiles[4].clear();
    fnScorePokerGrid(st, card("2D"));
    EXPECT_EQ(t.view.starting("poker total"), std::vector<std::string>{"poker total 0"});
    EXPECT_EQ(fnCurrentScore(st), 0);
    EXPECT_FALSE(st.GameWonFlag);
}
