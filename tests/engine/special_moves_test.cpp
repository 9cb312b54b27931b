#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "engine/cards.h"
#include "engine/game_moves.h"
#include "engine/history.h"
#include "engine/move_executor.h"
#include "engine/piles.h"
#include "engine/player_moves.h"
#include "engine/special_redeal.h"
#include "support/test_games.h"

using namespace kst;
using test::card;
using test::lay;
using test::pile;
using test::position;
using test::setRange;
using test::setWords;

TEST(SpecialRedeal, InterleavingOrder) {
    EXPECT_EQ(fnInterleaveGathered({1, 2, 3, 4, 5, 6}), (std::vector<int>{4, 1, 2, 6, 3, 5}));
    EXPECT_EQ(fnInterleaveGathered({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
              (std::vector<int>{6, 9, 1, 4, 2, 7, 3, 10, 5, 8}));
    EXPECT_TRUE(fnInterleaveGathered({}).empty());
}

namespace {

struct Redeal : ::testing::Test {
    test::Table t;
    SharedState& st = t.st;
    void SetUp() override {
        st.GameDef.fill(0);
        setWords(st, {{gd::CardCount, 52},
                      {gd::StockCount, 1},
                      {gd::StockOnTable, 1},
                      {gd::Passes, 3},
                      {gd::FoundationCount, 4}});
        test::startPlay(st);
    }
    // Piles of the given sizes from consecutive cards (code 1 up).
    void piles(std::initializer_list<int> sizes) {
        int code = 1, i = 0;
        for (int n : sizes) {
            st.TableauPiles[size_t(i)].clear();
            for (int k = 0; k < n; ++k)
                fnAppendCardToList(st, st.TableauPiles, i, code++, "1");
            ++i;
        }
        st.GameDef[gd::TableauCount] = int16_t(sizes.size());
    }
    std::vector<int> sizes() {
        std::vector<int> out;
        for (int i = 0; i < st.GameDef[gd::TableauCount]; ++i)
            out.push_back(fnPileCount(st.TableauPiles, i));
        return out;
    }
};

} // namespace

TEST_F(Redeal, KindsDealTheGatheredCardsByTheirRules) {
    struct Case {
        int kind;
        int pileSize;
        std::initializer_list<int> before;
        std::vector<int> after;
    };
    const Case cases[] = {
        {1, 4, {5, 1, 4}, {4, 4, 2}}, {2, 3, {7, 0, 2, 1}, {3, 3, 2, 2}},
        {6, 4, {9, 1, 2}, {4, 4, 4}},                         // the last pile takes the rest
        {6, 3, {9, 4, 0}, {3, 3, 7}}, {1, 2, {6, 1}, {4, 3}}, // wraps round when every pile is full
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        SetUp();
        setWords(st, {{gd::RedealKind, c.kind}, {gd::TableauDealt, c.pileSize}});
        piles(c.before);
        auto all = test::cardsOnTable(st);
        auto before = position(st);
        st.UndoStacks = st.RedoStacks = {};
        st.UndoLog.clear();
        st.RedoLog.clear();
        test::stockClick(st);
        EXPECT_EQ(sizes(), c.after);
        EXPECT_EQ(test::cardsOnTable(st), all);
        EXPECT_EQ(st.PlayState[ps::PassNumber], 2);
        EXPECT_EQ(st.UndoLog, "003,");
        fnUndoRedo(st, true, false);
        EXPECT_EQ(position(st), before);
        EXPECT_EQ(st.PlayState[ps::PassNumber], 1);
        fnUndoRedo(st, false, false);
        EXPECT_EQ(st.PlayState[ps::PassNumber], 2);
    }
}

TEST_F(Redeal, FaceUpWhenThePileSizeEqualsItsFaceMode) {
    setWords(st, {{gd::RedealKind, 2}, {gd::TableauDealt, 3}, {gd::TableauFaceUp, 1}});
    piles({3, 3});
    test::stockClick(st);
    // Sizes and face mode differ with face mode 1: only the top cards show.
    EXPECT_TRUE(fnIsCardFaceDown(st, fnPileBottomCard(st.TableauPiles[0])));
    EXPECT_FALSE(fnIsCardFaceDown(st, fnPileTopCard(st.TableauPiles[0])));
    st.GameDef[gd::TableauFaceUp] = 3;
    test::stockClick(st);
    EXPECT_FALSE(fnIsCardFaceDown(st, fnPileBottomCard(st.TableauPiles[0])));
}

TEST_F(Redeal, KindSevenRotatesTheBottomCards) {
    st.GameDef[gd::RedealKind] = 7;
    piles({3, 1});
    fnSetCardFaceFlag(st.CardTable, 1, "0");
    test::stockClick(st);
    EXPECT_EQ(st.TableauPiles[0], pile({"2H", "3H", "AH"}));
    EXPECT_FALSE(fnIsCardFaceDown(st, 1));
    EXPECT_EQ(st.TableauPiles[1], pile({"4H"}));
}

TEST_F(Redeal, KindsFourAndFiveSendTheTableauToTheStock) {
    st.GameDef[gd::RedealKind] = 4;
    piles({2, 1});
    test::stockClick(st);
    EXPECT_EQ(st.StockPiles[kStockIndex], pile({"3H", "2H", "AH"}));
    EXPECT_TRUE(fnIsCardFaceDown(st, 1));
    EXPECT_EQ(sizes(), (std::vector<int>{0, 0}));
    fnUndoRedo(st, true, false);
    EXPECT_EQ(st.PlayState[ps::PassNumber], 1);
    fnUndoRedo(st, false, false);
    EXPECT_EQ(st.PlayState[ps::PassNumber], 2);
}

TEST_F(Redeal, OnlyWhenArmedAndWhilePassesRemain) {
    st.GameDef[gd::RedealKind] = 2;
    piles({2, 1});
    auto before = position(st);
    std::string reason;
    fnStockPress(st, reason);
    EXPECT_EQ(position(st), before);
    EXPECT_EQ(t.view.starting("redeal mark"), std::vector<std::string>{"redeal mark"});
    st.PlayState[ps::StockHintShown] = 0; // the pointer left the stock
    fnStockRelease(st);
    EXPECT_EQ(position(st), before);
    test::stockClick(st);
    test::stockClick(st);
    EXPECT_EQ(st.PlayState[ps::PassNumber], 3);
    auto spent = position(st);
    test::stockClick(st);
    EXPECT_EQ(position(st), spent);
}

namespace {

struct Pairs : ::testing::Test {
    test::Table t;
    SharedState& st = t.st;
    void SetUp() override {
        st.GameDef.fill(0);
        setWords(st, {{gd::CardCount, 52},
                      {gd::GameType, 4},
                      {gd::TableauCount, 3},
                      {gd::StockCount, 2},
                      {gd::WasteOnTable, 1},
                      {gd::TableauSpread, 4}});
        st.GameRunning = true;
        lay(st, st.TableauPiles, 0, {"6H"});
        lay(st, st.TableauPiles, 1, {"7S", "KD"});
        lay(st, st.TableauPiles, 2, {"5C", "3D", "2C"});
        lay(st, st.StockPiles, kStockIndex, {"8C", "QH"});
    }
};

} // namespace

TEST_F(Pairs, PyramidPairsAddUpToThirteen) {
    fnTogglePairSelection(st, card("KD"));
    EXPECT_EQ(st.TableauPiles[1], pile({"7S", "--"}));
    EXPECT_EQ(st.StockPiles[kSecondWasteIndex], pile({"KD"}));
    fnTogglePairSelection(st, card("6H"));
    fnTogglePairSelection(st, card("7S"));
    EXPECT_EQ(st.TableauPiles[0], pile({"--"}));
    EXPECT_EQ(st.TableauPiles[1], pile({"--", "--"}));
    EXPECT_EQ(st.FoundationPiles[0], "");
    EXPECT_EQ(fnUndoSteps(st), 2);
    // With a card selected, a click on the stock selects its top card.
    fnTogglePairSelection(st, card("2C"));
    std::string reason;
    fnStockPress(st, reason); // 2 + 12 is no pair
    EXPECT_EQ(st.FoundationPiles[0], pile({"2C", "QH"}));
    fnTogglePairSelection(st, card("QH"));
    fnTogglePairSelection(st, card("2C"));
    EXPECT_EQ(st.FoundationPiles[0], "");
    // A stock card of a pair leaves the stock; a row card leaves a gap.
    lay(st, st.TableauPiles, 2, {"5C", "3D", "AC"});
    fnTogglePairSelection(st, card("AC"));
    fnStockPress(st, reason);
    EXPECT_EQ(st.StockPiles[kStockIndex], pile({"8C"}));
    EXPECT_EQ(st.TableauPiles[2], pile({"5C", "3D", "--"}));
}

TEST_F(Pairs, AThirdCardIsRefusedAndASelectedCardLeaves) {
    fnTogglePairSelection(st, card("6H"));
    fnTogglePairSelection(st, card("5C"));
    fnTogglePairSelection(st, card("3D"));
    EXPECT_EQ(t.ui.beeps, 1);
    EXPECT_EQ(st.FoundationPiles[0], pile({"6H", "5C"}));
    fnTogglePairSelection(st, card("6H"));
    EXPECT_EQ(st.FoundationPiles[0], pile({"5C"}));
    EXPECT_EQ(
        t.view.starting("highlight"),
        (std::vector<std::string>{"highlight 006 on", "highlight 031 on", "highlight 006 off"}));
}

TEST_F(Pairs, AddToFourteen) {
    setWords(st, {{gd::GameType, 3}, {gd::TableauSpread, 1}});
    fnTogglePairSelection(st, card("6H"));
    fnTogglePairSelection(st, card("7S"));
    EXPECT_EQ(st.FoundationPiles[0], pile({"6H", "7S"}));
    fnTogglePairSelection(st, card("7S"));
    lay(st, st.TableauPiles, 1, {"7S", "8D"});
    fnTogglePairSelection(st, card("8D"));
    EXPECT_EQ(st.TableauPiles[0], "");
    EXPECT_EQ(st.TableauPiles[1], pile({"7S"}));
    EXPECT_EQ(st.StockPiles[kSecondWasteIndex], pile({"6H", "8D"}));
}

TEST_F(Pairs, UndoClearsTheSelection) {
    fnTogglePairSelection(st, card("6H"));
    fnTogglePairSelection(st, card("7S"));
    fnTogglePairSelection(st, card("5C"));
    fnUndoRedo(st, true, false);
    EXPECT_EQ(st.FoundationPiles[0], "");
    EXPECT_EQ(st.TableauPiles[0], pile({"6H"}));
}

TEST_F(Pairs, WinningRemovalIsReported) {
    st.StockPiles[kStockIndex].clear();
    lay(st, st.TableauPiles, 0, {"--"});
    lay(st, st.TableauPiles, 1, {"--", "KD"});
    lay(st, st.TableauPiles, 2, {"--", "--", "--"});
    fnTogglePairSelection(st, card("KD"));
    EXPECT_TRUE(st.GameWonFlag);
    EXPECT_EQ(t.view.wins, 1);
}

TEST(Pyramid, FreeCards) {
    test::Table t;
    SharedState& st = t.st;
    st.GameDef[gd::TableauCount] = 3;
    lay(st, st.TableauPiles, 0, {"AH"});
    lay(st, st.TableauPiles, 1, {"2H", "3H"});
    lay(st, st.TableauPiles, 2, {"4H", "--", "--"});
    EXPECT_TRUE(fnIsPyramidCardFree(st, card("4H")));  // the last row
    EXPECT_TRUE(fnIsPyramidCardFree(st, card("3H")));  // both covering cards gone
    EXPECT_FALSE(fnIsPyramidCardFree(st, card("2H"))); // 4H covers it
    EXPECT_FALSE(fnIsPyramidCardFree(st, card("AH")));
    EXPECT_FALSE(fnIsPyramidCardFree(st, card("KS")));
    lay(st, st.TableauPiles, 2, {"--", "--", "--"});
    EXPECT_TRUE(fnIsPyramidCardFree(st, card("2H"))); // the rows below are all gone
}
