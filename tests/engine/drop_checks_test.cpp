#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "engine/cards.h"
#include "engine/drop_checks.h"
#include "engine/piles.h"
#include "support/test_games.h"

using namespace kst;
using test::card;
using test::pile;

namespace {

struct Drops : ::testing::Test {
    test::Table t;
    SharedState& st = t.st;
    void SetUp() override { test::defineFreeCell(st); }

    // Fills every tableau pile and reserve in use with a card so that none is empty.
    void fillAll() {
        for (int i = 0; i < 8; ++i)
            st.TableauPiles[size_t(i)] = fnCardText(60 + i);
        for (int i = 0; i < 4; ++i)
            st.ReservePiles[size_t(i)] = fnCardText(80 + i);
    }
    // A run of n cards on tableau pile 1 (a clean alternating descent from the queen of spades).
    int runOf(int n) {
        static const char* names[] = {"QS", "JH", "10S", "9H", "8S", "7H", "6S", "5H"};
        st.TableauPiles[0] = "";
        for (int k = 0; k < n; ++k)
            st.TableauPiles[0] += pile({names[k]});
        st.MovingCards = n;
        return card(names[0]);
    }
};

} // namespace

TEST_F(Drops, FreeCellRunLengths) {
    // Word 11 = -5: 2 empty reserves and 1 empty tableau pile (the target).
    fillAll();
    st.ReservePiles[0] = st.ReservePiles[1] = "";
    st.TableauPiles[5] = "";
    st.TableauPiles[6] = pile({"KH"});
    int lead = runOf(4);
    EXPECT_TRUE(fnCanDropOn(st, lead, "Fila7"));
    EXPECT_FALSE(fnCanDropOn(st, lead, "Fila6")); // 4 > R + E = 3 onto the empty pile
    lead = runOf(3);
    EXPECT_TRUE(fnCanDropOn(st, lead, "Fila6"));
    EXPECT_EQ(st.PlayState[ps::DraggedRunTop], card("10S"));
}

TEST_F(Drops, RunSizeFormulas) {
    struct Case {
        const char* what;
        int word11, emptyTableaus, emptyReserves, length;
        bool ontoEmpty, want;
    };
    for (auto c : {
             Case{"-1 any", -1, 0, 0, 8, false, true},
             Case{"fixed 3", 3, 0, 0, 3, false, true},
             Case{"fixed 3, four cards", 3, 0, 0, 4, false, false},
             Case{"-5 no empty pile: R + 1", -5, 0, 2, 3, false, true},
             Case{"-5 no empty pile: not R + 2", -5, 0, 2, 4, false, false},
             Case{"-5 onto a pile: R + E + 1", -5, 1, 2, 4, false, true},
             Case{"-5 onto the empty pile: R + E", -5, 1, 2, 4, true, false},
             Case{"-6 no empty pile: R + 1", -6, 0, 3, 4, false, true},
             Case{"-6 with empty piles: R + E", -6, 2, 1, 3, false, true},
             Case{"-6 with empty piles: not more", -6, 2, 1, 4, false, false},
             Case{"-3 with no empty pile: single cards", -3, 0, 4, 1, false, true},
             Case{"-3 with no empty pile: no runs", -3, 0, 4, 2, false, false},
             Case{"-3 with two empty piles", -3, 2, 0, 2, false, true},
         }) {
        fillAll();
        for (int i = 0; i < c.emptyTableaus; ++i)
            st.TableauPiles[size_t(7 - i)] = "";
        for (int i = 0; i < c.emptyReserves; ++i)
            st.ReservePiles[size_t(i)] = "";
        st.GameDef[gd::MaxRun] = int16_t(c.word11);
        int lead = runOf(c.length);
        EXPECT_EQ(fnIsRunSizeAllowed(st, lead, c.ontoEmpty), c.want) << c.what;
    }
}

