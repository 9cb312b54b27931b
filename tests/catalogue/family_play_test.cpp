// The shipped games played through the engine: the moves and stock actions that make each
// family what it is happen as their rules pages say.
#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "engine/cards.h"
#include "engine/drop_checks.h"
#include "engine/game_moves.h"
#include "engine/history.h"
#include "engine/piles.h"
#include "engine/player_moves.h"
#include "engine/stock_actions.h"
#include "engine/win_test.h"
#include "support/shipped_games.h"
#include "support/test_games.h"

using namespace kst;
using test::card;
using test::lay;
using test::pile;

namespace {

struct Play : ::testing::Test, test::ShippedGames {
    void game(int id, const char* digits = nullptr) {
        ASSERT_TRUE(digits ? deal(id, digits) : load(id)) << id;
    }
    int count(const std::string& p) const { return fnPileCardCount(p); }
    std::string& stock() { return st.StockPiles[0]; }
    std::string& waste() { return st.StockPiles[1]; }
    std::string& secondWaste() { return st.StockPiles[2]; }
    int tableauCards() const {
        int n = 0;
        for (const auto& p : st.TableauPiles)
            n += fnPileCardCount(p);
        return n;
    }
    // A player's drag of a card onto a pile of a kind.
    bool move(std::string_view cardName, int targetKind, int index) {
        std::string reason;
        const int c = card(cardName);
        bool moved = fnPickUpCard(st, c, reason) != PickUp::Nothing &&
                     fnDropOnTarget(st, DropRequest{c, targetKind, index, false});
        fnEndDrag(st);
        if (moved) fnAutoFillEmptyTableaus(st);
        return moved;
    }
    bool golf(std::string_view cardName) {
        std::string reason;
        return fnPlayToSecondWaste(st, card(cardName), reason);
    }
};

} // namespace

TEST_F(Play, SpiderTakesOffACompletedRunOfOneSuitInTheMovesUndoStep) {
    game(30);
    lay(st, st.TableauPiles, 0,
        {"3H*", "KS", "QS", "JS", "10S", "9S", "8S", "7S", "6S", "5S", "4S", "3S", "2S"});
    lay(st, st.TableauPiles, 1, {"QH", "AS"});
    EXPECT_TRUE(move("AS", kind::Tableau, 0));
    EXPECT_EQ(count(st.FoundationPiles[0]), 13);
    EXPECT_EQ(st.TableauPiles[0], pile({"3H"}));
    EXPECT_FALSE(fnIsCardFaceDown(st, card("3H"))); // the uncovered card turns up
    while (fnUndoSteps(st) > 0 && st.TableauPiles[1] != pile({"QH", "AS"}))
        fnUndoRedo(st, true, true);
    EXPECT_EQ(st.FoundationPiles[0], "");
    EXPECT_EQ(count(st.TableauPiles[0]), 13);
    // A run of mixed suits stays.
    lay(st, st.TableauPiles, 0,
        {"KS", "QS", "JS", "10S", "9S", "8S", "7S", "6S", "5S", "4S", "3S", "2H"});
    EXPECT_TRUE(move("AS", kind::Tableau, 0));
    EXPECT_EQ(st.FoundationPiles[0], "");
}

TEST_F(Play, SpiderDealsOnlyWithoutGapsRelaxedSpiderAlways) {
    game(30, "0000000000001");
    st.TableauPiles[3].clear();
    std::string reason;
    const int before = count(stock());
    EXPECT_FALSE(fnStockPress(st, reason));
    EXPECT_EQ(count(stock()), before);
    EXPECT_EQ(program.ui.infos.back(), "Fill in any gaps in the tableau before dealing.");
    game(31, "0000000000001");
    st.TableauPiles[3].clear();
    test::stockClick(st);
    EXPECT_EQ(count(stock()), 40);
    EXPECT_EQ(count(st.TableauPiles[3]), 1);
}

TEST_F(Play, GolfPlaysOneRankApartPuttPuttTurnsAtTheKing) {
    for (int id : {110, 111}) {
        game(id);
        lay(st, st.StockPiles, 2, {"5H"});
        lay(st, st.TableauPiles, 0, {"2C", "6C"});
        lay(st, st.TableauPiles, 1, {"8D"});
        lay(st, st.TableauPiles, 2, {"KD"});
        EXPECT_FALSE(golf("2C")); // covered
        EXPECT_TRUE(golf("6C"));
        EXPECT_FALSE(golf("8D")); // two ranks away
        lay(st, st.StockPiles, 2, {"AS"});
        EXPECT_EQ(golf("KD"), id == 111) << id;
    }
    game(110, "0000000000001");
    test::stockClick(st);
    EXPECT_EQ(count(secondWaste()), 2);
    EXPECT_EQ(count(stock()), 15);
}

