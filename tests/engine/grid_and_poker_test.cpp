#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "engine/grid_checks.h"
#include "engine/poker_hands.h"
#include "engine/stock_round.h"
#include "support/test_games.h"

using namespace kst;
using test::card;
using test::pile;

TEST(PokerHands, EveryHandAndItsEdges) {
    struct Case {
        std::vector<const char*> cards;
        const char* name;
        int points;
    };
    for (const auto& c : {
             Case{{"10S", "JS", "QS", "KS", "AS"}, "Royal Flush", 100},
             Case{{"5H", "6H", "7H", "8H", "9H"}, "Straight Flush", 75},
             Case{{"AH", "2H", "3H", "4H", "5H"}, "Straight Flush", 75},
             Case{{"JD", "QD", "KD", "AD", "2D"}, "Straight Flush", 75},
             Case{{"QD", "KD", "AD", "2D", "3D"}, "Straight Flush", 75},
             Case{{"KD", "AD", "2D", "3D", "4D"}, "Straight Flush", 75},
             Case{{"9C", "9D", "9H", "9S", "2C"}, "Four of a Kind", 50},
             Case{{"9C", "9D", "9H", "2S", "2C"}, "Full House", 25},
             Case{{"2C", "5C", "9C", "JC", "KC"}, "Flush", 20},
             Case{{"AH", "2C", "3D", "4S", "5H"}, "Straight", 15},
             Case{{"10H", "JC", "QD", "KS", "AH"}, "Straight", 15},
             Case{{"JH", "QC", "KD", "AS", "2H"}, "", 0},
             Case{{"JH", "QC", "KD", "AS", "AH"}, "One Pair", 2},
             Case{{"7C", "7D", "7H", "2S", "KC"}, "Three of a Kind", 10},
             Case{{"7C", "7D", "2H", "2S", "KC"}, "Two Pair", 5},
             Case{{"7C", "7D'", "3H", "2S", "KC"}, "One Pair", 2},
             Case{{"7C", "9D", "3H", "2S", "KC"}, "", 0},
         }) {
        std::string name = "stale";
        int points = fnPokerHandScore(card(c.cards[0]), card(c.cards[1]), card(c.cards[2]),
                                      card(c.cards[3]), card(c.cards[4]), name);
        EXPECT_EQ(points, c.points) << c.cards[0] << " " << c.cards[4];
        EXPECT_EQ(name, c.name) << c.cards[0] << " " << c.cards[4];
    }
}

TEST(GridChecks, AdjacentSlotsOfAFiveColumnGrid) {
    EXPECT_FALSE(fnGridAdjacent5(4, 5));
    EXPECT_TRUE(fnGridAdjacent5(6, 12));
    EXPECT_TRUE(fnGridAdjacent5(0, 6));
    EXPECT_TRUE(fnGridAdjacent5(9, 4));
    EXPECT_FALSE(fnGridAdjacent5(3, 3));
    EXPECT_FALSE(fnGridAdjacent5(0, 10));
}

TEST(GridChecks, SelectionRunsAndPairs) {
    test::Table t;
    SharedState& st = t.st;
    st.GameDef[gd::GameType] = 21;
    st.TableauPiles[0] = pile({"5H", "9C", "2D", "--", "7S", "5C", "KD"});
    st.FoundationPiles[0] = pile({"2D", "7S"}); // consecutive across the gap
    EXPECT_TRUE(fnGridPileMatchCheck(st));
    // Two slots before 2D is 5H, two slots after 7S is KD: neither rank nor suit.
    EXPECT_FALSE(fnGridPairCheck(st));
    st.FoundationPiles[0] = pile({"2D"});
    // Two slots after 2D is 7S; before it 5H: no match.
    EXPECT_FALSE(fnGridPairCheck(st));
    st.FoundationPiles[0] = pile({"7S"});
    // 2D before, KD after: same suit.
    EXPECT_TRUE(fnGridPairCheck(st));
    st.FoundationPiles[0] = pile({"9C", "7S"});
    EXPECT_FALSE(fnGridPileMatchCheck(st));
    st.FoundationPiles[0] = pile({"QH"});
    EXPECT_TRUE(fnGridPileMatchCheck(st));
    EXPECT_FALSE(fnGridPairCheck(st));
    st.FoundationPiles[0] = pile({"5H"});
    EXPECT_FALSE(fnGridPairCheck(st)); // nothing two slots before the first card
    st.FoundationPiles[0] = pile({"7S"});
    st.GameDef[gd::GameType] = 20;
    EXPECT_FALSE(fnGridPairCheck(st));
}

TEST(GridChecks, ColumnFreeBelowAPile) {
    test::Table t;
    SharedState& st = t.st;
    EXPECT_TRUE(fnGridColumnFree(st, "Fila1"));
    test::setWords(st, {{gd::GridRows, 3}, {gd::GridColumns, 4}});
    st.TableauPiles[9] = pile({"5H"}); // row 3, column 2
    EXPECT_FALSE(fnGridColumnFree(st, "Fila2"));
    EXPECT_FALSE(fnGridColumnFree(st, "Fila6"));
    EXPECT_TRUE(fnGridColumnFree(st, "Fila10"));
    EXPECT_TRUE(fnGridColumnFree(st, "Fila3"));
}

TEST(StockRound, TwentyDealsMakeARound) {
    test::Table t;
    SharedState& st = t.st;
    std::string log;
    for (int i = 0; i < 25; ++i)
        log += "001,";
    st.UndoLog = log + ",002,";
    st.StockPiles[1] = std::string(3 * 16, '1');
    bool complete = true;
    EXPECT_EQ(fnStockRoundRemaining(st, complete), 15);
    EXPECT_FALSE(complete);
    st.StockPiles[1] = std::string(3 * 4, '1');
    EXPECT_EQ(fnStockRoundRemaining(st, complete), 4);
    st.StockPiles[1] = "";
    EXPECT_TRUE(fnStockRoundComplete(st));
    st.UndoLog = "001,002,";
    st.StockPiles[1] = "001";
    EXPECT_FALSE(fnStockRoundComplete(st));
    st.UndoLog = "";
    EXPECT_TRUE(fnStockRoundComplete(st));
}
