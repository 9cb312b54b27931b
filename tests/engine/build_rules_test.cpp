#include <gtest/gtest.h>

#include <functional>

#include "app/game_def_words.h"
#include "engine/build_rules.h"
#include "engine/cards.h"
#include "engine/piles.h"
#include "support/test_games.h"

using namespace kst;
using test::card;
using test::pile;

namespace {

constexpr bool Fnd = true, Tab = false; // a foundation or a tableau pile

// One question to the rules. Cards are short names ("" for an empty pile); `setup` lays out
// whatever else the rule looks at.
struct Case {
    const char* what;
    const char* top;
    const char* card;
    int base, refBase, direction, kind;
    bool foundation, wrap;
    int index;
    bool player;
    bool want;
    std::function<void(SharedState&)> setup = {};
};

int code(const char* name) {
    return *name ? card(name) : -1;
}

void runCases(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        test::Table t;
        test::defineFreeCell(t.st);
        if (c.setup) c.setup(t.st);
        bool got = fnCanPlaceCard(t.st, code(c.top), code(c.card), c.base, c.refBase, c.direction,
                                  c.kind, c.foundation, c.wrap, c.index, c.player);
        EXPECT_EQ(got, c.want) << c.what << ": " << c.card << " on '" << c.top << "'";
    }
}

// The card lies on tableau pile 1, reserve 1, the waste, a foundation or the stock.
auto onTableau(const char* name) {
    return [name](SharedState& st) { st.TableauPiles[0] += pile({name}); };
}
auto onReserve(const char* name, int r = 0) {
    return [name, r](SharedState& st) { st.ReservePiles[size_t(r)] += pile({name}); };
}
auto inWaste(const char* name) {
    return [name](SharedState& st) { st.StockPiles[1] += pile({name}); };
}
auto onFoundation(const char* name) {
    return [name](SharedState& st) { st.FoundationPiles[3] += pile({name}); };
}

} // namespace

TEST(BuildRules, GenericRuleOnEmptyPilesByBase) {
    runCases({
        {"a card on itself", "5H", "5H", -1, 1, 1, 12, Tab, false, 0, true, false},
        {"base 13 takes a king", "", "KS", 13, 1, 0, 3, Tab, false, 0, true, true},
        {"base 13 refuses a queen", "", "QS", 13, 1, 0, 3, Tab, false, 0, true, false},
        {"base -1 takes any card", "", "7D", -1, 1, 0, 3, Tab, false, 0, true, true},
        {"base 0 takes none", "", "7D", 0, 1, 0, 3, Tab, false, 0, true, false},
        {"reference base -1 takes any card", "", "7D", 0, -1, 0, 3, Tab, false, 0, true, true},
        {"dealer's empty pile is 0", "", "AH", 1, 1, 1, 0, Fnd, false, 0, false, true},
        {"base 82 refuses", "", "AH", 82, 1, 1, 0, Fnd, false, 0, true, false},
        {"base 83 refuses", "", "KH", 83, 1, 1, 0, Fnd, false, 0, true, false},
        {"base 86 single card", "", "9C", 86, 1, 0, 3, Tab, false, 0, true, true, onTableau("9C")},
        {"base 86 refuses a run", "", "9C", 86, 1, 0, 3, Tab, false, 1, true, false,
         [](SharedState& st) {
             st.TableauPiles[0] = pile({"9C", "8H"});
             st.MovingCards = 2;
         }},
        {"base 87 refuses a tableau card", "", "9C", 87, 1, 0, 3, Tab, false, 1, true, false,
         onTableau("9C")},
        {"base 87 refuses a reserve card", "", "9C", 87, 1, 0, 3, Tab, false, 1, true, false,
         onReserve("9C")},
        {"base 87 takes a waste card", "", "9C", 87, 1, 0, 3, Tab, false, 1, true, true,
         inWaste("9C")},
        {"base 92 matches foundation bottoms", "", "5C", 92, 1, 1, 0, Fnd, false, 1, true, true,
         [](SharedState& st) {
             st.FoundationPiles[0] = pile({"5H", "6H"});
         }},
        {"base 92 refuses another rank", "", "6C", 92, 1, 1, 0, Fnd, false, 1, true, false,
         [](SharedState& st) {
             st.FoundationPiles[0] = pile({"5H", "6H"});
         }},
        {"base 93 refuses a tableau card", "", "5C", 93, 1, 1, 0, Fnd, false, 1, true, false,
         [](SharedState& st) {
             st.FoundationPiles[0] = pile({"5H"});
             st.TableauPiles[0] = pile({"5C"});
         }},
    });
}

