#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "engine/autoplay.h"
#include "engine/cards.h"
#include "engine/drop_checks.h"
#include "engine/history.h"
#include "engine/piles.h"
#include "engine/player_moves.h"
#include "support/test_games.h"

using namespace kst;
using test::card;
using test::lay;
using test::pile;

namespace {

struct Autoplay : ::testing::Test {
    test::Table t;
    SharedState& st = t.st;
    void SetUp() override {
        test::defineKlondike(st);
        st.GameRunning = true;
        st.AutoplayOn = true;
        fnSetPrefField(st.prefs, pref::SoundsAutoplay, pref::SoundsAutoplayW, "Y");
        lay(st, st.FoundationPiles, 0, {"AH"});
        lay(st, st.FoundationPiles, 1, {"AS"});
    }
    std::vector<std::string> moves() { return t.view.starting("moved"); }
};

} // namespace

TEST_F(Autoplay, NothingUnlessInForce) {
    lay(st, st.TableauPiles, 0, {"2H"});
    st.AutoplayOn = false;
    EXPECT_FALSE(fnAutoplay(st));
    EXPECT_EQ(st.TableauPiles[0], pile({"2H"}));
}

TEST_F(Autoplay, SweepsUntilNothingMoves) {
    lay(st, st.TableauPiles, 0, {"3H"});
    lay(st, st.TableauPiles, 1, {"2H"});
    lay(st, st.TableauPiles, 2, {"2S"});
    lay(st, st.StockPiles, kWasteIndex, {"4H"});
    EXPECT_TRUE(fnAutoplay(st));
    EXPECT_EQ(moves(),
              (std::vector<std::string>{"moved 002 Fila2>Dest1", "moved 041 Fila3>Dest2",
                                        "moved 003 Fila1>Dest1", "moved 004 Mazzo_Vis>Dest1"}));
    EXPECT_EQ(t.view.starting("sound").front(), "sound Autoplay.wav on");
    EXPECT_EQ(fnUndoSteps(st), 4);
    EXPECT_TRUE(st.GameWonFlag);
    EXPECT_EQ(t.view.wins, 1);
    EXPECT_FALSE(fnAutoplay(st));
}

TEST_F(Autoplay, WithReservesOneTableauCardASweep) {
    st.GameDef[gd::ReserveCount] = 1;
    lay(st, st.ReservePiles, 0, {"KD"});
    lay(st, st.TableauPiles, 0, {"3H"});
    lay(st, st.TableauPiles, 1, {"2H"});
    lay(st, st.TableauPiles, 2, {"2S"});
    fnAutoplay(st);
    EXPECT_EQ(moves(), (std::vector<std::string>{"moved 002 Fila2>Dest1", "moved 003 Fila1>Dest1",
                                                 "moved 041 Fila3>Dest2"}));
}

TEST_F(Autoplay, TurnsAFaceDownTopFirstAndSkipsAWasteThatIsNotPlayed) {
    lay(st, st.TableauPiles, 0, {"9C", "2H*"});
    lay(st, st.StockPiles, kWasteIndex, {"2S"});
    st.GameDef[gd::WasteNotPlayed] = 2;
    fnAutoplay(st);
    EXPECT_EQ(moves(), std::vector<std::string>{"moved 002 Fila1>Dest1"});
    EXPECT_EQ(t.view.starting("turned"), std::vector<std::string>{"turned 002 Fila1"});
    EXPECT_EQ(fnUndoSteps(st), 2);
}

TEST_F(Autoplay, UntilStillFillsEmptyPilesBetweenRuns) {
    st.GameDef[gd::ReserveCount] = 1;
    st.GameDef[gd::RefillSource] = 1;
    st.PlayState[ps::MovesSinceDeal] = 2;
    lay(st, st.TableauPiles, 0, {"2H"});
    lay(st, st.ReservePiles, 0, {"5C", "3H"});
    for (int i = 1; i < 7; ++i)
        lay(st, st.TableauPiles, i, {"KC"});
    EXPECT_TRUE(fnAutoplayUntilStill(st));
    // 2H goes up, 3H from the reserve follows, 5C fills the empty pile.
    EXPECT_EQ(st.FoundationPiles[0], pile({"AH", "2H", "3H"}));
    EXPECT_EQ(st.TableauPiles[0], pile({"5C"}));
}

namespace {

struct Player : ::testing::Test {
    test::Table t;
    SharedState& st = t.st;
    std::string why;
    void SetUp() override {
        test::defineKlondike(st);
        st.GameRunning = true;
    }
};

} // namespace