TEST_F(Drops, KingLedRuns) {
    st.GameDef[gd::MaxRun] = -12;
    st.TableauPiles[1] = pile({"KS", "QH", "JS"});
    EXPECT_TRUE(fnIsRunSizeAllowed(st, card("KS"), false));
    st.TableauPiles[1] = pile({"QH", "JS", "10H"});
    EXPECT_FALSE(fnIsRunSizeAllowed(st, card("QH"), false));
    st.TableauPiles[1] = pile({"QH"});
    EXPECT_TRUE(fnIsRunSizeAllowed(st, card("QH"), false));
}

TEST_F(Drops, RunsFollowTheBuildRule) {
    st.TableauPiles[0] = pile({"QS", "JH", "10C"});
    st.TableauPiles[1] = pile({"KD"});
    st.MovingCards = 3;
    st.GameDef[gd::MaxRun] = -1;
    EXPECT_TRUE(fnCanDropOn(st, card("QS"), "Fila2"));
    st.TableauPiles[0] = pile({"QS", "JH", "10H"});
    EXPECT_FALSE(fnIsRunInSequence(st, card("QS"), 1));
    EXPECT_FALSE(fnCanDropOn(st, card("QS"), "Fila2"));
    st.GameDef[gd::RunFollowsRule] = 0;
    EXPECT_TRUE(fnCanDropOn(st, card("QS"), "Fila2"));
    // Word 2 = 10: same suit whatever the pile's own kind.
    st.GameDef[gd::RunFollowsRule] = 10;
    st.TableauPiles[0] = pile({"QD", "JD", "10D"});
    EXPECT_TRUE(fnIsRunInSequence(st, card("QD"), 1));
}

TEST_F(Drops, TableauRefusals) {
    st.GameDef[gd::MaxRun] = -1;
    st.TableauPiles[1] = pile({"KD"});
    fnSetCardFaceFlag(st.CardTable, card("KD"), "0");
    st.ReservePiles[0] = pile({"QS"});
    EXPECT_FALSE(fnCanDropOn(st, card("QS"), "Fila2")); // face-down top
    fnSetCardFaceFlag(st.CardTable, card("KD"), "1");
    EXPECT_TRUE(fnCanDropOn(st, card("QS"), "Fila2"));

    // Back onto its own pile.
    st.TableauPiles[2] = pile({"KH", "QS", "JD"});
    st.MovingCards = 2;
    fnIsRunSizeAllowed(st, card("QS"), false);
    st.TableauPiles[2] = pile({"KH"}); // as the run is lifted
    st.PlayState[ps::DraggedRunTop] = int16_t(card("KH"));
    EXPECT_FALSE(fnCanDropOnTableau(st, 2, card("QS")));

    // Kind 34 takes runs only onto empty piles.
    st.PlayState[ps::DraggedRunTop] = 0;
    st.GameDef[gd::TableauBuildKind + 1] = 34;
    st.TableauPiles[3] = pile({"QS", "JD"});
    EXPECT_FALSE(fnCanDropOn(st, card("QS"), "Fila2"));
    st.MovingCards = 1;
    st.TableauPiles[3] = pile({"JD"});
    st.TableauPiles[1] = pile({"QC"});
    EXPECT_TRUE(fnCanDropOn(st, card("JD"), "Fila2"));

    for (auto bad : {"Fila0", "Fila29", "Dest0", "Dest17", "Appogg9", "Mazzo", "Waste", ""})
        EXPECT_FALSE(fnCanDropOn(st, card("JD"), bad)) << bad;
}