TEST(BuildRules, GenericRuleOnPilesWithCards) {
    runCases({
        {"foundation up in suit", "AH", "2H", 1, 1, 1, 0, Fnd, true, 0, true, true},
        {"foundation refuses another suit", "AH", "2D", 1, 1, 1, 0, Fnd, true, 0, true, false},
        {"foundation refuses a skipped rank", "AH", "3H", 1, 1, 1, 0, Fnd, true, 0, true, false},
        {"full foundation of base 1", "KH", "AH'", 1, 1, 1, 0, Fnd, true, 0, true, false},
        {"king turns to ace on base 13", "KH", "AH", 13, 13, 1, 0, Fnd, true, 0, true, true},
        {"both ways: king takes the ace", "KH", "AH", 13, 13, 2, 0, Fnd, true, 0, true, true},
        {"both ways: king never the queen", "KH", "QH", 13, 13, 2, 0, Fnd, true, 0, true, false},
        {"both ways: down when up fails", "5H", "4H", 13, 13, 2, 0, Fnd, true, 0, true, true},
        {"down: ace takes a king", "AH", "KH", 2, 2, 0, 0, Fnd, true, 0, true, true},
        {"down: ace refuses on base 13", "AH", "KH", 13, 13, 0, 0, Fnd, true, 0, true, false},
        {"tableau down alternate", "5S", "4H", -1, 1, 0, 3, Tab, false, 0, true, true},
        {"tableau refuses same colour", "5S", "4C", -1, 1, 0, 3, Tab, false, 0, true, false},
        {"tableau same colour kind 1", "5S", "4C", -1, 1, 0, 1, Tab, false, 0, true, true},
        {"tableau up refuses down", "5S", "4H", -1, 1, 1, 3, Tab, false, 0, true, false},
        {"ace at the reference base stops", "AS", "KH", -1, 1, 0, 3, Tab, false, 0, true, false},
        {"with wrap the ace takes a king", "AS", "KH", -1, 1, 0, 3, Tab, true, 0, true, true},
        {"base 81 reference stops at ace", "AS", "KH", -1, 81, 0, 3, Tab, false, 0, true, false},
        {"up: top at reference base stops", "5S", "6H", -1, 5, 1, 3, Tab, false, 0, true, false},
        {"up: king takes an ace", "KS", "AH", -1, 1, 1, 3, Tab, true, 0, true, true},
        {"up: king takes only an ace", "KS", "2H", -1, 1, 1, 2, Tab, true, 0, true, false},
        {"kind 6 closes a pile with cards", "5S", "4H", -1, 1, 0, 6, Tab, false, 0, true, false},
        {"kind 6 empty pile is generic", "", "4H", -1, 1, 0, 6, Tab, false, 0, true, true},
        {"kind 4 is closed", "", "4H", -1, 1, 0, 4, Tab, false, 0, true, false},
        {"unknown kind: no suit rule", "5S", "4C", -1, 1, 0, 99, Tab, false, 0, true, true},
        {"direction 3 refuses", "5S", "4H", -1, 1, 3, 3, Tab, false, 0, true, false},
        {"turning pile: 2 on an ace", "AS", "2H", -1, 1, 0, 2, Tab, true, 0, true, true,
         [](SharedState& st) { st.GameDef[gd::TableauWrap] = 2; }},
        {"turning pile: queen on a king", "KS", "QH", -1, 1, 1, 2, Tab, true, 0, true, true,
         [](SharedState& st) { st.GameDef[gd::TableauWrap] = 2; }},
    });
}

