// The pile and card under a point, for every spread style: a card is hit where it is drawn, the
// higher card winning where cards overlap, all bounds inclusive.
#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "layout/card_positions.h"
#include "layout/grid_slots.h"
#include "layout/hit_test.h"
#include "layout/table_setup.h"
#include "support/table_fixture.h"

namespace kst::test {
namespace {

constexpr auto Tab = PileKind::Tableau, Fnd = PileKind::Foundation, Res = PileKind::Reserve,
               Stk = PileKind::Stock;

struct Probe {
    int x, y;
    const char* pile; // "" for no hit
    int card;
};

void expectHits(const TableFixture& fx, std::initializer_list<Probe> probes) {
    for (const Probe& p : probes) {
        PileHit h = fnPileAtPoint(fx.st, p.x, p.y);
        EXPECT_EQ(h.name, p.pile) << "at " << p.x << "," << p.y;
        EXPECT_EQ(h.card, p.card) << "at " << p.x << "," << p.y;
    }
}

// A fixture with n tableau piles of one spread style and the fan steps of large cards.
TableFixture styled(int tableauSpread, int tableauCount, int reserveSpread = 1,
                    int reserveCount = 0) {
    TableFixture fx;
    fx.cardTable().words({{gd::TableauSpread, tableauSpread},
                          {gd::ReserveSpread, reserveSpread},
                          {gd::FoundationSpread, 3},
                          {gd::TableauCount, tableauCount},
                          {gd::ReserveCount, reserveCount}});
    fnSetFanSpacing(fx.st);
    return fx;
}

TEST(HitTest, VerticalFanOfFaceDownAndFaceUpCards) {
    // Steps: 4 after a face-down card, 18 after a face-up one. Tops 200, 204, 208, 226.
    auto fx = styled(1, 1);
    fx.place(Tab, 0, 100, 200).cards(Tab, 0, {1, 2, 3, 4}).faceDown(1).faceDown(2);
    expectHits(fx, {{100, 200, "Fila1", 1},
                    {171, 203, "Fila1", 1},
                    {100, 204, "Fila1", 2},
                    {100, 207, "Fila1", 2},
                    {100, 208, "Fila1", 3},
                    {130, 225, "Fila1", 3},
                    {100, 226, "Fila1", 4},
                    {171, 322, "Fila1", 4},
                    {100, 323, "", 0},
                    {99, 250, "", 0},
                    {172, 250, "", 0}});
    PileHit h = fnPileAtPoint(fx.st, 120, 210);
    EXPECT_EQ(h.rect, (PileRect{100, 208, 171, 304}));
}

TEST(HitTest, LowerTableauPileDecidesWhereRectanglesOverlap) {
    // An empty pile whose base covers the top of the next pile's card takes the press and
    // finds no card: the press goes on to the foundations, which lie elsewhere.
    auto fx = styled(1, 2);
    fx.place(Tab, 0, 100, 100).place(Tab, 1, 100, 150).cards(Tab, 1, {9});
    fx.place(Fnd, 0, 400, 100);
    expectHits(fx, {{110, 160, "", 0}, {110, 197, "Fila2", 9}, {410, 110, "Dest1", 0}});
}

TEST(HitTest, RowsOfCardWidthsLikeAPyramid) {
    // Style 4: cards a card width and 6 apart; the higher pile lies on top, and a miss in its
    // rectangle (a gap or a removed card) lets the pile below answer.
    auto fx = styled(4, 2);
    fx.place(Tab, 0, 200, 100).cards(Tab, 0, {5});
    fx.place(Tab, 1, 162, 144).cards(Tab, 1, {6, 7});
    expectHits(fx, {{210, 150, "Fila2", 6},
                    {236, 150, "Fila1", 5},
                    {239, 150, "Fila2", 7},
                    {310, 240, "Fila2", 7},
                    {311, 150, "", 0}});
    fx.cards(Tab, 1, {0, 7});
    expectHits(fx, {{210, 150, "Fila1", 5}, {170, 150, "", 0}});
}

TEST(HitTest, HorizontalFans) {
    // Style 2: 4 after a face-down card, 12 after a face-up one; lefts 100, 104, 116.
    auto fan = styled(2, 1);
    fan.place(Tab, 0, 100, 100).cards(Tab, 0, {1, 2, 3}).faceDown(1);
    expectHits(fan, {{100, 100, "Fila1", 1},
                     {103, 196, "Fila1", 1},
                     {104, 100, "Fila1", 2},
                     {115, 100, "Fila1", 2},
                     {116, 100, "Fila1", 3},
                     {187, 150, "Fila1", 3},
                     {188, 150, "", 0},
                     {150, 197, "", 0}});
    // Style 6: its own step of 7 after every card.
    auto own = styled(6, 1);
    own.place(Tab, 0, 100, 100).cards(Tab, 0, {1, 2, 3}).faceDown(2);
    expectHits(own, {{106, 120, "Fila1", 1}, {107, 120, "Fila1", 2}, {114, 120, "Fila1", 3}});
}

TEST(HitTest, SquaredPileAlwaysGivesItsTopCard) {
    auto fx = styled(3, 1);
    fx.place(Tab, 0, 100, 100).cards(Tab, 0, {1, 2, 3});
    expectHits(fx, {{100, 100, "Fila1", 3}, {171, 196, "Fila1", 3}, {172, 196, "", 0}});
    EXPECT_EQ(fnPileAtPoint(fx.st, 150, 190).rect, (PileRect{100, 100, 171, 196}));
}

TEST(HitTest, GridSlotsHoldTheirWholeCard) {
    // Tableau pile 1 lists the grid: "000" moves to the next slot, so slot 1 holds cards 2 and
    // 3 (3 on top). A card is hit over its whole height, not a square of its width.
    auto fx = styled(8, 1);
    fx.st.geometry.area.screenWidth = 800; // nine columns of 71 + 12
    fx.place(Tab, 0, 20, 100).cards(Tab, 0, {1, 0, 2, 3, 0, 4});
    expectHits(fx, {{20, 100, "Fila1", 1},
                    {103, 100, "Fila1", 3},
                    {174, 196, "Fila1", 3},
                    {186, 190, "Fila1", 4},
                    {95, 150, "", 0}});
    int x, y;
    fnGridSlotPlace(fx.st, 9, x, y); // the second row runs right to left
    EXPECT_EQ(x, 20 + 8 * 83);
    EXPECT_EQ(y, 100 + 96 + 8);
}

TEST(HitTest, FoundationsStockAndReserves) {
    auto fx = styled(1, 1, 1, 2);
    fx.place(Stk, 0, 10, 10).place(Stk, 1, 100, 10);
    fx.cards(Stk, 0, {20, 21});
    fx.place(Fnd, 0, 300, 10).cards(Fnd, 0, {30, 31});
    fx.place(Fnd, 1, 400, 10);
    fx.place(Res, 0, 500, 10).cards(Res, 0, {40, 41});
    fx.place(Res, 1, 600, 10);
    expectHits(fx, {{10, 10, "Mazzo", 21},
                    {110, 50, "Mazzo_Vis", 0}, // an empty stock slot is hit
                    {301, 50, "Dest1", 31},    // a squared foundation: its top card
                    {410, 50, "Dest2", 0},     // an empty foundation is hit
                    {510, 15, "Appogg1", 40},  // a fanned reserve: covered card
                    {510, 30, "Appogg1", 41},
                    {610, 50, "", 0}}); // an empty reserve is not
    PileHit covered = fnPileAtPoint(fx.st, 510, 15);
    EXPECT_EQ(covered.rect, (PileRect{500, 10, 571, 28 + 96}));
    fx.words({{gd::CoveredReserveDrag, -11}});
    EXPECT_EQ(fnPileAtPoint(fx.st, 510, 15).rect, (PileRect{500, 10, 571, 10 + 96}));
}

TEST(HitTest, ScrolledTable) {
    auto fx = styled(1, 1);
    fx.place(Tab, 0, 100, 300).cards(Tab, 0, {5});
    fx.st.PlayState[ps::VertScrollOffset] = 120;
    expectHits(fx, {{100, 180, "Fila1", 5}, {100, 300, "", 0}});
}

TEST(HitTest, EveryVisibleCardIsHitWhereItIsDrawn) {
    // For each style, probe every pixel of every card's drawn rectangle that no later card
    // covers: the hit is that card.
    for (int style : {1, 2, 3, 4, 5, 6, 7}) {
        auto fx = styled(style, 3);
        fnSetPrefField(fx.st.prefs, pref::PilesTT, pref::PilesTTW, "Y");
        std::mt19937_64 random(3);
        fnMakeJitterTables(fx.st, random);
        fx.place(Tab, 0, 20, 40).cards(Tab, 0, {1, 2, 3, 4, 5}).faceDown(1);
        fx.place(Tab, 1, 500, 40).cards(Tab, 1, {6, 7});
        fx.place(Tab, 2, 20, 400).cards(Tab, 2, {8});
        for (int i = 0; i < 3; ++i) {
            PileId pile{Tab, i};
            int count = fnCardsInPile(fx.st, pile);
            for (int k = 0; k < count; ++k) {
                PileRect r = fnCardRectInPile(fx.st, pile, k);
                int code = fnPileEntry(fnPileCards(fx.st, pile), k);
                int want = style == 3 ? fnPileEntry(fnPileCards(fx.st, pile), count - 1) : code;
                for (int y = r.top; y < r.bottom; y += 3)
                    for (int x = r.left; x < r.right; x += 3) {
                        bool covered = false;
                        for (int j = k + 1; j < count; ++j)
                            covered = covered || fnCardRectInPile(fx.st, pile, j).contains(x, y);
                        if (covered) continue;
                        PileHit h = fnPileAtPoint(fx.st, x, y);
                        ASSERT_EQ(h.card, want)
                            << "style " << style << " card " << code << " at " << x << "," << y;
                    }
            }
        }
    }
}

TEST(FindCardRect, WhichCardsAreFound) {
    auto fx = styled(1, 2);
    fx.place(Stk, 0, 10, 10).cards(Stk, 0, {20, 21});
    fx.place(Fnd, 0, 300, 10).cards(Fnd, 0, {30, 31});
    fx.place(Tab, 0, 100, 200).cards(Tab, 0, {1, 2});
    struct Case {
        int code;
        bool found;
        PileRect rect;
    };
    for (Case c : {Case{20, true, {10, 10, 81, 106}}, Case{21, true, {10, 10, 81, 106}},
                   Case{31, true, {300, 10, 371, 106}}, Case{30, false, {}},
                   Case{2, true, {100, 218, 171, 314}}, Case{1, false, {}}, Case{50, false, {}}}) {
        CardPlace p = fnFindCardRect(fx.st, c.code);
        EXPECT_EQ(p.found, c.found) << c.code;
        EXPECT_EQ(p.rect, c.rect) << c.code;
    }

    // In rows of card widths every card is found, and in a grid its slot.
    auto rows = styled(4, 1);
    rows.place(Tab, 0, 100, 100).cards(Tab, 0, {1, 0, 3});
    EXPECT_EQ(fnFindCardRect(rows.st, 1).rect, (PileRect{100, 100, 171, 196}));
    EXPECT_EQ(fnFindCardRect(rows.st, 3).rect, (PileRect{254, 100, 325, 196}));
    auto grid = styled(8, 1);
    grid.st.geometry.area.screenWidth = 800;
    grid.place(Tab, 0, 20, 100).cards(Tab, 0, {1, 0, 2});
    EXPECT_EQ(fnFindCardRect(grid.st, 2).rect, (PileRect{103, 100, 174, 196}));
}

TEST(TopCardOfPile, ByName) {
    auto fx = styled(1, 1, 1, 1);
    fx.cards(Stk, 0, {1, 2}).cards(Stk, 2, {3}).cards(Fnd, 15, {4}).cards(Tab, 0, {5, 6});
    fx.cards(Res, 0, {7});
    for (auto [name, code] :
         {std::pair{"Mazzo", 2}, std::pair{"Mazzo_Vis", 0}, std::pair{"Mazzo_Waste", 0},
          std::pair{"Dest16", 4}, std::pair{"Fila1", 6}, std::pair{"Appogg1", 7},
          std::pair{"Dest17", 0}, std::pair{"Fila", 0}, std::pair{"", 0}})
        EXPECT_EQ(fnTopCardOfPile(fx.st, name), code) << name;
}

TEST(MouseInTable, StrictBoundsBelowTheToolbar) {
    // Window at (10, 20), 800 x 600, client 560 high (40 of frame above), toolbar bottom 30.
    WindowFrame w{10, 20, 800, 600, 560, 30};
    for (auto [x, y, inside] :
         {std::tuple{11, 91, true}, std::tuple{10, 200, false}, std::tuple{810, 200, false},
          std::tuple{809, 619, true}, std::tuple{400, 90, false}, std::tuple{400, 620, false}})
        EXPECT_EQ(fnMouseInTable(x, y, w), inside) << x << "," << y;
}

} // namespace
} // namespace kst::test
