#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "engine/cards.h"
#include "engine/history.h"
#include "engine/move_executor.h"
#include "engine/move_log.h"
#include "engine/piles.h"
#include "engine/player_moves.h"
#include "engine/stock_actions.h"
#include "support/test_games.h"

using namespace kst;
using test::card;
using test::lay;
using test::pile;
using test::position;
using test::setRange;
using test::setWords;

namespace {

struct Stock : ::testing::Test {
    test::Table t;
    SharedState& st = t.st;
    void SetUp() override {
        test::defineKlondike(st);
        setWords(st, {{gd::WasteOnTable, 1}, {gd::CardsPerClick, 1}, {gd::Passes, -1}});
        test::startPlay(st);
    }
    // n cards laid on the stock (face down), the first named at the bottom.
    void stock(std::initializer_list<std::string_view> names) {
        st.StockPiles[kStockIndex].clear();
        for (auto n : names) {
            st.StockPiles[kStockIndex] += pile({n});
            fnSetCardFaceFlag(st.CardTable, card(n), "0");
        }
    }
};

} // namespace

TEST_F(Stock, AClickDealsCardsToTheWasteUpToWhatIsLeft) {
    st.GameDef[gd::CardsPerClick] = 3;
    stock({"2C", "3C"});
    test::stockClick(st);
    EXPECT_EQ(st.StockPiles[kWasteIndex], pile({"3C", "2C"}));
    EXPECT_FALSE(fnIsCardFaceDown(st, card("2C")));
    EXPECT_EQ(fnUndoSteps(st), 1);
    EXPECT_EQ(t.view.starting("moved"),
              (std::vector<std::string>{"moved 029 Mazzo>Mazzo_Vis", "moved 028 Mazzo>Mazzo_Vis"}));
}

TEST_F(Stock, APlainRedealTurnsTheWasteOverAndDealsInTheSameStep) {
    lay(st, st.StockPiles, kWasteIndex, {"2C", "3C", "4C", "5C", "6C"});
    auto before = position(st);
    std::string reason;
    fnStockPress(st, reason);
    EXPECT_EQ(st.PlayState[ps::StockHintShown], 1); // armed, nothing moved yet
    EXPECT_EQ(position(st), before);
    fnStockRelease(st);
    EXPECT_EQ(st.StockPiles[kStockIndex], pile({"6C", "5C", "4C", "3C"}));
    EXPECT_EQ(st.StockPiles[kWasteIndex], pile({"2C"}));
    EXPECT_TRUE(fnIsCardFaceDown(st, card("6C")));
    EXPECT_EQ(st.PlayState[ps::PassNumber], 2);
    EXPECT_EQ(fnUndoSteps(st), 1);
    fnUndoRedo(st, true, false);
    EXPECT_EQ(position(st), before);
    EXPECT_EQ(st.PlayState[ps::PassNumber], 1);
    fnUndoRedo(st, false, false);
    EXPECT_EQ(st.PlayState[ps::PassNumber], 2);
}

