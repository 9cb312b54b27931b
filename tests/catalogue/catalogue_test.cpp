// The shipped catalogue as a whole: enough real games in every folder, each with its rules page,
// and every game dealt from several deal numbers with every card placed exactly once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "engine/cards.h"
#include "engine/deal_layout.h"
#include "engine/deal_number.h"
#include "engine/piles.h"
#include "support/games_program.h"
#include "support/test_games.h"

using namespace kst;

namespace {

struct Catalogue : ::testing::Test {
    test::GamesProgram program{fnReadWholeFile(KESTROVA_PROGRAM_DIR "/GAMES.DAT").value_or("")};
    SharedState& st = program.st;
    NullTableView view;

    void SetUp() override {
        st.view = &view;
        ASSERT_EQ(fnLoadGameCatalogue(st), "");
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const auto& line : st.GameCatalogue)
            out.push_back(fnCatalogueLineId(line));
        return out;
    }
    bool load(int id) {
        st.GameDef.fill(0);
        program.selectGame(id);
        return fnLoadGameDef(st);
    }
    int word(int n) const { return st.GameDef[size_t(n)]; }
};

} // namespace

TEST_F(Catalogue, HundredGamesInEveryFolderWithFreeCellFirstAndARulesPageEach) {
    const auto all = ids();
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
        ASSERT_TRUE(load(id)) << id;
        const std::string name = fnGameNameFromNumber(st, id);
        const int cards = word(gd::CardCount);
        for (const char* digits : {"0000000000001", "0000000000002", "0000000012345",
                                   "9999999999999", "0000000424242", "3141592653589"}) {
            fnBuildCardTable(st.CardTable);
            for (auto* list :
                 {&st.StockPiles, &st.FoundationPiles, &st.TableauPiles, &st.ReservePiles})
                list->clear();
            fnAddEmptyPiles(st);
            std::vector<int> deck;
            ASSERT_TRUE(fnDealCardOrder(digits, cards, deck));
            fnDealLayout(st, deck);
            std::vector<int> want(static_cast<size_t>(cards));
            for (int c = 1; c <= cards; ++c)
                want[size_t(c - 1)] = c;
            EXPECT_EQ(test::cardsOnTable(st), want) << name << " deal " << digits;
            // Nothing lands on piles the game does not use.
            for (size_t i = size_t(word(gd::TableauCount)); i < st.TableauPiles.size(); ++i)
                EXPECT_EQ(st.TableauPiles[i], "") << name << " tableau pile " << i + 1;
            for (size_t i = size_t(word(gd::ReserveCount)); i < st.ReservePiles.size(); ++i)
                EXPECT_EQ(st.ReservePiles[i], "") << name << " reserve " << i + 1;
        }
    }
    EXPECT_TRUE(program.ui.infos.empty()) << program.ui.infos.front();
}
