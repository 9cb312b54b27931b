#include <gtest/gtest.h>

#include <numeric>

#include "app/game_def_words.h"
#include "engine/cards.h"
#include "engine/deal_layout.h"
#include "engine/deal_number.h"
#include "engine/piles.h"
#include "engine/score.h"
#include "support/test_games.h"

using namespace kst;
using test::card;
using test::pile;

namespace {

std::vector<int> ordered(int n) {
    std::vector<int> d(static_cast<size_t>(n));
    std::iota(d.begin(), d.end(), 1);
    return d;
}

std::vector<int> cards(std::initializer_list<std::string_view> names) {
    std::vector<int> d;
    for (auto n : names)
        d.push_back(card(n));
    return d;
}

struct Deal : ::testing::Test {
    test::Table t;
    SharedState& st = t.st;

    void SetUp() override {
        fnSetPrefField(st.prefs, pref::ScoringMode, pref::ScoringModeW, "01");
        fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, "0000000000001");
    }
    // A bare game of N cards that deals nothing; each test adds the words it is about.
    void bare(int n = 52) {
        st.GameDef.fill(0);
        test::setWords(st, {{gd::CardCount, n}, {gd::StockFaceDown, 1}});
    }
    // Foundations in use, building up in suit from the ace.
    void foundations(int f) {
        test::setWords(st, {{gd::FoundationCount, f}, {gd::MaxFoundationCards, 13}});
        test::setRange(st, gd::FoundationBase, f, 1);
        test::setRange(st, gd::FoundationDirection, f, 1);
    }
    void tableau(std::initializer_list<int> counts, int faceMode = 0) {
        int i = 0;
        for (int c : counts) {
            st.GameDef[size_t(gd::TableauDealt + i)] = int16_t(c);
            st.GameDef[size_t(gd::TableauFaceUp + i++)] = int16_t(faceMode);
        }
        st.GameDef[gd::TableauCount] = int16_t(i);
    }
    std::string faces(std::string_view p) {
        std::string f;
        for (size_t k = 0; k + 3 <= p.size(); k += 3)
            f += fnIsCardFaceDown(st, fnCardAt(p, k)) ? '0' : '1';
        return f;
    }
    void expectEveryCardOnce(int n) { EXPECT_EQ(test::cardsOnTable(st), ordered(n)); }
};

} // namespace

TEST_F(Deal, KlondikeLayoutFacesAndScore) {
    test::defineKlondike(st);
    std::vector<int> order;
    fnDealCardOrder("0000000000001", 52, order);
    fnDealNewGame(st);
    // The stock takes the front of the deck before any tableau pile.
    EXPECT_EQ(fnPileCount(st.StockPiles, 0), 24);
    EXPECT_EQ(fnCardAt(st.StockPiles[0], 0), order[0]);
    EXPECT_EQ(fnCardAt(st.TableauPiles[0], 0), order[24]);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(fnPileCount(st.TableauPiles, i), i + 1);
        EXPECT_EQ(faces(st.TableauPiles[size_t(i)]), std::string(size_t(i), '0') + "1");
    }
    EXPECT_EQ(faces(st.StockPiles[0]), std::string(24, '0'));
    expectEveryCardOnce(52);
    EXPECT_EQ(fnCurrentScore(st), -52);
}

TEST_F(Deal, StockFacesFollowWordSix) {
    for (int down : {0, 1}) {
        bare();
        test::setWords(st, {{gd::StockDealt, 52}, {gd::StockFaceDown, down}});
        fnClearTable(st, false, true);
        fnDealLayout(st, ordered(52));
        EXPECT_EQ(faces(st.StockPiles[0]), std::string(52, down ? '0' : '1'));
    }
}