TEST_F(Play, PyramidRemovesAKingAloneAndPairsToThirteen) {
    game(90);
    const char* rows[7][7] = {{"AC"},
                              {"2C", "3C"},
                              {"4C", "5C", "6C"},
                              {"7C", "8C", "9C", "10C"},
                              {"JC", "QC", "KC", "AD", "2D"},
                              {"3D", "4D", "5D", "6D", "7D", "8D"},
                              {"KH", "6H", "7H", "5S", "2S", "3S", "4S"}};
    for (int r = 0; r < 7; ++r)
        for (int k = 0; k <= r; ++k)
            fnAppendCardToList(st, st.TableauPiles, r, card(rows[r][k]), "1");
    EXPECT_FALSE(fnIsPyramidCardFree(st, card("3D")));
    fnTogglePairSelection(st, card("KH"));
    EXPECT_EQ(secondWaste(), pile({"KH"}));
    fnTogglePairSelection(st, card("6H"));
    fnTogglePairSelection(st, card("7H"));
    EXPECT_EQ(count(secondWaste()), 3);
    EXPECT_EQ(st.TableauPiles[6].substr(0, 9), "000000000"); // places stay, as gaps
    EXPECT_TRUE(fnIsPyramidCardFree(st, card("3D")));
    fnTogglePairSelection(st, card("5S"));
    fnTogglePairSelection(st, card("2S")); // 7: stays selected
    EXPECT_EQ(count(secondWaste()), 3);
    fnTogglePairSelection(st, card("3S")); // a third card is refused
    EXPECT_EQ(st.FoundationPiles[0], pile({"5S", "2S"}));
    EXPECT_GE(program.ui.beeps, 1);
}

TEST_F(Play, FourteenOutRemovesTopsAddingUpToFourteen) {
    game(92);
    lay(st, st.TableauPiles, 0, {"9C", "6H"});
    lay(st, st.TableauPiles, 1, {"8S"});
    lay(st, st.TableauPiles, 2, {"7D"});
    fnTogglePairSelection(st, card("6H"));
    fnTogglePairSelection(st, card("7D")); // 13: no pair
    EXPECT_EQ(secondWaste(), "");
    fnTogglePairSelection(st, card("7D"));
    fnTogglePairSelection(st, card("8S"));
    EXPECT_EQ(secondWaste(), pile({"6H", "8S"}));
}

TEST_F(Play, CanfieldFillsASpaceFromTheReserveThenLeavesItOpen) {
    game(50);
    lay(st, st.ReservePiles, 0, {"9H", "10C"});
    lay(st, st.TableauPiles, 0, {"5S"});
    lay(st, st.TableauPiles, 1, {"6H"});
    lay(st, st.TableauPiles, 2, {"7C"});
    lay(st, st.TableauPiles, 3, {"QC"});
    EXPECT_TRUE(move("5S", kind::Tableau, 1));
    EXPECT_EQ(st.TableauPiles[0], pile({"10C"}));
    EXPECT_EQ(st.ReservePiles[0], pile({"9H"}));
    st.ReservePiles[0].clear();
    EXPECT_TRUE(move("6H", kind::Tableau, 2)); // takes the 5 along
    EXPECT_EQ(st.TableauPiles[1], "");
    EXPECT_TRUE(move("10C", kind::Tableau, 1)); // any card into an open space
}

TEST_F(Play, BeehiveDiscardsFourOfARankAndRefillsTheGardenFromTheHive) {
    game(57);
    lay(st, st.ReservePiles, 0, {"2C", "3D"});
    lay(st, st.TableauPiles, 0, {"7H", "7D", "7C"});
    lay(st, st.TableauPiles, 1, {"7S"});
    EXPECT_TRUE(move("7S", kind::Tableau, 0));
    EXPECT_EQ(count(secondWaste()), 4);
    EXPECT_EQ(st.TableauPiles[0], pile({"3D"})); // the emptied piles take the hive's cards
    EXPECT_EQ(st.TableauPiles[1], pile({"2C"}));
}

