// The shipped catalogue as a whole: enough real games in every folder, each with its rules page,
// and every game dealt from several deal numbers with every card placed exactly once.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "support/shipped_games.h"
#include "support/test_games.h"

using namespace kst;

namespace {

struct Catalogue : ::testing::Test, test::ShippedGames {};

} // namespace

TEST_F(Catalogue, HundredGamesInEveryFolderWithFreeCellFirstAndARulesPageEach) {
    const auto all = ids();
    ASSERT_FALSE(all.empty());
    EXPECT_GE(all.size(), 100u);
    std::map<int, int> perCategory;
    for (int id : all) {
        ++perCategory[fnGameCategoryFromNumber(st, id)];
        const auto page = std::filesystem::path(KESTROVA_SOURCE_DIR) / "data" / "help" /
                          (std::to_string(3000 + id) + ".md");
        EXPECT_TRUE(std::filesystem::is_regular_file(page))
            << fnGameNameFromNumber(st, id) << " has no " << page;
    }
    for (int category = 2; category <= 13; ++category)
        EXPECT_GE(perCategory[category], 4) << "category " << category;
    EXPECT_EQ(fnGameNameFromNumber(st, 1), "FreeCell");
    const auto selected = fnReadSelectedGames(st);
    EXPECT_GE(selected.size(), 10u);
    for (int id : selected)
        EXPECT_NE(fnGameNameFromNumber(st, id), "") << id;
}

TEST_F(Catalogue, EveryGameDealsEveryCardExactlyOnce) {
    for (int id : ids()) {
        const std::string gameName = name(id);
        for (const char* digits : {"0000000000001", "0000000000002", "0000000012345",
                                   "9999999999999", "0000000424242", "3141592653589"}) {
            ASSERT_TRUE(deal(id, digits)) << id;
            const int cards = word(gd::CardCount);
            std::vector<int> want(static_cast<size_t>(cards));
            for (int c = 1; c <= cards; ++c)
                want[size_t(c - 1)] = c;
            EXPECT_EQ(test::cardsOnTable(st), want) << gameName << " deal " << digits;
            // Nothing lands on piles the game does not use.
            for (size_t i = size_t(word(gd::TableauCount)); i < st.TableauPiles.size(); ++i)
                EXPECT_EQ(st.TableauPiles[i], "") << gameName << " tableau pile " << i + 1;
            for (size_t i = size_t(word(gd::ReserveCount)); i < st.ReservePiles.size(); ++i)
                EXPECT_EQ(st.ReservePiles[i], "") << gameName << " reserve " << i + 1;
        }
    }
    EXPECT_TRUE(program.ui.infos.empty()) << program.ui.infos.front();
}
