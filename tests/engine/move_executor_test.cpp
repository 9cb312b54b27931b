#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "engine/cards.h"
#include "engine/history.h"
#include "engine/move_executor.h"
#include "engine/piles.h"
#include "support/test_games.h"

using namespace kst;
using test::card;
using test::lay;
using test::pile;
using test::position;
using test::setRange;

namespace {

struct Executor : ::testing::Test {
    test::Table t;
    SharedState& st = t.st;
    void SetUp() override {
        test::defineKlondike(st);
        test::startPlay(st);
        fnSetPrefField(st.prefs, pref::ScoringMode, pref::ScoringModeW, "01");
        for (int field : {pref::SoundsFoundation, pref::SoundsAutoplay, pref::SoundsTableau,
                          pref::SoundsFaceUp})
            fnSetPrefField(st.prefs, field, 1, "Y");
    }
};

} // namespace

TEST_F(Executor, EachPileTargetTakesTheCard) {
    // The layout left is won when the only card went where the win test does not look.
    struct Case {
        const char* target;
        std::vector<std::string>* list;
        int index;
        const char* sound;
        bool wins;
    };
    st.GameDef[gd::ReserveCount] = 1; // the reserve is one of the game's piles
    const Case cases[] = {
        {"Dest2", &st.FoundationPiles, 1, "sound Foundation.wav on", true},
        {"Dest_Autoplay2", &st.FoundationPiles, 1, "sound Autoplay.wav on", true},
        {"Fila3", &st.TableauPiles, 2, "sound Tableau on", false},
        {"Appogg1", &st.ReservePiles, 0, "sound Tableau on", false},
        {"Waste", &st.StockPiles, kSecondWasteIndex, nullptr, true},
        {"Stock02", &st.StockPiles, kWasteIndex, "sound Tableau on", false}, // the waste holds it
    };
    auto before = position(st);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        for (auto* list : {&st.StockPiles, &st.FoundationPiles, &st.TableauPiles, &st.ReservePiles})
            for (auto& p : *list)
                p.clear();
        lay(st, st.TableauPiles, 0, {"AH"});
        t.view.events.clear();
        st.GameWonFlag = false;
        st.UndoStacks = {};
        st.RedoStacks[GroupStock] = before; // a redo step that a counted move must clear
        EXPECT_TRUE(fnExecuteMove(st, card("AH"), c.target));
        EXPECT_EQ(fnPile(*c.list, c.index), pile({"AH"}));
        EXPECT_EQ(st.TableauPiles[0], "");
        EXPECT_EQ(fnUndoSteps(st), 1);
        EXPECT_TRUE(st.RedoStacks[GroupStock].empty());
        EXPECT_EQ(st.GameWonFlag, c.wins);
        EXPECT_EQ(t.view.starting("moved").front().substr(0, 16), "moved 001 Fila1>");
        if (c.sound)
            EXPECT_EQ(t.view.starting("sound").back(), c.sound);
        else
            EXPECT_TRUE(t.view.starting("sound").empty());
    }
}

// Moves onto tableau piles and reserves complete wins too: the last ace of an aces-up game put
// alone into a gap, the last second card of a one-card-a-pile game put onto a reserve.
TEST_F(Executor, ATableauOrReserveMoveThatCompletesTheWinDeclaresIt) {
    struct Case {
        int gameType;
        const char* target;
        const char* card;
    };
    for (const Case c : {Case{31, "Fila4", "AS"}, Case{27, "Appogg1", "AS"}}) {
        SCOPED_TRACE(c.target);
        st.GameDef[gd::GameType] = int16_t(c.gameType);
        st.GameDef[gd::TableauCount] = 4;
        st.GameDef[gd::ReserveCount] = 1;
        st.StockPiles[kStockIndex].clear();
        lay(st, st.TableauPiles, 0, {"AH"});
        lay(st, st.TableauPiles, 1, {"AD"});
        lay(st, st.TableauPiles, 2, {"AC", "AS"});
        lay(st, st.TableauPiles, 3,
            c.gameType == 31 ? std::initializer_list<std::string_view>{}
                             : std::initializer_list<std::string_view>{"KS"});
        lay(st, st.ReservePiles, 0, {});
        st.GameWonFlag = false;
        EXPECT_TRUE(fnExecuteMove(st, card(c.card), c.target));
        EXPECT_TRUE(st.GameWonFlag);
    }
}