TEST_F(Drops, FoundationChecks) {
    st.ReservePiles[0] = pile({"AH"});
    EXPECT_TRUE(fnCanDropOn(st, card("AH"), "Dest1"));
    st.FoundationPiles[0] = pile({"AH"});
    st.ReservePiles[0] = pile({"2H"});
    EXPECT_TRUE(fnCanDropOn(st, card("2H"), "Dest1"));
    st.GameDef[gd::MaxFoundationCards] = 1;
    EXPECT_FALSE(fnCanDropOn(st, card("2H"), "Dest1"));
    st.GameDef[gd::MaxFoundationCards] = -1;
    EXPECT_TRUE(fnCanDropOn(st, card("2H"), "Dest1"));
    // Only single cards reach a foundation.
    st.TableauPiles[0] = pile({"2H", "KS"});
    st.ReservePiles[0] = "";
    st.MovingCards = 2;
    EXPECT_FALSE(fnCanDropOn(st, card("2H"), "Dest1"));
    st.MovingCards = 1;

    // Kind 10: a queen onto an empty foundation only.
    st.GameDef[gd::FoundationBuildKind + 1] = 10;
    EXPECT_TRUE(fnCanDropOnFoundation(st, 1, card("QC")));
    EXPECT_FALSE(fnCanDropOnFoundation(st, 1, card("KC")));

    // Kind 22: a card goes up while a higher card of its suit tops a tableau pile.
    st.GameDef[gd::FoundationBuildKind + 1] = 22;
    st.TableauPiles[4] = pile({"9C"});
    EXPECT_TRUE(fnCanDropOnFoundation(st, 1, card("5C")));
    EXPECT_FALSE(fnCanDropOnFoundation(st, 1, card("10C")));
    EXPECT_FALSE(fnCanDropOnFoundation(st, 1, card("AC")));

    // Kind 20 stops at 52 cards even when word 28 allows more.
    st.GameDef[gd::FoundationBuildKind + 2] = 20;
    st.GameDef[gd::MaxFoundationCards] = 104;
    std::string full;
    for (int i = 0; i < 52; ++i)
        full += fnCardText(i % 13 + 1 + 13 * (i / 13 % 4));
    st.FoundationPiles[2] = full; // ends with the king of spades
    EXPECT_FALSE(fnCanDropOnFoundation(st, 2, card("AS'")));
    st.FoundationPiles[2] = full.substr(3);
    EXPECT_TRUE(fnCanDropOnFoundation(st, 2, card("AS'")));
}

TEST_F(Drops, SlyFoxRoundsHoldTableauCards) {
    st.GameDef[gd::GameType] = 23;
    st.TableauPiles[0] = pile({"AH"});
    st.StockPiles[1] = pile({"9C", "8C"});
    st.UndoLog = "001,001,,";
    EXPECT_FALSE(fnCanDropOn(st, card("AH"), "Dest1"));
    st.StockPiles[1] = "";
    EXPECT_TRUE(fnCanDropOn(st, card("AH"), "Dest1"));
}

TEST_F(Drops, ReserveKinds) {
    struct Case {
        const char* what;
        int reserveKind;
        std::string reserveOne;
        const char* card;
        int moving;
        bool want;
    };
    for (const auto& c : {
             Case{"closed", 4, "", "5H", 1, false},
             Case{"one card", 1, "", "5H", 1, true},
             Case{"one card, taken", 1, pile({"9D"}), "5H", 1, false},
             Case{"one card, not a run", 1, "", "5H", 2, false},
             Case{"face cards", 9, "", "JH", 1, true},
             Case{"face cards refuse a ten", 9, "", "10H", 1, false},
             Case{"third king", 8, pile({"KS", "KD"}), "KH", 1, true},
             Case{"fourth king", 8, pile({"KS", "KD", "KC"}), "KH", 1, false},
             Case{"kings only", 8, "", "QH", 1, false},
             Case{"fifth card", 13, pile({"AS", "2S", "3S", "4S"}), "5H", 1, true},
             Case{"sixth card", 13, pile({"AS", "2S", "3S", "4S", "5S"}), "6H", 1, false},
         }) {
        st.GameDef[gd::ReserveKind] = int16_t(c.reserveKind);
        st.ReservePiles[0] = c.reserveOne;
        st.TableauPiles[0] = pile({c.card, "2C"});
        st.MovingCards = c.moving;
        EXPECT_EQ(fnCanDropOn(st, card(c.card), "Appogg1"), c.want) << c.what;
    }
}

