// The whole-table layouts of single games: the rules that depend on the window, and the two
// layouts that used to leave a pile in use without a place.
#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "layout/geometry_dump.h"
#include "support/table_fixture.h"

namespace kst::test {
namespace {

TableFixture layoutOf(int code, int s, int f, int n, int r, int n2, const TableArea& area,
                      std::initializer_list<std::pair<int, int>> words = {}) {
    TableFixture fx;
    // The stock shown with one pile of the group, stock and waste with two, unless told.
    fx.counts(s, f, n, r, n2).tableauAt(code, 1);
    fx.words({{gd::StockOnTable, s >= 1}, {gd::WasteOnTable, s == 2}}).words(words);
    fx.layOut(area);
    return fx;
}

// The pile lines of the description, without the table's measures.
std::string pilesOnly(const TableFixture& fx) {
    std::string text = fnDescribePileGeometry(fx.st);
    return text.substr(text.find('\n'));
}

TEST(WholeTableLayout, StockLeftGridNarrowsItsMargins) {
    // Code 051: the margin beside the grid drops from 70 to 35 to 15, then the grid moves right.
    for (auto [width, stockX] : {std::pair{700, 187 - 71 - 70}, std::pair{602, 138 - 71 - 35},
                                 std::pair{532, 103 - 71 - 15}, std::pair{500, 3}}) {
        auto fx = layoutOf(51, 1, 0, 16, 0, 1, areaOf(width, 700), {{gd::StockOnTable, 1}});
        const auto& g = fx.st.geometry;
        EXPECT_EQ(g.StockX[0], stockX) << width;
        EXPECT_EQ(g.StockX[1], kStockAbsent) << width;
        EXPECT_EQ(g.StockX[2] - (g.TableauX[3] + 71), g.TableauX[0] - 71 - g.StockX[0]) << width;
    }
}

TEST(WholeTableLayout, SmallScreenGridOfCode053) {
    auto fx = layoutOf(53, 0, 0, 12, 0, 1, areaOf(630, 450, 640, 480), {{gd::TableauGridRows, 3}});
    const auto& g = fx.st.geometry;
    EXPECT_EQ(g.TableauX[0], 15);
    EXPECT_EQ(g.TableauX[1] - g.TableauX[0], 71 + 60); // gap Trunc(0.85 x 71)
    EXPECT_EQ(g.TableauY[4] - g.TableauY[0], 96 + 10); // the three-row block
    EXPECT_EQ(g.StockX[2], g.TableauX[11] + 71 + 60);
    EXPECT_EQ(g.StockY[2], g.TableauY[8]);
}

TEST(WholeTableLayout, PokerGridKeepsItsRowStepOnSmallScreens) {
    auto fx = layoutOf(68, 1, 0, 25, 0, 0, areaOf(630, 450, 640, 480),
                       {{gd::StockOnTable, 0}, {gd::WasteOnTable, 1}});
    EXPECT_EQ(fx.st.geometry.TableauY[5] - fx.st.geometry.TableauY[0], 96 + 3);
}

TEST(WholeTableLayout, FanGridPlacesOnlyThePilesInUse) {
    // Code 078 with seventeen piles: the last row holds two; eight foundations leave the columns
    // for a row right of the waste.
    auto fx = layoutOf(78, 2, 8, 17, 0, 0, areaOf(1280, 900));
    const auto& g = fx.st.geometry;
    EXPECT_EQ(g.TableauX[15], g.TableauX[10]);
    EXPECT_EQ(g.TableauX[16], g.TableauX[11]);
    EXPECT_EQ(g.TableauX[17], kTableauAbsent);
    EXPECT_EQ(g.FoundationY[0], g.StockY[1]);
    EXPECT_EQ(g.FoundationX[0], g.StockX[1] + 71 + 71 / 6);
    EXPECT_EQ(g.FoundationX[7] - g.FoundationX[6], 71 + 71 / 11);
}

TEST(WholeTableLayout, TwelvePilesUnderTheirFoundations) {
    // Code 056: four foundations stand where the last four of eight would; two reserves narrow
    // the tableau gap to two thirds.
    auto eight = layoutOf(56, 1, 8, 12, 0, 0, areaOf(1000, 700));
    auto four = layoutOf(56, 1, 4, 12, 2, 0, areaOf(1000, 700));
    int g = 20; // the largest gap: the table is wide
    EXPECT_EQ(four.st.geometry.FoundationX[0], eight.st.geometry.FoundationX[0] + 4 * 71 + 3 * g);
    EXPECT_EQ(four.st.geometry.TableauX[5] - four.st.geometry.TableauX[4], 71 + int(g / 1.5));
}

TEST(WholeTableLayout, FoundationsBesideTwelveStayOnTheTable) {
    // Code 057 on a narrow table: the left foundations keep 25 pixels.
    for (auto [w, h, sw, sh] : {std::tuple{400, 700, 1024, 768}, std::tuple{400, 450, 640, 480}}) {
        auto fx = layoutOf(57, 2, 4, 12, 0, 0, areaOf(w, h, sw, sh));
        EXPECT_EQ(fx.st.geometry.FoundationX[0], 25) << w << "x" << h;
    }
}

TEST(WholeTableLayout, ThirteenPilesWithEightFoundationsAndAStock) {
    // Code 082: three card widths beside the row, gaps of 7, foundations 12 from the row.
    auto fx = layoutOf(82, 2, 8, 13, 0, 0, areaOf(1280, 900));
    const auto& g = fx.st.geometry;
    EXPECT_EQ(g.TableauX[1] - g.TableauX[0], 71 + 7);
    EXPECT_EQ(g.TableauY[6], g.TableauY[0]);
    EXPECT_EQ(g.FoundationX[0] - (g.TableauX[6] + 71), 12);
    EXPECT_EQ(g.FoundationX[4], g.FoundationX[0] + 71 + 7);
    EXPECT_EQ(g.TableauX[7], g.TableauX[0]);
    EXPECT_EQ(g.TableauY[7], g.FoundationY[2] + 96 / 2);
}

TEST(WholeTableLayout, ReservesOnTheBottomRow) {
    // Code 086: row 5 follows the window when it fills most of the screen, else the screen.
    auto tall = layoutOf(86, 1, 8, 8, 6, 0, areaOf(1000, 700, 1024, 768));
    auto shortWindow = layoutOf(86, 1, 8, 8, 6, 0, areaOf(1000, 500, 1024, 768));
    EXPECT_EQ(tall.st.geometry.ReserveY[0], 700 - 50 - 96);
    EXPECT_EQ(shortWindow.st.geometry.ReserveY[0], 768 - 30 - 96);
}

TEST(WholeTableLayout, SecondWasteOfCode096OnlyWhenCounted) {
    auto with = layoutOf(96, 1, 0, 1, 0, 1, areaOf(1000, 700));
    auto without = layoutOf(96, 1, 0, 1, 0, 0, areaOf(1000, 700));
    EXPECT_EQ(with.st.geometry.StockX[2], 25 + 71 + 25);
    EXPECT_EQ(without.st.geometry.StockX[2], kStockAbsent);
}

TEST(WholeTableLayout, FixedColumnsIgnoreTheWidth) {
    struct Case {
        int code, s, f, n;
    };
    for (Case c : {Case{55, 2, 4, 4}, Case{67, 0, 4, 8}, Case{90, 0, 8, 8}}) {
        auto narrow = layoutOf(c.code, c.s, c.f, c.n, 0, 0, areaOf(800, 700));
        auto wide = layoutOf(c.code, c.s, c.f, c.n, 0, 0, areaOf(1900, 700));
        EXPECT_EQ(pilesOnly(narrow), pilesOnly(wide)) << c.code;
    }
}

TEST(WholeTableLayout, StaircaseClearsTheStock) {
    // Code 054 on a table so narrow that the staircase starts over the stock: it moves right in
    // steps of 3 until its sixth row lies more than 3 pixels right of the stock.
    auto fx = layoutOf(54, 2, 0, 7, 0, 1, areaOf(500, 700));
    const auto& g = fx.st.geometry;
    int step = 71 / 2 + 6 / 2;
    int start = (498 - 71) / 2;
    EXPECT_GT(g.TableauX[5], g.StockX[0] + 71 + 3);
    EXPECT_LE(g.TableauX[5] - 3, g.StockX[0] + 71 + 3);
    EXPECT_EQ((g.TableauX[0] - start) % 3, 0);
    EXPECT_EQ(g.TableauX[0] - g.TableauX[1], step);
}

TEST(WholeTableLayout, SquareFrameMeasuresTheWindowHeight) {
    TableArea a = areaOf(1200, 800), lowerBottom = a;
    lowerBottom.bottom -= 100;
    auto fx = layoutOf(116, 2, 16, 16, 0, 0, a);
    auto other = layoutOf(116, 2, 16, 16, 0, 0, lowerBottom);
    EXPECT_EQ(fx.st.geometry.TableauY[0], (800 - 5 * 96 - 30) / 2 - 15 - 15);
    EXPECT_EQ(pilesOnly(fx), pilesOnly(other));
}

// ---- Piles in use that the layouts left without a place ----

TEST(WholeTableLayoutMends, EighthReserveOfCode065) {
    auto fx = layoutOf(65, 0, 4, 7, 8, 0, areaOf(1200, 900));
    const auto& g = fx.st.geometry;
    EXPECT_EQ(g.spilledPiles, 0);
    EXPECT_EQ(g.ReserveX[7], g.FoundationX[3]);
    EXPECT_EQ(g.ReserveY[7], g.FoundationY[3] + 96 + 30);
    EXPECT_EQ(g.ReserveY[6], g.FoundationY[3]);
}

TEST(WholeTableLayoutMends, UpperDiagonalOfTheDiamondMirrorsTheLower) {
    TableArea a = areaOf(1200, 900), lower = a;
    lower.top += 10;
    auto fx = layoutOf(62, 2, 12, 0, 0, 0, a);
    auto moved = layoutOf(62, 2, 12, 0, 0, 0, lower);
    const auto& g = fx.st.geometry;
    for (int i : {4, 5})
        EXPECT_EQ(g.FoundationY[size_t(i)] + g.FoundationY[size_t(i + 2)], 2 * g.FoundationY[1]);
    EXPECT_LT(g.FoundationY[4] + 96, g.FoundationY[3]);
    EXPECT_GT(g.FoundationY[4], g.FoundationY[0]);
    // The whole figure moves with the table's top, the diagonal no more than the rest.
    EXPECT_EQ(moved.st.geometry.FoundationY[4] - g.FoundationY[4],
              moved.st.geometry.FoundationY[0] - g.FoundationY[0]);
}

TEST(WholeTableLayoutMends, StaircaseOfEightRows) {
    auto fx = layoutOf(54, 2, 0, 8, 0, 0, areaOf(1200, 900));
    const auto& g = fx.st.geometry;
    EXPECT_EQ(g.spilledPiles, 0);
    EXPECT_EQ(g.TableauX[6] - g.TableauX[7], g.TableauX[5] - g.TableauX[6]);
}

} // namespace
} // namespace kst::test