TEST_F(Executor, ARunMovesInItsOrderAndUncoversACard) {
    lay(st, st.TableauPiles, 0, {"5C*", "KS", "QH", "JC"});
    lay(st, st.TableauPiles, 1, {});
    st.MovingCards = 3;
    EXPECT_TRUE(fnExecuteMove(st, card("KS"), "Fila2"));
    EXPECT_EQ(st.TableauPiles[1], pile({"KS", "QH", "JC"}));
    // The uncovered card turns up as a step of its own.
    EXPECT_FALSE(fnIsCardFaceDown(st, card("5C")));
    EXPECT_EQ(fnUndoSteps(st), 2);
    EXPECT_EQ(t.view.starting("turned"), std::vector<std::string>{"turned 031 Fila1"});
    EXPECT_EQ(t.view.starting("moved"), std::vector<std::string>{"moved 052+2 Fila1>Fila2"});
    fnUndoRedo(st, true, false);
    EXPECT_TRUE(fnIsCardFaceDown(st, card("5C")));
    fnUndoRedo(st, true, false);
    EXPECT_EQ(st.TableauPiles[0], pile({"5C", "KS", "QH", "JC"}));
}

TEST_F(Executor, ACardOffTheTableauAndReservesAlwaysMovesAlone) {
    lay(st, st.StockPiles, kWasteIndex, {"9D", "JC"});
    lay(st, st.TableauPiles, 0, {"QH"});
    st.MovingCards = 3; // left over from a run: the waste card still goes alone
    EXPECT_TRUE(fnExecuteMove(st, card("9D"), "Fila1"));
    EXPECT_EQ(st.TableauPiles[0], pile({"QH", "9D"}));
    EXPECT_EQ(st.StockPiles[kWasteIndex], pile({"JC"}));
}

TEST_F(Executor, NoAutomaticFaceUpWhenSwitchedOffOrWhileAutoplayIsInForce) {
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant);
        lay(st, st.TableauPiles, 0, {"5C*", "KS"});
        st.UndoStacks = {};
        st.AutoplayOn = variant == 0;
        fnSetPrefField(st.prefs, pref::AutomaticFaceUp, pref::AutomaticFaceUpW,
                       variant == 0 ? "Y" : "N");
        fnExecuteMove(st, card("KS"), "Fila2");
        EXPECT_TRUE(fnIsCardFaceDown(st, card("5C")));
        EXPECT_EQ(fnUndoSteps(st), 1);
    }
}

TEST_F(Executor, FirstMoveMustGoToAFoundation) {
    st.GameDef[gd::FirstMoveToFoundation] = 1;
    lay(st, st.TableauPiles, 0, {"AH"});
    lay(st, st.StockPiles, kStockIndex, {"2H*"});
    lay(st, st.StockPiles, kWasteIndex, {"AS"});
    auto before = position(st);
    EXPECT_FALSE(fnExecuteMove(st, card("AH"), "Fila2"));
    EXPECT_FALSE(fnExecuteMove(st, 0, "Mazzo_Vis"));
    EXPECT_FALSE(fnExecuteMove(st, card("AS"), "Dest1")); // not from the tableau
    EXPECT_EQ(position(st), before);
    EXPECT_EQ(fnUndoSteps(st), 0);
    EXPECT_EQ(st.PlayState[ps::MovesSinceDeal], 0);
    EXPECT_TRUE(fnExecuteMove(st, card("AH"), "Dest1"));
    EXPECT_EQ(st.PlayState[ps::MovesSinceDeal], 1);
    EXPECT_TRUE(fnExecuteMove(st, card("AS"), "Dest2"));

    int kinds[4] = {4, 5, 6, 2};
    st.PlayState[ps::MovesSinceDeal] = 0;
    lay(st, st.TableauPiles, 0, {"3H"});
    EXPECT_TRUE(fnRestrictToFoundation(st, card("3H"), "", kinds, 4));
    EXPECT_EQ(std::vector<int>(kinds, kinds + 4), (std::vector<int>{65535, 5, 65535, 65535}));
}

TEST_F(Executor, UnknownTargetsMoveNothingButCountTowardsTheFirstMoves) {
    lay(st, st.TableauPiles, 0, {"AH"});
    st.RedoStacks[GroupStock] = {"", "", ""};
    auto before = position(st);
    EXPECT_FALSE(fnExecuteMove(st, card("AH"), "Nowhere"));
    EXPECT_FALSE(fnExecuteMove(st, card("AH"), "Fila29"));
    EXPECT_FALSE(fnExecuteMove(st, card("AH"), "Fila0"));
    EXPECT_EQ(position(st), before);
    EXPECT_EQ(st.PlayState[ps::MovesSinceDeal], 2);
    EXPECT_EQ(fnRedoSteps(st), 1);
}

TEST_F(Executor, FillingTheTableauAfterTheFirstMoveIsPartOfThatMove) {
    st.GameDef[gd::RefillAfterFirstMove] = 1;
    lay(st, st.TableauPiles, 0, {"AH"});
    lay(st, st.StockPiles, kStockIndex, {"9C*", "8C*", "7C*", "6C*", "5C*", "4C*", "3C*"});
    auto before = position(st);
    EXPECT_TRUE(fnExecuteMove(st, card("AH"), "Dest1"));
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(fnPileCount(st.TableauPiles, i), 1) << i;
    EXPECT_EQ(st.StockPiles[kStockIndex], "");
    EXPECT_EQ(fnUndoSteps(st), 1);
    fnUndoRedo(st, true, false);
    EXPECT_EQ(position(st), before);
}