TEST_F(Player, TargetNames) {
    struct Case {
        const char* name;
        bool ok;
        int kind, index;
    };
    st.GameDef[gd::ReserveCount] = 2;
    const Case cases[] = {{"Dest4", true, kind::Foundation, 3},
                          {"Dest5", false, 0, 0},
                          {"Fila7", true, kind::Tableau, 6},
                          {"Fila07", true, kind::Tableau, 6},
                          {"Fila8", false, 0, 0},
                          {"Fila123", false, 0, 0},
                          {"Appogg2", true, kind::Reserve, 1},
                          {"Appogg3", false, 0, 0},
                          {"Stock02", true, kind::Waste, 0},
                          {"Waste", true, kind::SecondWaste, 0},
                          {"Mazzo", false, 0, 0},
                          {"Dest", false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int k = 0, i = 0;
        EXPECT_EQ(fnTargetFromName(st, c.name, k, i), c.ok);
        if (c.ok) {
            EXPECT_EQ(std::make_pair(k, i), std::make_pair(c.kind, c.index));
        }
    }
}

TEST_F(Player, WhatAPressPicksUp) {
    lay(st, st.TableauPiles, 0, {"9C*", "KS", "QH", "JC"});
    lay(st, st.TableauPiles, 1, {"KD", "5S"});
    lay(st, st.StockPiles, kStockIndex, {"2C*"});
    lay(st, st.StockPiles, kWasteIndex, {"3C", "4C"});
    lay(st, st.FoundationPiles, 0, {"AH", "2H"});
    EXPECT_EQ(fnPickUpCard(st, card("JC"), why), PickUp::Single);
    EXPECT_EQ(fnPickUpCard(st, card("KS"), why), PickUp::Run);
    EXPECT_EQ(st.MovingCards, 3);
    EXPECT_EQ(fnPickUpCard(st, card("KD"), why), PickUp::Nothing); // 5S is no sequence
    EXPECT_EQ(fnPickUpCard(st, card("9C"), why), PickUp::Nothing);
    EXPECT_EQ(why, "the cards above it cannot move with it");
    EXPECT_EQ(fnPickUpCard(st, card("4C"), why), PickUp::Single);
    EXPECT_EQ(fnPickUpCard(st, card("3C"), why), PickUp::Nothing);
    EXPECT_EQ(fnPickUpCard(st, card("2C"), why), PickUp::Nothing);
    EXPECT_EQ(fnPickUpCard(st, card("2H"), why), PickUp::Nothing);
    st.GameDef[gd::FoundationTakeBack] = 1;
    EXPECT_EQ(fnPickUpCard(st, card("2H"), why), PickUp::Single);
    lay(st, st.TableauPiles, 2, {"8D*"});
    EXPECT_EQ(fnPickUpCard(st, card("8D"), why), PickUp::Nothing);
    EXPECT_EQ(why, "the card is face down");
}

TEST_F(Player, DropsAreJudgedByTheDropChecks) {
    lay(st, st.TableauPiles, 0, {"KS", "QH"});
    lay(st, st.TableauPiles, 1, {"KH"});
    lay(st, st.TableauPiles, 2, {"JC"});
    ASSERT_EQ(fnPickUpCard(st, card("JC"), why), PickUp::Single);
    EXPECT_FALSE(fnDropOnTarget(st, {card("JC"), kind::Tableau, 1}));
    EXPECT_FALSE(fnDropOnTarget(st, {card("JC"), kind::Tableau, 2})); // its own pile
    EXPECT_TRUE(fnDropOnTarget(st, {card("JC"), kind::Tableau, 0}));
    EXPECT_EQ(st.TableauPiles[0], pile({"KS", "QH", "JC"}));
    EXPECT_EQ(fnUndoSteps(st), 1);
}

TEST_F(Player, DropOnTheWasteNeedsItsWordAndAnAdjoiningCardOfTheSuit) {
    lay(st, st.StockPiles, kWasteIndex, {"5C"});
    lay(st, st.TableauPiles, 0, {"6C"});
    fnPickUpCard(st, card("6C"), why);
    EXPECT_FALSE(fnDropOnTarget(st, {card("6C"), kind::Waste, 0}));
    st.GameDef[gd::DropOnWaste] = 2;
    EXPECT_TRUE(fnDropOnTarget(st, {card("6C"), kind::Waste, 0}));
    EXPECT_EQ(st.StockPiles[kWasteIndex], pile({"5C", "6C"}));
}

TEST_F(Player, GolfPlaysOneRankFromTheWasteCard) {
    struct Case {
        int type;
        const char* waste;
        const char* played;
        bool ok;
    };
    const Case cases[] = {{2, "5D", "6C", true},  {2, "5D", "4S", true},  {2, "5D", "7C", false},
                          {2, "KD", "AC", false}, {15, "KD", "AC", true}, {12, "AD", "KC", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.waste) + c.played);
        st.GameDef[gd::GameType] = int16_t(c.type);
        lay(st, st.StockPiles, kSecondWasteIndex, {c.waste});
        lay(st, st.TableauPiles, 0, {"9H", c.played});
        EXPECT_EQ(fnPlayToSecondWaste(st, card(c.played), why), c.ok);
        EXPECT_EQ(fnPileTopCard(st.StockPiles[kSecondWasteIndex]), card(c.ok ? c.played : c.waste));
    }
    st.GameDef[gd::GameType] = 2;
    lay(st, st.StockPiles, kSecondWasteIndex, {"8D"});
    lay(st, st.TableauPiles, 0, {"9H", "5S"});
    EXPECT_FALSE(fnPlayToSecondWaste(st, card("9H"), why)); // covered
}
