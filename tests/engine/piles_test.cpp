#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "engine/cards.h"
#include "engine/piles.h"
#include "support/test_games.h"

using namespace kst;
using test::card;
using test::pile;

namespace {

struct Piles : ::testing::Test {
    test::Table t;
    SharedState& st = t.st;
    void SetUp() override { test::defineFreeCell(st); }
};

} // namespace

TEST_F(Piles, FindModesOnPilesWithGaps) {
    struct Case {
        const char* name;
        int mode;
        std::string want;
    };
    std::string start = pile({"--", "QH", "--", "5C"});
    for (auto c : {Case{"5C", FindOnly, start}, Case{"5C", FindDelete, pile({"--", "QH", "--"})},
                   Case{"QH", FindBlank, pile({"--", "--", "--", "5C"})},
                   Case{"5C", FindDeleteWithGap, pile({"--", "QH"})},
                   Case{"QH", FindDeleteWithGap, pile({"--", "5C"})}}) {
        st.TableauPiles[0] = start;
        EXPECT_TRUE(fnFindCardInPile(st.TableauPiles, 0, card(c.name), c.mode));
        EXPECT_EQ(st.TableauPiles[0], c.want) << c.name << " mode " << c.mode;
    }
    st.TableauPiles[1] = pile({"AH"});
    EXPECT_TRUE(fnFindCardInPile(st.TableauPiles, 1, card("AH"), FindDeleteWithGap));
    EXPECT_EQ(st.TableauPiles[1], "");
    EXPECT_FALSE(fnFindCardInPile(st.TableauPiles, 0, card("KS"), FindDelete));
    EXPECT_FALSE(fnFindCardInPile(st.TableauPiles, 28, card("AH"), FindOnly));
    EXPECT_FALSE(fnFindCardInPile(st.TableauPiles, -1, card("AH"), FindOnly));
}

