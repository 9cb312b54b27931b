// The rule that makes each family of the shipped catalogue what it is, checked on the shipped
// definitions through the program's own drop checks: if a word of a game is wrong, its
// characteristic move is allowed or refused where the game says otherwise.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>

#include "app/game_def_words.h"
#include "engine/cards.h"
#include "engine/drop_checks.h"
#include "support/shipped_games.h"
#include "support/test_games.h"

using namespace kst;
using test::card;
using test::pile;

namespace {

struct Family : ::testing::Test, test::ShippedGames {
    // Loads a shipped game onto an empty table; with a deal number the game is dealt from it.
    void game(int id, const char* digits = nullptr) {
        ASSERT_TRUE(digits ? deal(id, digits) : load(id)) << id;
    }
    std::string& tableau(int n) { return st.TableauPiles[size_t(n - 1)]; }
    std::string& foundation(int n) { return st.FoundationPiles[size_t(n - 1)]; }
    std::string& reserve(int n) { return st.ReservePiles[size_t(n - 1)]; }
    // Every tableau pile in use gets a card of its own, so that none is empty.
    void fillTableau() {
        for (int i = 1; i <= st.GameDef[gd::TableauCount]; ++i)
            tableau(i) = fnCardText(52 + i); // second-deck cards, out of the way
    }
    bool drop(std::string_view cardName, const std::string& target, int moving = 1) {
        st.MovingCards = moving;
        return fnCanDropOn(st, card(cardName), target);
    }
};

} // namespace

TEST_F(Family, FreeCellMovesTheRunItsCellsAllowAndNoMore) {
    game(1);
    fillTableau();
    tableau(1) = pile({"9S", "8H", "7C", "6D", "5S"});
    tableau(2) = pile({"10H"});
    reserve(1) = pile({"2C"}), reserve(2) = pile({"2D"}), reserve(3) = pile({"2H"});
    // One empty cell, no empty column: two cards.
    EXPECT_TRUE(fnIsRunSizeAllowed(st, card("6D"), false));
    EXPECT_FALSE(fnIsRunSizeAllowed(st, card("7C"), false));
    // Four empty cells and one empty column: 6 onto a card, 5 into the column.
    reserve(1) = reserve(2) = reserve(3) = "";
    tableau(8) = "";
    EXPECT_TRUE(drop("9S", "Fila2", 5));
    EXPECT_TRUE(drop("9S", "Fila8", 5));
    tableau(1) = pile({"10D", "9S", "8H", "7C", "6D", "5S"});
    EXPECT_FALSE(drop("10D", "Fila8", 6));
    // Baker's Game builds in suit.
    game(20);
    tableau(1) = pile({"9H"});
    EXPECT_FALSE(drop("8S", "Fila1"));
    EXPECT_TRUE(drop("8H", "Fila1"));
}

TEST_F(Family, EmptyPilesTakeWhatEachGameAllows) {
    struct Case {
        int id;
        const char* cardName;
        bool want;
    };
    for (auto c : {Case{2, "KS", true},   Case{2, "QS", false},  // Klondike: kings
                   Case{14, "AH", true},  Case{14, "KH", false}, // Kingsley: aces
                   Case{21, "KD", true},  Case{21, "QD", false}, // Eight Off: kings
                   Case{22, "KD", true},  Case{22, "5D", false}, // Seahaven Towers
                   Case{24, "KC", true},  Case{24, "2C", false}, // Forecell
                   Case{35, "KC", true},  Case{35, "JC", false}, // Scorpion: kings
                   Case{36, "JC", true},                         // Wasp: anything
                   Case{40, "7C", true},                         // Forty Thieves: anything
                   Case{70, "KC", false}, Case{70, "5C", false}, // Baker's Dozen: nothing
                   Case{71, "5C", true},                         // Spanish Patience: anything
                   Case{74, "KC", true},  Case{74, "5C", false}, // Portuguese Solitaire: kings
                   Case{61, "KC", true},  Case{61, "QC", false}, // Fan: kings
                   Case{60, "KC", false},                        // La Belle Lucie: nothing
                   Case{63, "KC", false},                        // Shamrocks: nothing
                   Case{64, "5C", false},                        // Crescent: nothing
                   Case{13, "KH", true},  Case{13, "QH", false}, // Easthaven: kings
                   Case{10, "QH", true},                         // Westcliff: anything
                   Case{57, "QH", false}}) {                     // Beehive: refilled only
        game(c.id);
        fillTableau();
        tableau(1) = "";
        EXPECT_EQ(drop(c.cardName, "Fila1"), c.want) << "game " << c.id << " " << c.cardName;
    }
}