TEST_F(Play, StockPassesAsEachGameAllows) {
    struct Case {
        int id, perClick, passes; // passes -1: unlimited
    };
    for (auto c : {Case{2, 1, -1}, Case{3, 3, -1}, Case{40, 1, 1}, Case{51, 1, 3}, Case{17, 1, 2},
                   Case{52, 1, 1}, Case{50, 3, -1}, Case{121, 1, 3}}) {
        game(c.id, "0000000000001");
        const int cards = count(stock());
        test::stockClick(st);
        EXPECT_EQ(count(waste()), std::min(c.perClick, cards)) << c.id;
        int turns = 0;
        for (int guard = 0; guard < 400 && turns < 5; ++guard) {
            const bool empty = stock().empty();
            const int pass = st.PlayState[ps::PassNumber];
            test::stockClick(st);
            if (empty && st.PlayState[ps::PassNumber] == pass) break; // no pass left
            if (empty) ++turns;
        }
        EXPECT_EQ(turns + 1, c.passes == -1 ? 6 : c.passes) << c.id;
    }
}

TEST_F(Play, StockDealsOntoPilesAndReserves) {
    game(35, "0000000000001"); // Scorpion: three cards onto the first three piles
    test::stockClick(st);
    EXPECT_EQ(count(stock()), 0);
    for (int p = 0; p < 7; ++p)
        EXPECT_EQ(count(st.TableauPiles[size_t(p)]), p < 3 ? 8 : 7);
    game(16, "0000000000001"); // Agnes Bernauer: one card onto each reserve
    test::stockClick(st);
    for (int r = 0; r < 7; ++r)
        EXPECT_EQ(count(st.ReservePiles[size_t(r)]), 2);
    game(13, "0000000000001"); // Easthaven: one card onto each pile
    test::stockClick(st);
    EXPECT_EQ(tableauCards(), 28);
    game(113, "0000000000001"); // Aces Up: one card onto each of four piles
    test::stockClick(st);
    EXPECT_EQ(tableauCards(), 8);
}

TEST_F(Play, SpecialRedeals) {
    game(60, "0000000000001");  // La Belle Lucie: gathered and dealt again in threes, twice
    st.TableauPiles[0].clear(); // as if three cards had gone home
    st.TableauPiles[1].clear();
    for (int redeal = 1; redeal <= 3; ++redeal) {
        test::stockClick(st);
        EXPECT_EQ(st.PlayState[ps::PassNumber], std::min(redeal, 2) + 1);
    }
    EXPECT_EQ(tableauCards(), 46);
    EXPECT_EQ(count(st.TableauPiles[0]), 3);
    EXPECT_EQ(count(st.TableauPiles[15]), 1);
    EXPECT_EQ(st.TableauPiles[16], "");
    for (const auto& p : st.TableauPiles)
        for (int i = 0; i < count(p); ++i)
            EXPECT_FALSE(fnIsCardFaceDown(st, fnCardAt(p, size_t(3 * i))));

    game(64, "0000000000001"); // Crescent: each pile's bottom card goes to its top
    const int bottom = fnPileBottomCard(st.TableauPiles[4]);
    test::stockClick(st);
    EXPECT_EQ(fnPileTopCard(st.TableauPiles[4]), bottom);

    game(114, "0000000000001"); // Perpetual Motion: the piles go back to the stock
    for (int i = 0; i < 13; ++i)
        test::stockClick(st);
    EXPECT_EQ(stock(), "");
    const int onPiles = tableauCards();
    test::stockClick(st);
    EXPECT_EQ(count(stock()) + tableauCards(), onPiles);
    EXPECT_GE(count(stock()), onPiles - 4);

    game(151, "0000000000001"); // St. Helena: dealt again one card a pile in turn
    st.TableauPiles[0].clear();
    test::stockClick(st);
    EXPECT_EQ(tableauCards(), 88);
    EXPECT_EQ(count(st.TableauPiles[0]), 8);
    EXPECT_EQ(count(st.TableauPiles[11]), 7);
}

TEST_F(Play, CalculationWaitsForTheTurnedCard) {
    game(120, "0000000000001");
    test::stockClick(st);
    EXPECT_EQ(count(waste()), 1);
    test::stockClick(st);
    EXPECT_EQ(count(waste()), 1);
}

TEST_F(Play, HitOrMissTakesTheCardOfTheRankCalled) {
    game(115, "0000000000001");
    for (int call = 1; call <= 13; ++call) {
        test::stockClick(st);
        const int top = fnPileTopCard(waste());
        EXPECT_EQ(fnCanDropOn(st, top, "Dest1"), fnCardRank(top) == call) << call;
    }
}