TEST_F(Piles, AppendByNameAddressesOnlyRealPiles) {
    fnAppendCardToPile(st, "Fila12", card("AH"), "0");
    fnAppendCardToPile(st, "Dest16", card("2H"), "");
    fnAppendCardToPile(st, "Mazzo_Vis", card("3H"), "1");
    fnAppendCardToPile(st, "Appogg8", card("4H"), "1");
    for (auto bad : {"Fila0", "Fila29", "Dest17", "Appogg9", "Mazzo", "Dest_Autoplay1", "Fila"})
        fnAppendCardToPile(st, bad, card("5H"), "1");
    EXPECT_EQ(st.TableauPiles[11], "001");
    EXPECT_TRUE(fnIsCardFaceDown(st, 1));
    EXPECT_EQ(st.FoundationPiles[15], "002");
    EXPECT_EQ(st.StockPiles[1], "003");
    EXPECT_EQ(st.ReservePiles[7], "004");
    EXPECT_EQ(test::cardsOnTable(st), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(Piles, TakeOutSearchesInUseTableauButEveryFoundation) {
    st.FoundationPiles[15] = pile({"AH"});
    st.TableauPiles[9] = pile({"2H"}); // beyond the 8 piles in use
    st.ReservePiles[7] = pile({"3H"}); // beyond the 4 reserves in use
    st.StockPiles[2] = pile({"4H", "5H"});
    EXPECT_EQ(fnRemoveCard(st, card("AH")), kind::Foundation);
    EXPECT_EQ(st.FoundationPiles[15], "");
    EXPECT_EQ(fnRemoveCard(st, card("2H")), kind::NotFound);
    EXPECT_EQ(fnBlankCard(st, card("3H")), kind::Reserve);
    EXPECT_EQ(st.ReservePiles[7], "000");
    EXPECT_EQ(fnRemoveCard(st, card("5H")), kind::SecondWaste);
    EXPECT_EQ(fnRemoveCard(st, card("KS")), kind::NotFound);
}

TEST_F(Piles, WhereIsCardAndTopOfPile) {
    st.StockPiles[0] = pile({"AH"});
    st.StockPiles[1] = pile({"2H"});
    st.FoundationPiles[2] = pile({"3H"});
    st.TableauPiles[7] = pile({"4H", "5H"});
    st.ReservePiles[3] = pile({"6H"});
    st.ReservePiles[4] = pile({"7H"});
    st.StockPiles[2] = pile({"8H"});
    struct Case {
        const char* name;
        int where;
    };
    for (auto c : {Case{"AH", loc::Stock}, Case{"2H", loc::Waste}, Case{"3H", -3}, Case{"4H", 8},
                   Case{"6H", -24}, Case{"7H", 0}, Case{"8H", 0}, Case{"KS", 0}})
        EXPECT_EQ(fnWhereIsCard(st, card(c.name)), c.where) << c.name;
    EXPECT_TRUE(fnFindCardPile(st, card("5H")));
    EXPECT_FALSE(fnFindCardPile(st, card("4H")));
    EXPECT_TRUE(fnFindCardPile(st, card("6H")));
    EXPECT_FALSE(fnFindCardPile(st, card("3H")));
}

TEST_F(Piles, RunsCollectAndCut) {
    st.TableauPiles[2] = pile({"KS", "QH", "JC"});
    st.ReservePiles[1] = pile({"AD"});
    st.FoundationPiles[0] = pile({"AH"});
    std::vector<int> run{99};
    fnCollectRunFrom(st, run, card("QH"));
    EXPECT_EQ(run, (std::vector<int>{card("QH"), card("JC")}));
    fnCollectRunFrom(st, run, card("AD"));
    EXPECT_EQ(run, (std::vector<int>{card("AD")}));
    fnCollectRunFrom(st, run, card("AH"));
    EXPECT_TRUE(run.empty());
    fnCutRunFromPile(st, card("QH"));
    EXPECT_EQ(st.TableauPiles[2], pile({"KS"}));
    run = {99};
    EXPECT_TRUE(fnTakeRunFromPile(st.TableauPiles, 2, card("KS"), true, run));
    EXPECT_TRUE(run.empty());
    EXPECT_EQ(st.TableauPiles[2], "");
}

TEST_F(Piles, SavedLinesRoundTripWithGapsAndFaces) {
    st.StockPiles[0] = pile({"AH", "2H"});
    fnSetCardFaceFlag(st.CardTable, card("AH"), "0");
    st.TableauPiles[27] = pile({"--", "KS'"});
    st.ReservePiles[7] = pile({"QD"});
    std::vector<std::string> lines;
    fnPilesToStrings(st, lines);
    ASSERT_EQ(lines.size(), size_t(kSavedPileLines));
    EXPECT_EQ(lines[0], "00100021");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[3 + 16 + 27], "00001041");
    EXPECT_EQ(lines[54], "0251");

    test::Table other;
    SharedState& back = other.st;
    int line = 0;
    for (auto* list :
         {&back.StockPiles, &back.FoundationPiles, &back.TableauPiles, &back.ReservePiles})
        for (int i = 0; i < int(list->size()); ++i)
            fnStringToPile(back, *list, i, lines[size_t(line++)]);
    EXPECT_EQ(back.StockPiles, st.StockPiles);
    EXPECT_EQ(back.TableauPiles, st.TableauPiles);
    EXPECT_EQ(back.ReservePiles, st.ReservePiles);
    EXPECT_TRUE(fnIsCardFaceDown(back, card("AH")));
    EXPECT_FALSE(fnIsCardFaceDown(back, card("2H")));
}

TEST_F(Piles, BackupAndClearTable) {
    st.TableauPiles[0] = pile({"AH"});
    fnSavePiles(st);
    st.TableauPiles[0] = pile({"2H"});
    fnRestorePiles(st);
    EXPECT_EQ(st.TableauPiles[0], pile({"AH"}));

    st.UndoStacks[0] = {"x"};
    st.RedoStacks[0] = {"y"};
    st.UndoLog = ",";
    st.RedoLog = ",";
    st.GameRunning = true;
    fnClearTable(st, false, false);
    EXPECT_EQ(st.TableauPiles[0], pile({"AH"}));
    EXPECT_EQ(st.UndoLog, ",");
    EXPECT_TRUE(st.RedoStacks[0].empty());
    EXPECT_EQ(st.RedoLog, "");
    EXPECT_FALSE(st.GameRunning);
    EXPECT_TRUE(t.view.events.empty());

    fnClearTable(st, true, true);
    EXPECT_TRUE(test::cardsOnTable(st).empty());
    EXPECT_TRUE(st.UndoStacks[0].empty());
    EXPECT_EQ(st.UndoLog, "");
    EXPECT_EQ(t.view.events, std::vector<std::string>{"paintEmptyTable"});
}