TEST_F(Family, BuildingRulesOfTheTableau) {
    struct Case {
        int id;
        std::initializer_list<std::string_view> pileCards;
        const char* cardName;
        bool want;
    };
    for (auto c : {Case{2, {"9S"}, "8H", true},
                   Case{2, {"9S"}, "8C", false}, // alternate colours
                   Case{11, {"9H"}, "8D", true},
                   Case{11, {"9H"}, "8C", false}, // Whitehead: colour
                   Case{12, {"9H"}, "8D", true},
                   Case{12, {"9H"}, "8H", false}, // Thumb and Pouch
                   Case{14, {"4H"}, "5S", true},
                   Case{14, {"KH"}, "AS", false}, // Kingsley goes up
                   Case{19, {"9H"}, "8H", true},
                   Case{19, {"9H"}, "8D", false}, // Russian: suit
                   Case{30, {"9H"}, "8S", true},
                   Case{30, {"9H"}, "7S", false}, // Spider: any suit
                   Case{40, {"9H"}, "8H", true},
                   Case{40, {"9H"}, "8D", false}, // Forty Thieves
                   Case{44, {"9H"}, "8S", true},
                   Case{44, {"9H"}, "8D", false}, // Streets
                   Case{47, {"9H"}, "8S", true},
                   Case{47, {"9H"}, "8H", false}, // Indian
                   Case{48, {"2H"}, "AH", true},
                   Case{48, {"AH"}, "KH", true},              // Deuces turn
                   Case{50, {"AH"}, "KS", true},              // Canfield turns
                   Case{63, {"5H", "6C"}, "7D", true},        // Shamrocks
                   Case{63, {"5H", "6C", "7D"}, "8D", false}, // at most three
                   Case{64, {"KH"}, "QH", true},
                   Case{64, {"QH"}, "KH", true}, // Crescent
                   Case{64, {"KH"}, "AH", false},
                   Case{64, {"KH"}, "QS", false},
                   Case{83, {"7S"}, "8S", true},
                   Case{83, {"7S"}, "6S", true}, // Fortress
                   Case{83, {"7S"}, "6H", false},
                   Case{84, {"7S"}, "6S", true},
                   Case{84, {"KS"}, "QS", true}, // Bastion
                   Case{84, {"AS"}, "KS", false},
                   Case{84, {"7S"}, "8H", false},
                   Case{57, {"7S"}, "7H", true},
                   Case{57, {"7S"}, "8S", false}, // Beehive: rank
                   Case{151, {"7S"}, "8H", true},
                   Case{151, {"7S"}, "6D", true}, // St. Helena
                   Case{151, {"KS"}, "AD", false},
                   Case{149, {"9C"}, "7C", true},
                   Case{149, {"9C"}, "8C", false},   // Mount Olympus
                   Case{126, {"9S"}, "8H", true}}) { // Grandfather's Clock
        game(c.id);
        fillTableau();
        tableau(1) = "";
        for (auto n : c.pileCards)
            tableau(1) += pile({n});
        if (c.id == 126) // the clock's first foundation starts with a 9
            st.GameDef[gd::FoundationBase] = 9;
        EXPECT_EQ(drop(c.cardName, "Fila1"), c.want) << "game " << c.id << " " << c.cardName;
    }
}

TEST_F(Family, RunsMoveOnlyAsTheGameSays) {
    game(11); // Whitehead: a run moves only when it is one suit
    tableau(1) = pile({"7H", "6D"});
    tableau(2) = pile({"8D"});
    EXPECT_FALSE(drop("7H", "Fila2", 2));
    tableau(1) = pile({"7D", "6D"});
    EXPECT_TRUE(drop("7D", "Fila2", 2));
    game(30); // Spider: only runs of one suit
    tableau(1) = pile({"7H", "6S"});
    tableau(2) = pile({"8C"});
    EXPECT_FALSE(drop("7H", "Fila2", 2));
    game(37); // Black Widow: any run in sequence
    tableau(1) = pile({"7H", "6S"});
    tableau(2) = pile({"8C"});
    EXPECT_TRUE(drop("7H", "Fila2", 2));
    game(15); // Yukon: any face-up group, in sequence or not
    tableau(1) = pile({"7H", "2S", "QD"});
    tableau(2) = pile({"8C"});
    EXPECT_TRUE(drop("7H", "Fila2", 3));
    game(40); // Forty Thieves: one card at a time
    tableau(1) = pile({"7H", "6H"});
    EXPECT_FALSE(fnIsRunSizeAllowed(st, card("7H"), false));
}