TEST(BuildRules, SourceRestrictions) {
    auto restrict = [](int v, auto&& more) {
        return [v, more](SharedState& st) {
            st.GameDef[gd::SourceRestriction] = int16_t(v);
            more(st);
        };
    };
    auto stockAndTableau = [](SharedState& st) {
        st.StockPiles[0] = pile({"KC"});
        st.TableauPiles[0] = pile({"2H"});
    };
    auto wasteFor = [](SharedState& st) {
        st.GameDef[gd::TableauCount] = 4;
        st.GameDef[gd::WasteDealt] = 10;
        st.StockPiles[1] = pile({"9D", "4H"});
        st.TableauPiles[0] = pile({"5S"});
    };
    runCases({
        {"1: tableau card to foundation waits", "AH", "2H", 1, 1, 1, 0, Fnd, true, 0, true, false,
         restrict(1, stockAndTableau)},
        {"1: tableau to tableau is free", "3S", "2H", -1, 1, 0, 3, Tab, false, 1, true, true,
         restrict(1, stockAndTableau)},
        {"2: tableau to tableau waits", "3S", "2H", -1, 1, 0, 3, Tab, false, 1, true, false,
         restrict(2, stockAndTableau)},
        // 10 dealt, 2 left: the 8th card goes to pile 8 mod 12 = index 8 only.
        {"2: waste card to its fixed pile", "5S", "4H", -1, 1, 0, 12, Tab, false, 8, true, true,
         restrict(2, wasteFor)},
        {"2: waste card elsewhere", "5S", "4H", -1, 1, 0, 12, Tab, false, 1, true, false,
         restrict(2, wasteFor)},
        // Pile 1 is the longest: the waste card goes to the pile after it.
        {"3: after the longest pile", "", "4H", -1, 1, 0, 12, Tab, false, 1, true, true,
         restrict(3, wasteFor)},
        {"3: not after the longest pile", "", "4H", -1, 1, 0, 12, Tab, false, 2, true, false,
         restrict(3, wasteFor)},
    });
}