TEST_F(Play, SlyFoxLocksTheReserveUntilTwentyCardsArePlaced) {
    game(147);
    lay(st, st.FoundationPiles, 0, {"AH"});
    lay(st, st.TableauPiles, 19, {"2H"});
    lay(st, st.StockPiles, 1, {"9C", "5D"});
    EXPECT_TRUE(fnCanDropOn(st, card("2H"), "Dest1"));
    EXPECT_TRUE(move("5D", kind::Tableau, 0)); // one of twenty
    EXPECT_FALSE(fnCanDropOn(st, card("2H"), "Dest1"));
}

TEST_F(Play, RefillsFromWasteAndStock) {
    game(141, "0000000000001"); // Patriarchs: from the waste, else the stock
    test::stockClick(st);
    const int wasteTop = fnPileTopCard(waste());
    st.TableauPiles[0].clear();
    fnAutoFillEmptyTableaus(st);
    EXPECT_EQ(fnPileTopCard(st.TableauPiles[0]), wasteTop);
    game(149, "0000000000001"); // Mount Olympus: from the stock
    const int stockTop = fnPileTopCard(stock());
    st.TableauPiles[0].clear();
    fnAutoFillEmptyTableaus(st);
    EXPECT_EQ(fnPileTopCard(st.TableauPiles[0]), stockTop);
}

TEST_F(Play, KingsAudiencePartnersGoUpTogether) {
    game(133);
    lay(st, st.TableauPiles, 0, {"JS"});
    lay(st, st.TableauPiles, 1, {"AS"});
    EXPECT_TRUE(move("JS", kind::Foundation, 15));
    EXPECT_EQ(st.FoundationPiles[15], pile({"JS"}));
    EXPECT_EQ(st.FoundationPiles[11], pile({"AS"}));
    EXPECT_EQ(st.TableauPiles[1], "");
}

TEST_F(Play, SalicLawIsDealtFromTheWasteOntoTheKings) {
    game(143, "0000000000001");
    // The first king stands alone on pile 1; a waste card goes onto the last pile, a king
    // starts the next.
    EXPECT_EQ(count(st.TableauPiles[0]), 1);
    lay(st, st.StockPiles, 1, {"5D", "KC'", "4H"});
    EXPECT_FALSE(fnCanDropOn(st, card("4H"), "Fila2"));
    EXPECT_TRUE(move("4H", kind::Tableau, 0));
    EXPECT_FALSE(fnCanDropOn(st, card("KC'"), "Fila1"));
    EXPECT_TRUE(move("KC'", kind::Tableau, 1));
    EXPECT_FALSE(fnCanDropOn(st, card("5D"), "Fila1"));
    EXPECT_TRUE(move("5D", kind::Tableau, 1));
}

TEST_F(Play, WonWhenTheGameSaysSo) {
    game(113); // Aces Up: the stock gone and a single ace on each pile
    lay(st, st.TableauPiles, 0, {"AH"});
    lay(st, st.TableauPiles, 1, {"AD"});
    lay(st, st.TableauPiles, 2, {"AC"});
    lay(st, st.TableauPiles, 3, {"KS"});
    EXPECT_FALSE(fnIsGameWon(st));
    lay(st, st.TableauPiles, 3, {"AS"});
    EXPECT_TRUE(fnIsGameWon(st));
    game(143); // Salic Law: the kings alone, the waste played out
    for (int p = 0; p < 8; ++p)
        lay(st, st.TableauPiles, p, {"KH"});
    EXPECT_TRUE(fnIsGameWon(st));
    lay(st, st.TableauPiles, 7, {"KH", "5C"});
    EXPECT_FALSE(fnIsGameWon(st));
    game(110); // Golf: the columns and the stock played out onto the discard pile
    lay(st, st.StockPiles, 2, {"5C", "6C"});
    EXPECT_TRUE(fnIsGameWon(st));
    lay(st, st.StockPiles, 0, {"7C"});
    EXPECT_FALSE(fnIsGameWon(st));
    game(90); // Pyramid: only gaps left in the rows
    lay(st, st.TableauPiles, 6, {"--", "--"});
    EXPECT_TRUE(fnIsGameWon(st));
    game(117); // Push Pin: two cards left in the row (each later card has its slot before it)
    lay(st, st.TableauPiles, 0, {"5C", "--", "6D"});
    EXPECT_TRUE(fnIsGameWon(st));
    lay(st, st.TableauPiles, 0, {"5C", "--", "6D", "--", "7H"});
    EXPECT_FALSE(fnIsGameWon(st));
}
