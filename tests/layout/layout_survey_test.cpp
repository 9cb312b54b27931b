// Every layout code at every screen size and card size: the piles in use are placed, inside the
// table, and apart from each other unless the layout stacks them by design.
// With KESTROVA_LAYOUT_DUMP set to a folder, an SVG picture of every layout is written there.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game_def_words.h"
#include "layout/geometry_dump.h"
#include "support/layout_shapes.h"
#include "support/table_fixture.h"

namespace kst::test {
namespace {

struct Screen {
    int w, h;
};
constexpr Screen kScreens[] = {{640, 480}, {800, 600}, {1024, 768}, {1920, 1080}};
constexpr const char* kSizes[] = {"B", "M", "L"};

void setUp(TableFixture& fx, const LayoutShape& s) {
    fx.counts(s.stock, s.foundations, s.tableau, s.reserves, s.secondWaste)
        .tableauAt(s.tableauCode, s.tableauRow)
        .stockAt(s.stockCode, s.stockRow)
        .foundationsAt(s.foundationCode, s.foundationRow)
        .reservesAt(s.reserveCode, s.reserveRow)
        .secondWasteAt(s.secondWasteCode, s.secondWasteRow)
        .words({{gd::TableauSpread, s.tableauSpread},
                {gd::StockOnTable, s.stockShown},
                {gd::WasteOnTable, s.wasteShown},
                {gd::TableauGridRows, s.gridRows}});
}

// Overlap of drawn pixels: a card covers left .. left + width - 1.
bool overlap(const PileRect& a, const PileRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Piles a layout draws over each other on purpose: the rows of a pyramid, the inner cross of the
// diamond, the stacked foundation rows of the square frame.
bool stackedByDesign(int code, PileKind a, PileKind b) {
    if (a != b) return false;
    return (code == 54 && a == PileKind::Tableau) ||
           ((code == 62 || code == 116) && a == PileKind::Foundation);
}

bool inUse(const LayoutShape& s, PileId p) {
    switch (p.kind) {
    case PileKind::Stock:
        if (p.index == kSecondWasteSlot) return s.secondWaste > 0;
        if (s.stock >= 2) return true;
        if (s.stock == 1) return p.index == (s.stockShown == 0 ? kWasteSlot : kStockSlot);
        return false;
    case PileKind::Foundation:
        return p.index < s.foundations;
    case PileKind::Tableau:
        return p.index < s.tableau;
    case PileKind::Reserve:
        return p.index < s.reserves;
    case PileKind::None:
        break;
    }
    return false;
}

void dumpPicture(const SharedState& st, const LayoutShape& s, const Screen& sc, const char* size) {
    const char* dir = std::getenv("KESTROVA_LAYOUT_DUMP");
    if (!dir) return;
    std::string name = s.name;
    for (char& c : name)
        if (c == ' ' || c == '\'') c = '_';
    char file[512];
    std::snprintf(file, sizeof file, "%s/%03d-%s-%d-%s.svg", dir, s.tableauCode, name.c_str(), sc.w,
                  size);
    if (FILE* f = std::fopen(file, "w")) {
        std::fputs(fnPileGeometrySvg(st).c_str(), f);
        std::fclose(f);
    }
}

void checkShape(const LayoutShape& s) {
    for (const Screen& sc : kScreens)
        for (const char* size : kSizes) {
            TableFixture fx;
            fx.cardSize(size);
            setUp(fx, s);
            TableArea area = maximisedArea(sc.w, sc.h);
            fx.layOut(area);
            dumpPicture(fx.st, s, sc, size);
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(sc.w) + "x" +
                         std::to_string(sc.h) + " " + size + "\n" + fnDescribePileGeometry(fx.st));

            EXPECT_EQ(fx.st.geometry.spilledPiles, 0);
            auto placed = fnPlacedPiles(fx.st);
            int expected = 0;
            for (int k = 0; k < kStockSlots; ++k)
                expected += inUse(s, {PileKind::Stock, k});
            expected += s.foundations + s.tableau + s.reserves;
            EXPECT_EQ(int(placed.size()), expected) << "piles in use and placed piles differ";
            for (const PlacedPile& p : placed)
                EXPECT_TRUE(inUse(s, p.pile)) << fnPileIdName(p.pile) << " is not in use";

            int fitsFrom = size[0] == 'B' ? s.fitsFromB : size[0] == 'M' ? s.fitsFromM : 640;
            if (sc.w < fitsFrom) continue;
            for (const PlacedPile& p : placed) {
                EXPECT_GE(p.base.left, 0) << fnPileIdName(p.pile);
                EXPECT_LE(p.base.right, area.width) << fnPileIdName(p.pile);
                EXPECT_GE(p.base.top, area.top) << fnPileIdName(p.pile);
            }
            for (size_t i = 0; i < placed.size(); ++i)
                for (size_t j = i + 1; j < placed.size(); ++j) {
                    const PlacedPile &a = placed[i], &b = placed[j];
                    if (stackedByDesign(s.tableauCode, a.pile.kind, b.pile.kind)) continue;
                    EXPECT_FALSE(overlap(a.base, b.base))
                        << fnPileIdName(a.pile) << " overlaps " << fnPileIdName(b.pile);
                }
        }
}

TEST(LayoutSurvey, EveryWholeTableLayout) {
    for (const LayoutShape& s : wholeTableShapes())
        checkShape(s);
}

TEST(LayoutSurvey, GenericPlacementCodes) {
    for (const LayoutShape& s : genericShapes())
        checkShape(s);
}

} // namespace
} // namespace kst::test