TEST_F(Deal, OrderOfTheDealingWords) {
    bare();
    foundations(0);
    tableau({2, 1}, -3);
    test::setWords(st, {{gd::StockDealt, 2},
                        {gd::WasteDealt, 1},
                        {gd::SecondWasteDealt, 1},
                        {gd::ReserveCount, 1},
                        {gd::ReserveDealt, 2},
                        {gd::ReserveFaceUp, 1}});
    fnDealLayout(st, ordered(52));
    std::string rest;
    for (int c = 10; c <= 52; ++c)
        rest += fnCardText(c);
    // What no word deals goes onto the stock, face down like it.
    EXPECT_EQ(st.StockPiles[0], "001002" + rest);
    EXPECT_EQ(st.StockPiles[1], "003");
    EXPECT_EQ(st.TableauPiles[0], "004005");
    EXPECT_EQ(faces(st.TableauPiles[0]), "10");
    EXPECT_EQ(st.TableauPiles[1], "006");
    EXPECT_EQ(st.StockPiles[2], "007");
    EXPECT_EQ(st.ReservePiles[0], "008009");
    EXPECT_EQ(faces(st.ReservePiles[0]), "01");
    EXPECT_EQ(faces(st.StockPiles[1]) + faces(st.StockPiles[2]), "11");
    EXPECT_EQ(fnCurrentScore(st), -52 + 5);
}

TEST_F(Deal, TableauFaceModes) {
    bare();
    tableau({4, 4, 4, 4, 4}, 0);
    test::setWords(st, {{gd::TableauFaceUp + 1, -1},
                        {gd::TableauFaceUp + 2, -2},
                        {gd::TableauFaceUp + 3, -3},
                        {gd::TableauFaceUp + 4, 9}});
    fnDealLayout(st, ordered(52));
    EXPECT_EQ(faces(st.TableauPiles[0]), "0000");
    EXPECT_EQ(faces(st.TableauPiles[1]), "1010");
    EXPECT_EQ(faces(st.TableauPiles[2]), "0101");
    EXPECT_EQ(faces(st.TableauPiles[3]), "1000");
    EXPECT_EQ(faces(st.TableauPiles[4]), "1111");
}

TEST_F(Deal, FoundationStarters) {
    struct Case {
        std::vector<int> starters;
        std::vector<std::string> want; // foundation piles
    };
    for (const Case& c : {
             Case{{20}, {pile({"AH"})}},
             Case{{20, 21}, {pile({"AH"}), pile({"AD"})}},
             Case{{55}, {pile({"5H"})}},
             Case{{0, 0, 93}, {"", "", pile({"AC"})}},
             Case{{0, 95, 0, 0, 0, 95}, {"", pile({"KD"}), "", "", "", pile({"AD"})}},
             Case{{0, 0, 5}, {"", "", pile({"5C"})}},
             Case{{112}, {pile({"QH"})}},
             Case{{105, 105}, {pile({"5H"}), ""}},
             Case{{300, 0, 0, 0, 96}, {"", "", "", "", ""}},
             Case{{0, -1}, {"", pile({"QH"})}},
         }) {
        bare();
        foundations(int(c.starters.size()));
        for (size_t i = 0; i < c.starters.size(); ++i)
            st.GameDef[gd::FoundationStarter + i] = int16_t(c.starters[i]);
        fnClearTable(st, false, true);
        fnDealLayout(st, ordered(52));
        for (size_t i = 0; i < c.want.size(); ++i)
            EXPECT_EQ(st.FoundationPiles[i], c.want[i]) << "starter " << c.starters[i];
        expectEveryCardOnce(52);
    }
}