TEST_F(Family, FoundationsBuildTheirOwnWay) {
    game(120); // Calculation: by ones, twos, threes, fours, any suit
    foundation(2) = pile({"2H"});
    EXPECT_TRUE(drop("4S", "Dest2"));
    EXPECT_FALSE(drop("3S", "Dest2"));
    foundation(3) = pile({"3H", "6C", "9D", "QS"});
    EXPECT_TRUE(drop("2C", "Dest3")); // turning past the king: 12 + 3 = 15
    tableau(1) = pile({"5C"});
    tableau(2) = pile({"4D"});
    EXPECT_FALSE(drop("4D", "Fila1")); // waste piles take nothing from each other
    st.StockPiles[1] = pile({"9D"});
    EXPECT_TRUE(drop("9D", "Fila1")); // but anything from the waste
    game(121);                        // Betsy Ross: the four under the 2 counts by twos
    foundation(2) = pile({"4H"});
    EXPECT_TRUE(drop("6S", "Dest2"));
    EXPECT_FALSE(drop("5S", "Dest2"));
    EXPECT_FALSE(drop("2C", "Dest5")); // the indicator row takes nothing
    game(125);                         // Doublets: doubling, kings last
    foundation(1) = pile({"4H"});
    EXPECT_TRUE(drop("8S", "Dest1"));
    EXPECT_FALSE(drop("5S", "Dest1"));
    EXPECT_FALSE(drop("KS", "Dest1"));
    game(131); // Captive Queens: fives go down through the ace to the king
    foundation(5) = pile({"5H", "4H", "3H", "2H", "AH"});
    EXPECT_TRUE(drop("KH", "Dest5"));
    foundation(1) = pile({"6H", "7H", "8H", "9H", "10H", "JH"});
    EXPECT_FALSE(drop("QH", "Dest1"));
    EXPECT_TRUE(drop("QH", "Dest9"));
    EXPECT_FALSE(drop("JS", "Dest9"));
    game(149); // Mount Olympus: steps of two in suit
    foundation(1) = pile({"AH"});
    EXPECT_TRUE(drop("3H", "Dest1"));
    EXPECT_FALSE(drop("2H", "Dest1"));
    game(142); // Windmill: the centre goes up in any suit, the corners take kings
    foundation(3) = pile({"AC"});
    EXPECT_TRUE(drop("2H", "Dest3"));
    EXPECT_TRUE(drop("KH", "Dest1"));
    EXPECT_FALSE(drop("QH", "Dest1"));
    game(140); // Sultan: nothing goes on the sultan
    foundation(5) = pile({"KH"});
    EXPECT_FALSE(drop("AH", "Dest5"));
    game(148); // Royal Cotillion: aces with different suits, then steps of two
    foundation(1) = pile({"AH"});
    EXPECT_FALSE(drop("AH'", "Dest2"));
    EXPECT_TRUE(drop("AS", "Dest2"));
    EXPECT_TRUE(drop("3H", "Dest1"));
    game(123); // Osmosis: a card joins a row when its rank is in the row above
    foundation(1) = pile({"5H", "9H"});
    foundation(2) = pile({"5C"});
    EXPECT_TRUE(drop("9C", "Dest2"));
    EXPECT_FALSE(drop("8C", "Dest2"));
    game(113); // Aces Up: a lower card of a suit shown higher elsewhere, never an ace
    tableau(1) = pile({"5H"});
    tableau(2) = pile({"9H"});
    tableau(3) = pile({"AS"});
    EXPECT_TRUE(drop("5H", "Dest1"));
    EXPECT_FALSE(drop("9H", "Dest1"));
    EXPECT_FALSE(drop("AS", "Dest1"));
}

TEST_F(Family, GamesThatSetTheirBaseAtTheDeal) {
    game(23, "0000000000001"); // Penguin: the beak's rank starts the foundations
    const int beak = fnCardRank(fnPileBottomCard(tableau(1)));
    for (int f = 1; f <= 3; ++f)
        EXPECT_EQ(fnCardRank(fnPileBottomCard(foundation(f))), beak);
    EXPECT_EQ(foundation(4), "");
    EXPECT_EQ(st.GameDef[gd::FoundationBase + 3], beak);
    tableau(7) = "";
    const int below = fnPrevRankWrap(beak);
    EXPECT_TRUE(fnCanDropOn(st, below + 13, "Fila7"));
    EXPECT_FALSE(fnCanDropOn(st, fnNextRankWrap(below) + 13, "Fila7"));
    game(56); // Duchess: the first foundation card is the player's choice, not from a pile
    st.StockPiles[1] = pile({"7C"});
    EXPECT_TRUE(drop("7C", "Dest1"));
    tableau(1) = pile({"5D"});
    EXPECT_FALSE(drop("5D", "Dest1"));
    foundation(1) = pile({"7C"});
    st.StockPiles[1] = pile({"7H"});
    EXPECT_TRUE(drop("7H", "Dest2"));
    st.StockPiles[1] = pile({"8H"});
    EXPECT_FALSE(drop("8H", "Dest2"));
    game(133); // King's Audience: a jack goes up only beside its ace
    tableau(1) = pile({"JS"});
    tableau(2) = pile({"3D"});
    EXPECT_FALSE(drop("JS", "Dest16"));
    tableau(2) = pile({"AS"});
    EXPECT_TRUE(drop("JS", "Dest16"));
    EXPECT_FALSE(drop("JS", "Dest5"));
}