TEST_F(Executor, ReorderedFoundation) {
    st.GameDef[gd::ReorderFoundation] = 1;
    lay(st, st.FoundationPiles, 0, {"5H", "2H"});
    lay(st, st.TableauPiles, 0, {"3H"});
    fnExecuteMove(st, card("3H"), "Dest1");
    EXPECT_EQ(st.FoundationPiles[0], pile({"2H", "3H", "5H"}));
    EXPECT_EQ(t.view.starting("sound").back(), "sound Reorder on");
}

TEST_F(Executor, FourOfAKindGoesToTheSecondWasteInTheMovesStep) {
    st.GameDef[gd::GameType] = 29;
    lay(st, st.TableauPiles, 0, {"2C*", "7H", "7S", "7D"});
    lay(st, st.TableauPiles, 1, {"7C"});
    auto before = position(st);
    EXPECT_TRUE(fnExecuteMove(st, card("7C"), "Fila1"));
    EXPECT_EQ(st.TableauPiles[0], pile({"2C"}));
    EXPECT_EQ(st.StockPiles[kSecondWasteIndex], pile({"7C", "7D", "7S", "7H"}));
    EXPECT_FALSE(fnIsCardFaceDown(st, card("2C")));
    EXPECT_EQ(fnUndoSteps(st), 2); // the move with its discards, then the card turned up
    fnUndoRedo(st, true, false);
    fnUndoRedo(st, true, false);
    EXPECT_EQ(position(st), before);
}

TEST_F(Executor, ACompletedRunLeavesForAFoundationInOneStep) {
    test::defineSpider(st);
    setRange(st, gd::FoundationBase, 8, 83);
    std::vector<std::string_view> run = {"KS", "QS", "JS", "10S", "9S", "8S",
                                         "7S", "6S", "5S", "4S",  "3S", "2S"};
    st.TableauPiles[0] = pile({"4D"});
    fnSetCardFaceFlag(st.CardTable, card("4D"), "0");
    for (auto n : run)
        st.TableauPiles[0] += pile({n});
    lay(st, st.TableauPiles, 1, {"AS"});
    lay(st, st.FoundationPiles, 0, {"KH", "QH"}); // the first run foundation is in use
    auto before = position(st);
    EXPECT_TRUE(fnExecuteMove(st, card("AS"), "Fila1"));
    EXPECT_EQ(st.TableauPiles[0], pile({"4D"}));
    EXPECT_EQ(fnPileCount(st.FoundationPiles, 1), 13);
    EXPECT_EQ(fnPileTopCard(st.FoundationPiles[1]), card("KS"));
    EXPECT_FALSE(fnIsCardFaceDown(st, card("4D")));
    ASSERT_EQ(fnUndoSteps(st), 2);
    fnUndoRedo(st, true, false);
    EXPECT_EQ(st.TableauPiles[0], pile({"4D"}));
    EXPECT_TRUE(fnIsCardFaceDown(st, card("4D")));
    fnUndoRedo(st, true, false);
    EXPECT_EQ(position(st), before);
}

TEST_F(Executor, AMixedRunStays) {
    test::defineSpider(st);
    setRange(st, gd::FoundationBase, 8, 83);
    st.TableauPiles[0].clear();
    for (auto n : {"KS", "QS", "JS", "10S", "9S", "8S", "7S", "6S", "5S", "4S", "3H", "2S"})
        st.TableauPiles[0] += pile({n});
    lay(st, st.TableauPiles, 1, {"AS"});
    fnExecuteMove(st, card("AS"), "Fila1");
    EXPECT_EQ(fnPileCount(st.TableauPiles, 0), 13);
}

TEST_F(Executor, PartnerCardFollowsAJackOrKingInGameType30) {
    st.GameDef[gd::GameType] = 30;
    st.GameDef[gd::FoundationCount] = 8;
    lay(st, st.TableauPiles, 0, {"KH"});
    lay(st, st.TableauPiles, 1, {"5C*", "QH"});
    auto before = position(st);
    EXPECT_TRUE(fnExecuteMove(st, card("KH"), "Dest7"));
    EXPECT_EQ(st.FoundationPiles[2], pile({"QH"}));
    EXPECT_FALSE(fnIsCardFaceDown(st, card("5C")));
    EXPECT_EQ(fnUndoSteps(st), 2);
    fnUndoRedo(st, true, false);
    fnUndoRedo(st, true, false);
    EXPECT_EQ(position(st), before);
    // Foundations before the fifth have no partner foundation.
    lay(st, st.TableauPiles, 0, {"JD"});
    lay(st, st.TableauPiles, 1, {"AD"});
    EXPECT_TRUE(fnExecuteMove(st, card("JD"), "Dest2"));
    EXPECT_EQ(st.TableauPiles[1], pile({"AD"}));
}