TEST_F(Deal, StarterOfTheFollowingSuitsAndBases) {
    bare();
    foundations(4);
    test::setRange(st, gd::FoundationStarter, 4, 91);
    std::vector<int> deck = ordered(52);
    std::rotate(deck.begin(), deck.end() - 1, deck.end()); // the king of spades first
    fnDealLayout(st, deck);
    EXPECT_EQ(st.FoundationPiles[0], pile({"KH"}));
    EXPECT_EQ(st.FoundationPiles[1], pile({"KD"}));
    EXPECT_EQ(st.FoundationPiles[2], pile({"KC"}));
    EXPECT_EQ(st.FoundationPiles[3], pile({"KS"}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(st.GameDef[gd::FoundationBase + size_t(i)], 13);
    EXPECT_EQ(fnCurrentScore(st), -52 + 20);

    bare();
    foundations(2);
    test::setWords(st, {{gd::FoundationStarter, 20}, {gd::FoundationStarter + 1, 92}});
    st.GameDef[gd::FoundationBase + 1] = 9;
    fnClearTable(st, false, true);
    fnDealLayout(st, cards({"7C"}));
    EXPECT_EQ(st.GameDef[gd::FoundationBase + 1], 7);
}

TEST_F(Deal, SecondWasteStarterAndSingleRankPiles) {
    bare();
    tableau({1013, 1014});
    test::setWords(st, {{gd::SecondWasteStarter, 140}});
    fnDealLayout(st, ordered(52));
    EXPECT_EQ(st.StockPiles[2], pile({"AS"}));
    EXPECT_EQ(st.TableauPiles[0], pile({"KH"}));
    EXPECT_EQ(st.TableauPiles[1], "");
    expectEveryCardOnce(52);
}

TEST_F(Deal, FoundationOneSetsEveryBase) {
    struct Case {
        const char* first;
        int foundationBase, tableauBase;
    };
    for (auto c : {Case{"5H", 5, 4}, Case{"AH", 1, 13}}) {
        bare();
        tableau({1});
        test::setWords(st, {{gd::FoundationOneStarter, 1}, {gd::TableauBase, 91}});
        fnClearTable(st, false, true);
        fnDealLayout(st, cards({"9C", c.first, "2S"}));
        EXPECT_EQ(st.FoundationPiles[0], pile({c.first}));
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(st.GameDef[gd::FoundationBase + size_t(i)], c.foundationBase);
        EXPECT_EQ(st.GameDef[gd::TableauBase], c.tableauBase);
    }
    // A special foundation base makes base 91 take kings.
    bare();
    test::setWords(st, {{gd::FoundationBase, 83}, {gd::TableauBase + 5, 91}});
    fnDealLayout(st, ordered(52));
    EXPECT_EQ(st.GameDef[gd::TableauBase + 5], 13);
}

TEST_F(Deal, ExtraCardToFoundationOne) {
    bare();
    test::setWords(st, {{gd::FoundationOneStarter, 1}, {gd::FoundationOneExtra, 1}});
    fnDealLayout(st, ordered(52));
    EXPECT_EQ(st.FoundationPiles[0], pile({"AH", "2H"}));
    EXPECT_EQ(faces(st.FoundationPiles[0]), "11");
}

TEST_F(Deal, AcesPassPullsBuriedCards) {
    bare();
    foundations(4);
    tableau({3, 3}, 3);
    test::setRange(st, gd::FoundationStarter, 4, 93);
    fnDealLayout(st, cards({"AH", "AD", "AC", "AS", "2H", "5C", "3H", "2D", "9S", "4H"}));
    EXPECT_EQ(st.FoundationPiles[0], pile({"AH", "2H", "3H", "4H"}));
    EXPECT_EQ(st.FoundationPiles[1], pile({"AD", "2D"}));
    EXPECT_EQ(st.TableauPiles[0], pile({"5C"}));
    EXPECT_EQ(st.TableauPiles[1], pile({"9S"}));

    // Starter 94: a pile gives only to the foundation of its own number.
    bare();
    foundations(2);
    tableau({1, 1}, 1);
    test::setRange(st, gd::FoundationStarter, 2, 94);
    fnClearTable(st, false, true);
    fnDealLayout(st, cards({"AH", "AD", "2D", "2H"}));
    EXPECT_EQ(st.TableauPiles[0], pile({"2D"}));
    EXPECT_EQ(st.TableauPiles[1], pile({"2H"}));
}

TEST_F(Deal, TableauAcesAreReplacedFromTheStock) {
    bare();
    foundations(1);
    tableau({2}, 2);
    test::setWords(st, {{gd::FoundationStarter, 96}, {gd::StockDealt, 1}});
    fnDealLayout(st, cards({"KS", "5C", "AH"}));
    EXPECT_EQ(st.FoundationPiles[0], pile({"AH"}));
    EXPECT_EQ(st.TableauPiles[0], pile({"5C", "KS"}));
    EXPECT_EQ(faces(st.TableauPiles[0]), "11");
    EXPECT_EQ(st.StockPiles[0], "");
}

TEST_F(Deal, KingsGoToTheBottomOfTheirPiles) {
    bare();
    tableau({5});
    test::setWords(st, {{gd::KingsToBottom, 1}});
    fnDealLayout(st, cards({"AH", "KH", "2C", "KS", "3D"}));
    EXPECT_EQ(st.TableauPiles[0], pile({"KS", "KH", "AH", "2C", "3D"}));
}

TEST_F(Deal, PatternOneMovesBottomKingsUnderTheStock) {
    bare();
    tableau({0, 0});
    st.TableauPiles[0] = pile({"KH", "5C"});
    st.TableauPiles[1] = pile({"3D"});
    st.StockPiles[0] = pile({"KS'", "2S", "7H"});
    fnReplaceKingsAtDeal(st, st.TableauPiles);
    EXPECT_EQ(st.TableauPiles[0], pile({"5C", "2S"}));
    EXPECT_EQ(st.StockPiles[0], pile({"KH", "KS'", "7H"}));
    EXPECT_TRUE(fnIsCardFaceDown(st, card("7H")));
    EXPECT_FALSE(fnIsCardFaceDown(st, card("2S")));
    // A stock of kings has nothing to give.
    st.TableauPiles[1] = pile({"KD"});
    st.StockPiles[0] = pile({"KC"});
    fnReplaceKingsAtDeal(st, st.TableauPiles);
    EXPECT_EQ(st.TableauPiles[1], "");
    EXPECT_EQ(st.StockPiles[0], pile({"KD", "KC"}));
    EXPECT_TRUE(fnIsCardFaceDown(st, card("KC")));
}

TEST_F(Deal, PatternTwoStartsAPileAtEachKing) {
    bare();
    tableau({0, 0, 0, 0});
    test::setWords(st, {{gd::DealPattern, 2}});
    fnDealLayout(st, cards({"AH", "KS", "5D", "KC", "3H"}));
    EXPECT_EQ(st.TableauPiles[0], pile({"KS", "AH", "5D"}));
    EXPECT_EQ(st.TableauPiles[1], pile({"KC", "3H"}));
    EXPECT_EQ(faces(st.TableauPiles[0]) + faces(st.TableauPiles[1]), "11111");
    // More kings than piles: the last pile takes the rest.
    bare();
    tableau({0});
    test::setWords(st, {{gd::DealPattern, 4}});
    fnClearTable(st, false, true);
    fnDealLayout(st, ordered(52));
    EXPECT_EQ(fnPileCount(st.TableauPiles, 0), 52);
}

TEST_F(Deal, PatternThreeDealsDistinctRanksAndEndsWhenItCannot) {
    bare();
    tableau({3, 3}, 3);
    test::setWords(st, {{gd::DealPattern, 3}});
    fnDealLayout(st, cards({"AH", "AD", "2H", "3H", "4H", "5H"}));
    EXPECT_EQ(st.TableauPiles[0], pile({"AH", "2H", "3H"}));
    EXPECT_EQ(st.TableauPiles[1], pile({"AD", "4H", "5H"}));

    bare();
    tableau({3});
    test::setWords(st, {{gd::DealPattern, 3}});
    fnClearTable(st, false, true);
    fnDealLayout(st, cards({"AH", "AD", "AC"}));
    EXPECT_EQ(st.TableauPiles[0], pile({"AH", "AD", "AC"}));
}

TEST_F(Deal, PatternsFiveAndSixDealByRank) {
    for (int pattern : {5, 6}) {
        bare();
        tableau({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        test::setWords(st, {{gd::DealPattern, pattern}});
        fnClearTable(st, false, true);
        fnDealLayout(st, cards({"AH", "2H", "3H", "KH"}));
        if (pattern == 6) {
            EXPECT_EQ(st.TableauPiles[0], pile({"AH"}));
            EXPECT_EQ(st.TableauPiles[12], pile({"KH"}));
        } else {
            // An ace would belong to pile 0: it stays on the first pile.
            EXPECT_EQ(st.TableauPiles[0], pile({"AH", "2H"}));
            EXPECT_EQ(st.TableauPiles[11], pile({"KH"}));
        }
    }
}

TEST_F(Deal, PatternSevenOffersBottomsToTheirFoundations) {
    bare();
    foundations(2);
    tableau({1, 1}, 1);
    test::setWords(st, {{gd::DealPattern, 7}});
    fnDealLayout(st, cards({"AH", "AS"}));
    EXPECT_EQ(st.FoundationPiles[0], pile({"AH"}));
    EXPECT_EQ(st.FoundationPiles[1], pile({"AS"}));
}

TEST_F(Deal, GameTypeElevenFillsTheFrogReserve) {
    bare();
    foundations(4);
    test::setWords(
        st,
        {{gd::GameType, 11}, {gd::WasteDealt, 4}, {gd::ReserveCount, 1}, {gd::ReserveDealt, 4}});
    fnDealLayout(st, cards({"AC", "9H", "3D", "2S", "AH", "5C", "AD", "7S"}));
    EXPECT_EQ(st.FoundationPiles[0], pile({"AC"}));
    EXPECT_EQ(st.FoundationPiles[1], pile({"AH"}));
    EXPECT_EQ(st.FoundationPiles[2], pile({"AD"}));
    // The card that slides into a taken card's place is passed over.
    EXPECT_EQ(st.ReservePiles[0], pile({"5C", "7S", "3D"}));
    EXPECT_EQ(faces(st.ReservePiles[0]), "111");
    EXPECT_EQ(st.StockPiles[1], pile({"9H", "2S"}));
}

TEST_F(Deal, GameTypeTwentyTwoPlacesTheRoyalPair) {
    bare();
    tableau({0});
    test::setWords(st, {{gd::GameType, 22}, {gd::StockDealt, 52}});
    fnDealLayout(st, ordered(52));
    EXPECT_EQ(st.StockPiles[0].substr(0, 3), "013");
    EXPECT_EQ(fnPileCount(st.StockPiles, 0), 51);
    EXPECT_EQ(st.TableauPiles[0], "012");
    EXPECT_FALSE(fnIsCardFaceDown(st, 12));
    expectEveryCardOnce(52);
}

TEST_F(Deal, BadWordsNeverLoseOrRepeatCards) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> words;
    };
    for (const Case& c : {
             Case{"more cards than the deck", {{gd::StockDealt, 900}, {gd::TableauDealt, 900}}},
             Case{"piles beyond the counts",
                  {{gd::TableauCount, 2}, {gd::TableauDealt + 20, 5}, {gd::ReserveDealt + 7, 3}}},
             Case{"counts beyond the piles",
                  {{gd::TableauCount, 40}, {gd::FoundationCount, 30}, {gd::ReserveCount, 20}}},
             Case{"negative counts",
                  {{gd::TableauCount, -3}, {gd::FoundationCount, -1}, {gd::StockDealt, -5}}},
             Case{"starters outside the deck",
                  {{gd::FoundationCount, 16},
                   {gd::FoundationStarter, 99},
                   {gd::FoundationStarter + 15, 95},
                   {gd::FoundationStarter + 14, 204},
                   {gd::SecondWasteStarter, -7}}},
             Case{"patterns without piles", {{gd::DealPattern, 3}, {gd::TableauCount, 0}}},
             Case{"pattern 2 without piles", {{gd::DealPattern, 2}}},
             Case{"frog game without its piles", {{gd::GameType, 11}, {gd::WasteDealt, 5}}},
         }) {
        bare();
        for (auto [w, v] : c.words)
            st.GameDef[size_t(w)] = int16_t(v);
        fnClearTable(st, false, true);
        fnDealLayout(st, ordered(52));
        EXPECT_EQ(test::cardsOnTable(st), ordered(52)) << c.what;
    }
}

TEST_F(Deal, CardCountTheDealCannotMakeDealsNothing) {
    bare(60);
    test::setWords(st, {{gd::StockDealt, 60}});
    fnDealNewGame(st);
    EXPECT_TRUE(test::cardsOnTable(st).empty());
    EXPECT_EQ(t.ui.infos, std::vector<std::string>{"Error 01 - fnGameNumberCardsArray"});
}

TEST_F(Deal, UnreadableDealNumberDrawsANewOne) {
    test::defineFreeCell(st);
    fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, "12x");
    st.Random.seed(3);
    fnDealNewGame(st);
    EXPECT_TRUE(fnIsDealNumberText(fnGetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW)));
    EXPECT_EQ(t.view.events.front(), "refreshCaption");
    expectEveryCardOnce(52);
}

TEST_F(Deal, WholeGamesOverManyDealNumbers) {
    struct Game {
        const char* name;
        void (*define)(SharedState&);
        int cards;
    };
    for (auto g :
         {Game{"FreeCell", test::defineFreeCell, 52}, Game{"Klondike", test::defineKlondike, 52},
          Game{"Spider", test::defineSpider, 104},
          Game{"Poker Square", test::definePokerSquare, 52}}) {
        for (const char* n : {"0000000000000", "0000000000001", "1234567890123", "9999999999999",
                              "0000004206942", "7777777777777"}) {
            g.define(st);
            fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, n);
            fnClearTable(st, false, true);
            fnDealNewGame(st);
            EXPECT_EQ(test::cardsOnTable(st), ordered(g.cards)) << g.name << " deal " << n;
        }
    }
}
