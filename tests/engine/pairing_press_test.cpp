// The pairing games that select cards by their rule word: which selections break the rule, which
// are complete, and what a press does with them.
#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "engine/cards.h"
#include "engine/history.h"
#include "engine/pairing_press.h"
#include "engine/piles.h"
#include "support/test_games.h"

using namespace kst;
using test::card;
using test::lay;
using test::pile;
using test::position;
using test::setWords;

namespace {

struct Pairing : ::testing::Test {
    test::Table t;
    SharedState& st = t.st;
    void game(int type, int sum, int tableaus = 25) {
        st.GameDef.fill(0);
        setWords(st, {{gd::CardCount, 52},
                      {gd::GameType, type},
                      {gd::PairSum, sum},
                      {gd::TableauCount, tableaus},
                      {gd::StockCount, 1},
                      {gd::StockOnTable, 1},
                      {gd::SecondWasteCount, 1}});
        test::startPlay(st);
    }
    void select(std::initializer_list<std::string_view> names) {
        st.FoundationPiles[0] = pile(names);
    }
};

struct RankCase {
    int type, sum;
    std::initializer_list<std::string_view> selection;
    bool breaks, complete;
};

} // namespace

TEST_F(Pairing, RulesOfTheRankGames) {
    const RankCase cases[] = {
        // Tens: number pairs to ten, four of a rank from ten up; Fifteens: any number cards.
        {1, 10, {"4H", "6S"}, false, true},
        {1, 10, {"4H", "6S", "2C"}, true, false},
        {1, 10, {"4H", "KS"}, true, false},
        {1, 10, {"KS", "KH"}, false, false},
        {1, 10, {"KS", "QH"}, true, false},
        {1, 10, {"10S", "10H", "10D", "10C"}, false, true},
        {1, 15, {"4H", "6S", "5C"}, false, true},
        {1, 15, {"4H", "6S"}, false, false},
        // Elevens: two cards to eleven, or jack, queen and king.
        {17, 11, {"5H", "6S"}, false, true},
        {17, 11, {"JH", "QS", "KD"}, false, true},
        {17, 11, {"JH", "JS"}, true, false},
        {17, 11, {"5H", "JS"}, true, false},
        {17, 11, {"5H", "4S", "2C"}, true, false},
        {17, 11, {"10H"}, false, false},
        {26, 11, {"JH", "QS", "KD"}, false, true},
        // Eighteens: an ace alone, or a face card and three number cards to eighteen.
        {18, 18, {"AH"}, false, true},
        {18, 18, {"AH", "5S"}, true, false},
        {18, 18, {"KH", "5S", "6D", "7C"}, false, true},
        {18, 18, {"KH", "5S", "6D", "8C"}, false, false},
        {18, 18, {"KH", "QS"}, true, false},
        {18, 18, {"5S", "5D"}, true, false},
        // Nines: one or two cards to nine, or ten, jack, queen and king.
        {24, 9, {"4H", "5S"}, false, true},
        {24, 9, {"9H"}, false, true},
        {24, 9, {"10H", "JS", "QD", "KC"}, false, true},
        {24, 9, {"10H", "10S"}, true, false},
        {24, 9, {"4H", "10S"}, true, false},
        // A plain sum, and same-rank pairs.
        {7, 13, {"6H", "7S"}, false, true},
        {7, 13, {"6H", "AS", "2C"}, true, false},
        {25, 2, {"5H", "5S"}, false, true},
        {25, 2, {"5H", "6S"}, true, false},
    };
    for (const RankCase& c : cases) {
        game(c.type, c.sum);
        select(c.selection);
        SCOPED_TRACE(testing::Message() << "type " << c.type << " " << st.FoundationPiles[0]);
        EXPECT_EQ(fnSelectionBreaksRule(st), c.breaks);
        EXPECT_EQ(fnSelectionComplete(st), c.complete);
    }
}