TEST_F(Drops, BestTargetOrder) {
    std::vector<std::string> tried;
    auto legalDrop = [&](SharedState& s, const DropRequest& r) {
        const char* names[] = {"", "Mazzo", "Stock02", "Waste", "Fila", "Dest", "Appogg"};
        std::string name = names[r.targetKind];
        if (r.targetKind != kind::Waste) name += std::to_string(r.index + 1);
        tried.push_back(name);
        return r.targetKind != kind::Waste && fnCanDropOn(s, r.card, name);
    };
    // The ace goes to the first foundation that takes it.
    st.TableauPiles[0] = pile({"AH"});
    EXPECT_TRUE(fnSendCardToBestPile(st, card("AH"), true, true, true, false, true, legalDrop));
    EXPECT_EQ(tried, std::vector<std::string>{"Dest1"});

    // A pile with cards before an empty one, the card's own pile skipped, then reserves, waste.
    tried.clear();
    st.TableauPiles[0] = pile({"9H"});
    st.TableauPiles[3] = pile({"AS"});
    EXPECT_FALSE(
        fnSendCardToBestPile(st, card("9H"), false, true, true, false, true, [&](auto& s, auto& r) {
            legalDrop(s, r);
            return false;
        }));
    EXPECT_EQ(tried, (std::vector<std::string>{"Fila4", "Fila2", "Fila3", "Fila5", "Fila6", "Fila7",
                                               "Fila8", "Appogg1", "Appogg2", "Appogg3", "Appogg4",
                                               "Stock02"}));
    EXPECT_EQ(st.PlayState[ps::DraggedCard], 0);
    EXPECT_EQ(st.MovingCards, 0);

    // Face-down cards stay; a run needs a tableau pile and skips foundations and reserves.
    tried.clear();
    fnSetCardFaceFlag(st.CardTable, card("AS"), "0");
    EXPECT_FALSE(fnSendCardToBestPile(st, card("AS"), true, true, true, false, true, legalDrop));
    EXPECT_TRUE(tried.empty());
    st.ReservePiles[0] = pile({"8C"});
    EXPECT_FALSE(fnSendCardToBestPile(st, card("8C"), true, true, true, false, false, legalDrop));
    st.ReservePiles[0] = "";
    st.TableauPiles[0] = "";
    st.TableauPiles[1] = pile({"10S", "9H", "8C"});
    st.TableauPiles[2] = pile({"10C"});
    std::vector<int> movingSeen;
    EXPECT_TRUE(fnSendCardToBestPile(st, card("9H"), true, true, true, false, false,
                                     [&](SharedState& s, const DropRequest& r) {
                                         movingSeen.push_back(s.MovingCards);
                                         return legalDrop(s, r);
                                     }));
    EXPECT_EQ(tried.back(), "Fila3");
    EXPECT_EQ(movingSeen.front(), 2);
}

TEST_F(Drops, AutomaticPlayWaitsForBaseFoundations) {
    test::setRange(st, gd::FoundationBase, 4, 92);
    st.TableauPiles[0] = pile({"5H"});
    int offers = 0;
    auto count = [&](SharedState&, const DropRequest& r) {
        offers += r.targetKind == kind::Foundation;
        return false;
    };
    fnSendCardToBestPile(st, card("5H"), true, false, false, true, true, count);
    EXPECT_EQ(offers, 0);
    fnSendCardToBestPile(st, card("5H"), true, false, false, false, true, count);
    EXPECT_EQ(offers, 4);
    st.geometry.FoundationX[1] = kPileAbsent;
    offers = 0;
    fnSendCardToBestPile(st, card("5H"), true, false, false, false, true, count);
    EXPECT_EQ(offers, 3);
}
