// Every layout code at every screen size and card size: the piles in use are placed, inside the
// table, and apart from each other unless the layout stacks them by design.
// With KESTROVA_LAYOUT_DUMP set to a folder, an SVG picture of every layout is written there.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/game_def_words.h"
#include "layout/geometry_dump.h"
#include "support/layout_check.h"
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

void checkShape(const LayoutShape& s) {
    for (const Screen& sc : kScreens)
        for (const char* size : kSizes) {
            TableFixture fx;
            fx.cardSize(size);
            setUp(fx, s);
            TableArea area = maximisedArea(sc.w, sc.h);
            fx.layOut(area);
            char stem[256];
            std::snprintf(stem, sizeof stem, "%03d-%s-%d-%s", s.tableauCode, s.name, sc.w, size);
            fnDumpLayoutPicture(fx.st, stem);
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(sc.w) + "x" +
                         std::to_string(sc.h) + " " + size + "\n" + fnDescribePileGeometry(fx.st));

            int fitsFrom = size[0] == 'B' ? s.fitsFromB : size[0] == 'M' ? s.fitsFromM : 640;
            LayoutProblems problems = fnCheckLayout(fx.st);
            EXPECT_EQ(problems.placement, std::vector<std::string>{});
            if (sc.w < fitsFrom) continue;
            EXPECT_EQ(problems.fit, std::vector<std::string>{});
            EXPECT_EQ(problems.overlap, std::vector<std::string>{});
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