TEST(BuildRules, GameSpecificKinds) {
    auto holding = [](int f, std::initializer_list<std::string_view> cards) {
        std::string p = pile(cards);
        return [f, p](SharedState& st) { st.FoundationPiles[size_t(f)] = p; };
    };
    auto tableau = [](int i, std::initializer_list<std::string_view> cards) {
        std::string p = pile(cards);
        return [i, p](SharedState& st) { st.TableauPiles[size_t(i)] = p; };
    };
    auto wasteHolds = [](std::initializer_list<std::string_view> cards) {
        std::string p = pile(cards);
        return [p](SharedState& st) { st.StockPiles[1] = p; };
    };
    runCases({
        {"7 player: empty pile, empty stock", "", "9D", -1, 1, 0, 7, Tab, false, 0, true, true},
        {"7 player: pile with cards", "10D", "9D", -1, 1, 0, 7, Tab, false, 0, true, false},
        {"7 dealer: generic", "10D", "9S", -1, 1, 0, 7, Tab, false, 0, false, true},
        {"11 queen on king refused", "KH", "QH", -1, 1, 0, 11, Tab, false, 0, true, false},
        {"11 same suit down", "JH", "10H", -1, 1, 0, 11, Tab, false, 0, true, true},
        {"12 accepts all", "2C", "KH", -1, 1, 0, 12, Tab, false, 0, true, true},
        {"14 ace on queen", "QH", "AS", -1, 1, 1, 14, Tab, false, 0, true, true},
        {"14 king on jack", "JH", "KS", -1, 1, 1, 14, Tab, false, 0, true, true},
        {"14 two on king", "KH", "2S", -1, 1, 1, 14, Tab, false, 0, true, true},
        {"14 three on king refused", "KH", "3S", -1, 1, 1, 14, Tab, false, 0, true, false},
        {"16 steps of four", "9H", "KS", -1, 1, 1, 16, Tab, false, 0, true, true},
        {"17 refuses a tableau card", "", "5C", -1, 1, 0, 17, Fnd, false, 1, true, false,
         onTableau("5C")},
        {"17 takes a reserve card", "", "5C", -1, 1, 0, 17, Fnd, false, 1, true, true,
         onReserve("5C")},
        {"18 tableau card onto an empty pile", "", "5C", -1, 1, 0, 18, Tab, false, 1, true, true,
         onTableau("5C")},
        {"18 tableau card onto a pile with cards", "9D", "5C", -1, 1, 0, 18, Tab, false, 1, true,
         false,
         [](SharedState& st) {
             st.TableauPiles[0] = pile({"5C"});
             st.TableauPiles[1] = pile({"9D"});
         }},
        {"19 refuses a reserve card", "", "5C", -1, 1, 0, 19, Tab, false, 1, true, false,
         onReserve("5C")},
        {"20 ace on an empty pile", "", "AC", -1, 1, 1, 20, Fnd, false, 0, true, true},
        {"20 ace on a king", "KH", "AC", -1, 1, 1, 20, Fnd, false, 0, true, true},
        {"20 up any suit", "4H", "5C", -1, 1, 1, 20, Fnd, false, 0, true, true},
        {"21 refuses the top's suit", "5H", "4H", -1, 1, 0, 21, Tab, false, 0, true, false},
        {"21 otherwise generic", "5H", "4C", -1, 1, 0, 21, Tab, false, 0, true, true},
        {"23 up in suit", "4H", "5H", -1, 1, 1, 23, Tab, false, 0, true, true},
        {"23 waits for an empty waste", "4H", "5H", -1, 1, 1, 23, Tab, false, 0, true, false,
         wasteHolds({"KC"})},
        {"23 refuses an empty pile", "", "5H", -1, 1, 1, 23, Tab, false, 0, true, false},
        {"24 another suit refused", "5H", "4C", -1, 1, 0, 24, Tab, false, 0, true, false},
        {"24 king on queen refused", "QH", "KH", -1, 1, 2, 24, Tab, false, 0, true, false},
        {"24 same suit generic", "5H", "4H", -1, 1, 0, 24, Tab, false, 0, true, true},
        {"25 up by two", "5H", "7H", -1, 1, 1, 25, Tab, false, 0, true, true},
        {"25 down by two", "5H", "3H", -1, 1, 0, 25, Tab, false, 0, true, true},
        {"25 no wrap", "QH", "AH", -1, 1, 1, 25, Tab, false, 0, true, false},
        {"61 wraps a two on a king", "KH", "2H", -1, 1, 1, 61, Tab, false, 0, true, true},
        {"61 wraps an ace on a queen", "QH", "AH", -1, 1, 1, 61, Tab, false, 0, true, true},
        {"26 third card", "6H", "5C", -1, 1, 0, 26, Tab, false, 0, true, true,
         tableau(0, {"7H", "6H"})},
        {"26 fourth card refused", "6H", "5C", -1, 1, 0, 26, Tab, false, 0, true, false,
         tableau(0, {"8H", "7H", "6H"})},
        {"26 empty refused", "", "5C", -1, 1, 0, 26, Tab, false, 0, true, false},
        {"27 refuses a foundation card", "6S", "5H", -1, 1, 0, 27, Tab, false, 0, true, false,
         onFoundation("5H")},
        {"27 alternate colours", "6S", "5H", -1, 1, 0, 27, Tab, false, 0, true, true},
        {"28 ace takes only a two", "AS", "KH", -1, 1, 0, 28, Tab, false, 0, true, false},
        {"28 king takes only a queen", "KS", "QH", -1, 1, 0, 28, Tab, false, 0, true, true},
        {"28 one apart", "5S", "6H", -1, 1, 0, 28, Tab, false, 0, true, true},
        {"60 one apart in suit only", "5S", "6H", -1, 1, 0, 60, Tab, false, 0, true, false},
        {"29 king on twelve cards", "QH", "KH", 1, 1, 1, 29, Fnd, true, 0, true, true,
         holding(0, {"AH", "2H", "3H", "4H", "5H", "6H", "7H", "8H", "9H", "10H", "JH", "QH"})},
        {"29 thirteen cards take a king", "KH", "KH'", 1, 1, 1, 29, Fnd, true, 0, true, true,
         holding(0,
                 {"AH", "2H", "3H", "4H", "5H", "6H", "7H", "8H", "9H", "10H", "JH", "QH", "KH"})},
        {"29 fourteen cards go down", "KH'", "QH'", 1, 1, 1, 29, Fnd, true, 0, true, true,
         holding(0, {"AH", "2H", "3H", "4H", "5H", "6H", "7H", "8H", "9H", "10H", "JH", "QH", "KH",
                     "KH'"})},
        {"30 keeps the pile's direction", "5H", "4H", -1, 1, 0, 30, Tab, false, 0, true, true,
         tableau(0, {"6H", "5H"})},
        {"30 not against it", "5H", "6H'", -1, 1, 0, 30, Tab, false, 0, true, false,
         tableau(0, {"6H", "5H"})},
        {"30 short pile either way", "5H", "6H", -1, 1, 0, 30, Tab, false, 0, true, true,
         tableau(0, {"5H"})},
        {"31 ace top refuses", "AH", "KH", -1, 1, 0, 31, Tab, false, 0, true, false},
        {"32 up in suit", "5H", "6H", -1, 1, 0, 32, Tab, false, 0, true, true},
        {"33 one card on a single card", "5H", "9C", -1, 1, 0, 33, Tab, false, 0, true, true,
         tableau(0, {"5H"})},
        {"33 not on two cards", "5H", "9C", -1, 1, 0, 33, Tab, false, 0, true, false,
         tableau(0, {"4H", "5H"})},
        {"34 alternate down", "5H", "4S", -1, 1, 0, 34, Tab, false, 0, true, true},
        {"35 king on an ace", "AH", "KS", -1, 1, 0, 35, Tab, false, 0, true, true},
        {"36 empty needs the previous foundation", "", "KS", -1, 13, 0, 36, Fnd, false, 1, true,
         false},
        {"36 empty after a started one", "", "KS", -1, 13, 0, 36, Fnd, false, 1, true, true,
         holding(0, {"KH"})},
        {"37 doubling", "4H", "8S", -1, 1, 1, 37, Fnd, false, 0, true, true},
        {"37 doubling wraps", "8H", "3S", -1, 1, 1, 37, Fnd, false, 0, true, true},
        {"37 king waits for 48 cards", "QH", "KS", -1, 1, 1, 37, Fnd, false, 1, true, false},
        {"38 empty takes a king", "", "KS", -1, 1, 0, 38, Tab, false, 0, true, true},
        {"38 lone king takes a five", "KS", "5D", -1, 1, 0, 38, Tab, false, 0, true, true,
         tableau(0, {"KS"})},
        {"38 lone king refuses a queen", "KS", "QD", -1, 1, 0, 38, Tab, false, 0, true, false,
         tableau(0, {"KS"})},
        {"48 lone queen takes a king", "QS", "KD", -1, 1, 0, 48, Tab, false, 0, true, true,
         tableau(0, {"QS"})},
        {"38 with waste: king to the first empty pile", "", "KS", -1, 1, 0, 38, Tab, false, 1, true,
         true,
         [](SharedState& st) {
             st.StockPiles[1] = pile({"KS"});
             st.TableauPiles[0] = pile({"KH"});
         }},
        {"38 with waste: not a later empty pile", "", "KS", -1, 1, 0, 38, Tab, false, 2, true,
         false,
         [](SharedState& st) {
             st.StockPiles[1] = pile({"KS"});
             st.TableauPiles[0] = pile({"KH"});
         }},
        {"39 ace on empty", "", "AS", -1, 1, 1, 39, Fnd, false, 0, true, true},
        {"39 no queens", "JH", "QS", -1, 1, 1, 39, Fnd, false, 0, true, false},
        {"40 rank of the counted events", "", "3S", -1, 1, 1, 40, Fnd, false, 0, true, true,
         [](SharedState& st) {
             st.CountedEvents = 16;
             st.StockPiles[0] = pile({"AH", "2H"});
         }},
        {"40 count 13 names kings", "", "KS", -1, 1, 1, 40, Fnd, false, 0, true, true,
         [](SharedState& st) {
             st.CountedEvents = 13;
             st.StockPiles[0] = pile({"AH", "2H"});
         }},
        {"40 last stock card goes anywhere", "", "5S", -1, 1, 1, 40, Fnd, false, 0, true, true,
         [](SharedState& st) { st.StockPiles[1] = pile({"5S"}); }},
        {"41 distinct suits on empty", "", "2S", -1, 1, 1, 41, Fnd, false, 1, true, false,
         [](SharedState& st) {
             st.GameDef[gd::FoundationBase + 1] = 2;
             st.FoundationPiles[0] = pile({"2S'"});
         }},
        {"41 steps of two", "QH", "AH", -1, 1, 1, 41, Fnd, false, 1, true, true},
        {"42 king needs a king six piles on", "QH", "KH", -1, 1, 1, 42, Fnd, false, 0, true, false},
        {"42 king with the king there", "QH", "KH", -1, 1, 1, 42, Fnd, false, 0, true, true,
         [](SharedState& st) {
             st.GameDef[gd::FoundationCount] = 8;
             st.FoundationPiles[6] = pile({"KD"});
         }},
        {"43 up by two in suit", "5H", "7H", -1, 1, 1, 43, Fnd, false, 0, true, true},
        {"44 kings refused", "QH", "KH", -1, 1, 1, 44, Fnd, false, 0, true, false},
        {"45 lone card takes any", "9H", "3C", -1, 1, 0, 45, Tab, false, 0, true, true,
         tableau(0, {"9H"})},
        {"45 longer piles go down", "9H", "3C", -1, 1, 0, 45, Tab, false, 0, true, false,
         tableau(0, {"10H", "9H"})},
        {"46 empty at the foundation word", "", "4C", -1, 1, 1, 46, Fnd, false, 2, true, true,
         [](SharedState& st) { st.GameDef[gd::FoundationBase + 2] = 4; }},
        {"46 never a queen", "JH", "QC", -1, 1, 1, 46, Fnd, false, 2, true, false},
        {"47 down, king on ace", "AH", "KC", -1, 1, 0, 47, Fnd, false, 2, true, true},
        {"49 empty needs its tableau pile", "", "AC", -1, 1, 1, 49, Fnd, false, 0, true, false},
        {"51 suit of the tableau bottom", "", "AC", -1, 1, 1, 51, Fnd, false, 0, true, true,
         tableau(0, {"5C", "9H"})},
        {"51 other suit refused", "", "AH", -1, 1, 1, 51, Fnd, false, 0, true, false,
         tableau(0, {"5C", "9H"})},
        {"52 partner pile index - 8", "", "AC", -1, 1, 0, 52, Fnd, false, 9, true, true,
         [](SharedState& st) {
             st.GameDef[gd::FoundationBase + 9] = 1;
             st.TableauPiles[1] = pile({"5C"});
         }},
        {"53 later foundations wait", "", "AC", -1, 1, 1, 53, Fnd, false, 1, true, false},
        {"53 ace on king", "KH", "AC", -1, 1, 1, 53, Fnd, false, 0, true, true},
        {"54 refuses reserve 1", "5H", "4C", -1, 1, 0, 54, Tab, false, 0, true, false,
         onReserve("4C", 0)},
        {"54 refuses reserve 4", "5H", "4C", -1, 1, 0, 54, Tab, false, 0, true, false,
         onReserve("4C", 3)},
        {"54 down any suit", "5H", "4H", -1, 1, 0, 54, Tab, false, 0, true, true},
        {"55 only the lone waste card", "5H", "6D", -1, 1, 0, 55, Tab, false, 0, true, false,
         wasteHolds({"9C"})},
        {"55 same colour up", "5H", "6D", -1, 1, 0, 55, Tab, false, 0, true, true},
        {"56 same rank", "5H", "5C", -1, 1, 0, 56, Tab, false, 0, true, true},
        {"57 waits for an empty stock", "5H", "6C", -1, 1, 0, 57, Tab, false, 0, true, false,
         [](SharedState& st) { st.StockPiles[0] = pile({"KC"}); }},
        {"63 pile 2 card stays left", "5H", "6H", -1, 1, 1, 63, Fnd, false, 4, true, false,
         tableau(1, {"6H"})},
        {"63 after the first pass", "5H", "6H", -1, 1, 1, 63, Fnd, false, 4, true, true,
         [](SharedState& st) {
             st.PlayState[ps::PassNumber] = 2;
             st.TableauPiles[1] = pile({"6H"});
         }},
    });
}