// Undo returns the pass count of the position it returns to, also when the redeal's click left
// the piles as they were (a draw-three waste of three cards comes straight back).
TEST_F(Stock, UndoAndRedoOfARedealRestoreThePassCount) {
    struct Case {
        int perClick, type;
        std::initializer_list<std::string_view> waste;
        const char* log;
    };
    const Case cases[] = {
        {3, 0, {"2C", "3C", "4C"}, "004,"},
        {3, 0, {"2C", "3C"}, "004,"},
        {1, 0, {"2C", "3C", "4C", "5C", "6C"}, "004,"},
        {3, 28, {"2C", "3C", "4C"}, "004002,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waste.size());
        for (auto* side : {&st.UndoStacks, &st.RedoStacks})
            for (auto& list : *side)
                list.clear();
        st.UndoLog.clear();
        st.RedoLog.clear();
        st.PlayState[ps::PassNumber] = 1;
        st.StockPiles[kStockIndex].clear();
        setWords(st, {{gd::CardsPerClick, c.perClick}, {gd::GameType, c.type}});
        lay(st, st.StockPiles, kWasteIndex, c.waste);
        auto before = position(st);
        test::stockClick(st);
        auto after = position(st);
        ASSERT_EQ(st.PlayState[ps::PassNumber], 2);
        EXPECT_EQ(st.UndoLog, c.log);
        for (int round = 0; round < 2; ++round) {
            EXPECT_TRUE(fnUndoRedo(st, true, false));
            EXPECT_EQ(position(st), before);
            EXPECT_EQ(st.PlayState[ps::PassNumber], 1);
            EXPECT_TRUE(fnUndoRedo(st, false, false));
            EXPECT_EQ(position(st), after);
            EXPECT_EQ(st.PlayState[ps::PassNumber], 2);
        }
    }
}

TEST_F(Stock, PassesRunOut) {
    st.GameDef[gd::Passes] = 3;
    lay(st, st.StockPiles, kWasteIndex, {"2C", "3C"});
    for (int pass = 0; pass < 2; ++pass) {
        test::stockClick(st); // turns the waste over and deals 3C
        test::stockClick(st); // deals 2C
    }
    EXPECT_EQ(st.PlayState[ps::PassNumber], 3);
    st.RedoStacks[GroupStock] = {"", "", ""};
    auto before = position(st);
    test::stockClick(st);
    EXPECT_EQ(position(st), before);
    EXPECT_EQ(st.PlayState[ps::StockHintShown], 0);
    EXPECT_EQ(fnRedoSteps(st), 1); // nothing moved: the redo chain stays
}

TEST_F(Stock, UnlimitedPasses) {
    lay(st, st.StockPiles, kWasteIndex, {"2C", "3C"});
    for (int n = 0; n < 20; ++n)
        test::stockClick(st);
    EXPECT_EQ(st.PlayState[ps::PassNumber], 11);
}

TEST_F(Stock, AWasteOfOneCardIsNotTurnedOver) {
    lay(st, st.StockPiles, kWasteIndex, {"2C"});
    test::stockClick(st);
    EXPECT_EQ(st.StockPiles[kWasteIndex], pile({"2C"}));
    EXPECT_EQ(fnUndoSteps(st), 0);
}

TEST_F(Stock, DealActionsGiveEachPileItsCard) {
    setWords(st, {{gd::WasteOnTable, 0}, {gd::ReserveCount, 2}});
    setRange(st, gd::AddTableausGives, 7, 0);
    setWords(st, {{gd::AddTableausGives + 0, 1},
                  {gd::AddTableausGives + 2, 4},
                  {gd::AddTableausGives + 6, 1}});
    stock({"2C", "3C", "4C", "5C", "6C"});
    test::stockClick(st);
    EXPECT_EQ(st.TableauPiles[0], pile({"6C"}));
    EXPECT_EQ(st.TableauPiles[2], pile({"5C"}));
    EXPECT_EQ(st.TableauPiles[6], pile({"4C"}));
    EXPECT_EQ(fnUndoSteps(st), 1);
    setWords(st, {{gd::ReserveDealGives, 1}, {gd::ReserveDealGives + 1, 1}});
    EXPECT_TRUE(fnExecuteMove(st, 0, "Add_Reserves"));
    EXPECT_EQ(st.ReservePiles[0], pile({"3C"}));
    EXPECT_EQ(st.ReservePiles[1], pile({"2C"}));
    // With the stock spent a deal action does nothing and is no move.
    EXPECT_FALSE(fnExecuteMove(st, 0, "Add_Tableaus"));
    EXPECT_EQ(fnUndoSteps(st), 2);
}

TEST_F(Stock, DealingWaitsForTheGapsWhenTheGameSaysSo) {
    setWords(st, {{gd::WasteOnTable, 0}, {gd::TableauCount, 2}});
    setWords(st, {{gd::AddTableausGives, 2}, {gd::AddTableausGives + 1, 2}});
    stock({"2C", "3C"});
    lay(st, st.TableauPiles, 0, {"KS"});
    std::string reason;
    EXPECT_FALSE(fnStockPress(st, reason));
    EXPECT_EQ(t.ui.infos,
              std::vector<std::string>{"Fill in any gaps in the tableau before dealing."});
    lay(st, st.TableauPiles, 1, {"KH"});
    EXPECT_TRUE(fnStockPress(st, reason));
    EXPECT_EQ(st.TableauPiles[1], pile({"KH", "2C"}));
}

TEST_F(Stock, AGameWithoutPilesReadsNoOtherPilesWords) {
    // The deal mode of "the last pile" of no piles would be word 215 (tableau) or 251 (reserve).
    setWords(st, {{gd::WasteOnTable, 0},
                  {gd::TableauCount, 0},
                  {gd::ReserveCount, 0},
                  {215, 1},
                  {251, 1},
                  {gd::SecondWasteLayout, 6}});
    stock({"2C"});
    test::stockClick(st);
    EXPECT_EQ(st.StockPiles[kSecondWasteIndex], pile({"2C"}));
}

TEST_F(Stock, AlternatingReserveDealsAreOneStepEach) {
    setWords(st, {{gd::WasteOnTable, 0},
                  {gd::ReserveCount, 2},
                  {gd::ReserveDealGives, 4},
                  {gd::ReserveDealGives + 1, 4}});
    setRange(st, gd::AddTableausGives, 7, 0);
    stock({"2C", "3C", "4C", "5C", "6C", "7C", "8C"});
    test::stockClick(st);
    EXPECT_EQ(st.ReservePiles[0], pile({"8C", "7C", "6C"}));
    test::stockClick(st);
    EXPECT_EQ(st.ReservePiles[1], pile({"5C", "4C", "3C"}));
    test::stockClick(st);
    EXPECT_EQ(st.ReservePiles[0], pile({"8C", "7C", "6C", "2C"}));
    EXPECT_EQ(fnUndoSteps(st), 3);
    EXPECT_EQ(st.UndoLog, "002,002,002,");
    EXPECT_EQ(st.CountedEvents, 3);
    fnUndoRedo(st, true, false);
    fnUndoRedo(st, true, false);
    EXPECT_EQ(st.CountedEvents, 1);
    EXPECT_EQ(st.ReservePiles[1], "");
}

TEST_F(Stock, CountedStockDealsOfGameType28) {
    st.GameDef[gd::GameType] = 28;
    stock({"2C", "3C"});
    test::stockClick(st);
    EXPECT_EQ(st.CountedEvents, 1);
    EXPECT_EQ(st.UndoLog, "002,");
    fnUndoRedo(st, true, false);
    EXPECT_EQ(st.CountedEvents, 0);
}

TEST_F(Stock, FillModes) {
    struct Case {
        const char* what;
        int mode;
        std::vector<std::string_view> waste, reserve;
        std::string pile1;
    };
    const Case cases[] = {
        {"reserve 1", 1, {"2C"}, {"8D", "9D"}, pile({"9D"})},
        {"waste then stock", 2, {"2C", "3C"}, {}, pile({"3C"})},
        {"stock then waste", 3, {"2C", "3C"}, {}, pile({"6C"})},
        {"three waste cards", 5, {"2C", "3C", "4C", "5C"}, {}, pile({"5C", "4C", "3C"})},
        {"none", 0, {"2C"}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::Table fresh;
        SharedState& s = fresh.st;
        test::defineKlondike(s);
        setWords(s, {{gd::TableauCount, 2}, {gd::ReserveCount, 1}, {gd::RefillSource, c.mode}});
        s.GameRunning = true;
        s.PlayState[ps::MovesSinceDeal] = 2;
        lay(s, s.TableauPiles, 1, {"KS"});
        lay(s, s.StockPiles, kStockIndex, {"6C"});
        s.StockPiles[kWasteIndex].clear();
        for (auto n : c.waste)
            s.StockPiles[kWasteIndex] += pile({n});
        for (auto n : c.reserve)
            s.ReservePiles[0] += pile({n});
        fnPushPileHistory(s, true, false); // the move that emptied pile 1
        fnAutoFillEmptyTableaus(s);
        EXPECT_EQ(s.TableauPiles[0], c.pile1);
        EXPECT_EQ(fnUndoSteps(s), 1);
    }
}

TEST_F(Stock, FillModeTwoLeavesTheGridAlone) {
    setWords(
        st,
        {{gd::TableauCount, 27}, {gd::GridRows, 5}, {gd::GridColumns, 5}, {gd::RefillSource, 2}});
    st.PlayState[ps::MovesSinceDeal] = 2;
    stock({"2C", "3C"});
    fnPushPileHistory(st, true, false);
    EXPECT_TRUE(fnAutoFillEmptyTableaus(st));
    for (int i = 0; i < 25; ++i)
        EXPECT_EQ(st.TableauPiles[size_t(i)], "") << i;
    EXPECT_EQ(st.TableauPiles[25], pile({"3C"}));
    EXPECT_EQ(st.TableauPiles[26], pile({"2C"}));
}

TEST_F(Stock, FillModeFourStopsAfterATableauMoveOfGameType23) {
    setWords(st, {{gd::RefillSource, 4}});
    st.PlayState[ps::MovesSinceDeal] = 2;
    stock({"2C"});
    st.UndoLog = "001,";
    EXPECT_FALSE(fnAutoFillEmptyTableaus(st));
    EXPECT_EQ(st.StockPiles[kStockIndex], pile({"2C"}));
}

TEST_F(Stock, MonteCarloClosesTheGaps) {
    setWords(st, {{gd::TableauCount, 4}});
    lay(st, st.TableauPiles, 1, {"AS"});
    lay(st, st.TableauPiles, 3, {"2S", "3S"});
    lay(st, st.FoundationPiles, 0, {"AS"});
    EXPECT_TRUE(fnExecuteMove(st, 0, "Stock_To_Pile_Monte_Carlo"));
    EXPECT_EQ(st.TableauPiles[0], pile({"AS"}));
    EXPECT_EQ(st.TableauPiles[1], pile({"2S", "3S"}));
    EXPECT_EQ(st.TableauPiles[2], "");
    EXPECT_EQ(st.FoundationPiles[0], "");
    stock({"4D", "5D"});
    EXPECT_TRUE(fnExecuteMove(st, 0, "Stock_To_Pile_Monte_Carlo"));
    EXPECT_EQ(st.TableauPiles[2], pile({"5D"}));
    EXPECT_EQ(st.TableauPiles[3], pile({"4D"}));
}
