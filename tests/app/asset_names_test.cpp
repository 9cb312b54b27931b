#include <gtest/gtest.h>

#include <set>

#include "app/asset_names.h"

using namespace kst;

TEST(AssetNames, CardSizesByLetter) {
    struct Case {
        char letter;
        int w, h;
    };
    for (auto c : {Case{'B', 71, 96}, Case{'M', 59, 80}, Case{'L', 25, 32}}) {
        auto size = fnCardSizeOfLetter(c.letter);
        ASSERT_TRUE(size) << c.letter;
        EXPECT_EQ(size->width, c.w);
        EXPECT_EQ(size->height, c.h);
    }
    EXPECT_FALSE(fnCardSizeOfLetter('X'));
    EXPECT_FALSE(fnCardSizeOfLetter('b'));
}

TEST(AssetNames, NamesAreBuiltFromTheirParts) {
    EXPECT_EQ(fnSuitSheetName('M', "003", 'S'), "CM003S");
    EXPECT_EQ(fnPileSignName('L', "_WASTE"), "WL_WASTE");
    EXPECT_EQ(fnShadowName('B', 2), "SHADOW_B2");
    EXPECT_EQ(fnStockEdgeName('M', 1), "3D_BORDER_M1");
    EXPECT_EQ(fnCounterCellName(13, false), "Card_13_Down");
    EXPECT_EQ(fnGamePreviewName(7), "GAME0007");
    EXPECT_EQ(fnDeckBackName('B', 27), "DB027");
    EXPECT_EQ(fnBackgroundName(257), "B257");
    EXPECT_EQ(fnRankSignCode(1), "010");
    EXPECT_EQ(fnRankSignCode(13), "011");
    EXPECT_EQ(fnRankSignCode(14), "");
}

TEST(AssetNames, EveryNameIsListedOnce) {
    auto bitmaps = fnCardLibraryBitmapNames();
    std::set<std::string> unique(bitmaps.begin(), bitmaps.end());
    EXPECT_EQ(unique.size(), bitmaps.size());
    // 60 suit sheets, 22 signs and 4 strips per size.
    EXPECT_EQ(std::count_if(bitmaps.begin(), bitmaps.end(),
                            [](const std::string& n) { return n.rfind("CB", 0) == 0; }),
              20);
    auto images = fnImageFileNames();
    EXPECT_EQ(std::set<std::string>(images.begin(), images.end()).size(), images.size());
}