TEST(BuildRules, KingsAudienceFoundations) {
    auto audience = [](auto&& more) {
        return [more](SharedState& st) {
            st.GameDef[gd::GameType] = 30;
            st.GameDef[gd::FoundationBase + 4] = 11;
            more(st);
        };
    };
    runCases({
        {"58 ace on an empty ace foundation", "", "AH", -1, 1, 1, 58, Fnd, false, 0, true, true,
         audience([](SharedState&) {})},
        {"58 king's pair must differ in colour", "", "KH", -1, 1, 1, 58, Fnd, false, 2, true, false,
         audience([](SharedState& st) { st.FoundationPiles[0] = pile({"AD"}); })},
        {"58 king of the other colour", "", "KS", -1, 1, 1, 58, Fnd, false, 2, true, true,
         audience([](SharedState& st) { st.FoundationPiles[0] = pile({"AD"}); })},
        {"58 tableau 5 goes to index 0 only", "", "AH", -1, 1, 1, 58, Fnd, false, 1, true, false,
         audience([](SharedState& st) {
             st.StockPiles[0] = pile({"KC"});
             st.TableauPiles[4] = pile({"AH"});
         })},
        {"62 jack with its ace showing", "", "JH", -1, 1, 1, 62, Fnd, false, 4, true, true,
         audience([](SharedState& st) { st.TableauPiles[2] = pile({"AH"}); })},
        {"62 jack without its ace", "", "JH", -1, 1, 1, 62, Fnd, false, 4, true, false,
         audience([](SharedState& st) { st.TableauPiles[2] = pile({"AD"}); })},
        {"62 down in suit", "9H", "8H", -1, 1, 1, 62, Fnd, false, 4, true, true,
         audience([](SharedState&) {})},
    });
}

