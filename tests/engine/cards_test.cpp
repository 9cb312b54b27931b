#include <gtest/gtest.h>

#include "engine/cards.h"
#include "engine/piles.h"
#include "support/test_games.h"

using namespace kst;
using test::card;
using test::pile;

TEST(CardFunctions, SuitRankAndColourOverBothDecksAndOutOfRange) {
    struct Case {
        int code, suit, rank;
        bool red, face;
    };
    for (auto c :
         {Case{1, 0, 1, true, false}, Case{13, 0, 13, true, true}, Case{14, 1, 1, true, false},
          Case{26, 1, 13, true, true}, Case{27, 2, 1, false, false}, Case{50, 3, 11, false, true},
          Case{52, 3, 13, false, true}, Case{53, 0, 1, true, false}, Case{66, 1, 1, true, false},
          Case{78, 1, 13, true, true}, Case{79, 2, 1, false, false}, Case{104, 3, 13, false, true},
          Case{0, 0, 0, true, false}, Case{-1, 0, -1, true, false},
          Case{105, -1, -1, false, false}}) {
        EXPECT_EQ(fnCardSuit(c.code), c.suit) << c.code;
        EXPECT_EQ(fnCardRank(c.code), c.rank) << c.code;
        EXPECT_EQ(fnIsRedCard(c.code), c.red) << c.code;
        EXPECT_EQ(fnIsFaceCard(c.code), c.face) << c.code;
    }
}

TEST(CardFunctions, RankNamesWrapsAndDistinctRanks) {
    EXPECT_EQ(fnRankName(1), "A");
    EXPECT_EQ(fnRankName(10), "10");
    EXPECT_EQ(fnRankName(12), "Q");
    EXPECT_EQ(fnPrevRankWrap(1), 13);
    EXPECT_EQ(fnNextRankWrap(13), 1);
    EXPECT_EQ(fnNextRankWrap(5), 6);
    EXPECT_TRUE(fnRanksAllDistinct(""));
    EXPECT_TRUE(fnRanksAllDistinct(pile({"AH", "--", "2H", "--"})));
    EXPECT_FALSE(fnRanksAllDistinct(pile({"AH", "3C", "AH'"})));
    EXPECT_TRUE(fnCardInString("012", pile({"AH", "QH"})));
    EXPECT_FALSE(fnCardInString("064", pile({"AH", "QH"})));
}

TEST(CardTable, RowsAreNamedAndStartFaceUp) {
    std::vector<std::string> table;
    fnBuildCardTable(table);
    ASSERT_EQ(table.size(), 104u);
    EXPECT_EQ(table[0], "CUORI_A        10011");
    EXPECT_EQ(table[22], "QUADR_10       20231");
    EXPECT_EQ(table[36], "FIORI_J        30371");
    EXPECT_EQ(table[51], "PICCH_K        40521");
    EXPECT_EQ(table[53], "CUORI_02       10541");
    fnSetCardFaceFlag(table, 54, "0");
    EXPECT_EQ(table[53], "CUORI_02       10540");
}

TEST(CardTable, FaceModesOfAPile) {
    test::Table t;
    std::string three = pile({"AH", "2H", "3H"});
    auto flags = [&] {
        std::string f;
        for (int c : {1, 2, 3})
            f += fnIsCardFaceDown(t.st, c) ? '0' : '1';
        return f;
    };
    struct Case {
        int mode;
        const char* want;
    };
    for (auto c : {Case{1, "001"}, Case{2, "011"}, Case{5, "111"}, Case{-1, "101"}, Case{-2, "010"},
                   Case{-3, "100"}, Case{0, "000"}, Case{-4, "000"}}) {
        for (int code : {1, 2, 3})
            fnSetCardFaceFlag(t.st.CardTable, code, "0");
        fnSetPileFaceFlags(t.st, three, c.mode, "1");
        EXPECT_EQ(flags(), c.want) << "mode " << c.mode;
    }
    EXPECT_FALSE(fnIsCardFaceDown(t.st, 0));
}