TEST_F(Pairing, MonteCarloPairsTouchInTheGridAndNestorPairsArePileTops) {
    game(8, 2);
    lay(st, st.TableauPiles, 0, {"5H"});
    lay(st, st.TableauPiles, 7, {"5S"}); // row 2, column 3: two columns away from pile 1
    lay(st, st.TableauPiles, 6, {"5D"}); // row 2, column 2: pile 1's diagonal neighbour
    select({"5H", "5D"});
    EXPECT_TRUE(fnSelectionComplete(st));
    select({"5H", "5S"});
    EXPECT_TRUE(fnSelectionBreaksRule(st));

    game(14, 2, 8);
    lay(st, st.TableauPiles, 0, {"5H", "9C"});
    lay(st, st.TableauPiles, 1, {"5S"});
    lay(st, st.TableauPiles, 2, {"9D"});
    select({"5H", "5S"});
    EXPECT_TRUE(fnSelectionBreaksRule(st));
    select({"9C", "9D"});
    EXPECT_FALSE(fnSelectionBreaksRule(st));
    EXPECT_TRUE(fnSelectionComplete(st));
}

TEST_F(Pairing, PressesSelectRefuseAndRemoveAPairThenRefill) {
    game(14, 2, 3);
    lay(st, st.TableauPiles, 0, {"5H"});
    lay(st, st.TableauPiles, 1, {"5S"});
    lay(st, st.TableauPiles, 2, {"KD", "9C"});
    lay(st, st.StockPiles, kStockIndex, {"2C", "3C"});

    fnPairingCardPress(st, card("5H"));
    fnPairingCardPress(st, card("KD")); // covered: breaks the rule
    EXPECT_EQ(t.ui.beeps, 1);
    EXPECT_EQ(st.FoundationPiles[0], pile({"5H"}));
    fnPairingCardPress(st, card("5H")); // leaves the selection
    EXPECT_EQ(st.FoundationPiles[0], "");
    EXPECT_EQ(t.view.starting("highlight"),
              (std::vector<std::string>{"highlight 005 on", "highlight 005 off"}));

    fnPairingCardPress(st, card("5H"));
    fnPairingCardPress(st, card("5S"));
    EXPECT_EQ(st.FoundationPiles[0], "");
    EXPECT_EQ(st.StockPiles[kSecondWasteIndex], pile({"5H", "5S"}));
    // The gaps are dealt again from the stock, its top card first.
    EXPECT_EQ(st.TableauPiles[0], pile({"3C"}));
    EXPECT_EQ(st.TableauPiles[1], pile({"2C"}));
}

TEST_F(Pairing, MonteCarloStockPressIsAStepOfItsOwn) {
    game(8, 2);
    // A full grid of clubs and spades around the pair, three hearts on the stock.
    for (int i = 0, code = 27; i < 25; ++i, ++code) {
        st.TableauPiles[size_t(i)] = fnCardText(code);
        fnSetCardFaceFlag(st.CardTable, code, "1");
    }
    lay(st, st.TableauPiles, 0, {"5H"});
    lay(st, st.TableauPiles, 6, {"5D"});
    lay(st, st.StockPiles, kStockIndex, {"KH*", "QH*", "JH*"});
    auto dealt = position(st);
    fnPairingCardPress(st, card("5H"));
    fnPairingCardPress(st, card("5D"));
    auto paired = position(st);
    ASSERT_TRUE(st.TableauPiles[0].empty());
    ASSERT_TRUE(fnPairingStockPress(st));
    auto pressed = position(st);
    ASSERT_NE(pressed, paired);
    ASSERT_EQ(fnUndoSteps(st), 2);

    EXPECT_TRUE(fnUndoRedo(st, true, false));
    EXPECT_EQ(position(st), paired);
    EXPECT_TRUE(fnUndoRedo(st, true, false));
    EXPECT_EQ(position(st), dealt);
    EXPECT_TRUE(fnUndoRedo(st, false, false));
    EXPECT_TRUE(fnUndoRedo(st, false, false));
    EXPECT_EQ(position(st), pressed);
}

TEST_F(Pairing, AFaceDownTopIsTurnedUpInsteadOfSelected) {
    game(25, 2, 3);
    lay(st, st.TableauPiles, 0, {"5H*", "5C*"});
    fnPairingCardPress(st, card("5H")); // covered and face down: nothing
    EXPECT_TRUE(fnIsCardFaceDown(st, card("5H")));
    fnPairingCardPress(st, card("5C"));
    EXPECT_FALSE(fnIsCardFaceDown(st, card("5C")));
    EXPECT_EQ(st.FoundationPiles[0], "");
}