TEST(BuildRules, SpecialFoundationGroups) {
    test::Table t;
    SharedState& st = t.st;
    test::defineFreeCell(st);
    test::setRange(st, gd::FoundationBase, 4, 81);
    st.FoundationPiles[0] = pile({"AH"});
    st.FoundationPiles[1] = pile({"AD"});
    EXPECT_FALSE(fnCanPlaceOnSpecialFoundation(st, 81, card("AH'")));
    EXPECT_TRUE(fnCanPlaceOnSpecialFoundation(st, 81, card("AC")));
    EXPECT_FALSE(fnCanPlaceOnSpecialFoundation(st, 81, card("2C")));
    test::setRange(st, gd::FoundationBase, 4, 85);
    st.FoundationPiles[1] = pile({"AC"});
    EXPECT_FALSE(fnCanPlaceOnSpecialFoundation(st, 85, card("AC'")));
    EXPECT_TRUE(fnCanPlaceOnSpecialFoundation(st, 85, card("AS")));
    st.FoundationPiles = std::vector<std::string>(16);
    EXPECT_TRUE(fnCanPlaceOnSpecialFoundation(st, 84, card("KD")));
    EXPECT_TRUE(t.ui.infos.empty());
}

TEST(BuildRules, RuleFunctions) {
    test::Table t;
    SharedState& st = t.st;
    test::defineFreeCell(st);
    st.GameDef[gd::TableauCount] = 4;
    auto counts = [&](std::initializer_list<int> n) {
        int i = 0;
        for (int c : n)
            st.TableauPiles[size_t(i++)] = std::string(size_t(3 * c), '1');
    };
    auto accepted = [&] {
        std::vector<int> ok;
        for (int i = 0; i < 4; ++i)
            if (fnGameFilaLongestIs(st, false, i)) ok.push_back(i);
        return ok;
    };
    counts({2, 5, 5, 1});
    EXPECT_EQ(accepted(), std::vector<int>{3});
    counts({1, 2, 3, 4});
    EXPECT_EQ(accepted(), std::vector<int>{0});

    st.FoundationPiles[0] = pile({"3C", "4C", "7C"});
    st.GameDef[gd::FoundationBase + 1] = 4;
    EXPECT_TRUE(fnFoundationBaseRuleOk(st, card("4D"), 1));
    EXPECT_FALSE(fnFoundationBaseRuleOk(st, card("5D"), 1));
    st.FoundationPiles[1] = pile({"4D"});
    EXPECT_TRUE(fnFoundationBaseRuleOk(st, card("7D"), 1));
    EXPECT_FALSE(fnFoundationBaseRuleOk(st, card("7H"), 1));

    EXPECT_FALSE(fnFoundationSuitsDistinct(st, 0, 1, 2, 3, card("9C")));
    EXPECT_TRUE(fnFoundationSuitsDistinct(st, 0, 1, 2, 3, card("9S")));
}
