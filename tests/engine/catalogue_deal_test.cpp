// Every game of the shipped catalogue, dealt from several numbers, places every card exactly
// once and only on piles the game uses.
#include <gtest/gtest.h>

#include <numeric>

#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/text_utils.h"
#include "engine/cards.h"
#include "engine/deal_layout.h"
#include "engine/piles.h"
#include "support/test_games.h"

using namespace kst;

TEST(ShippedCatalogue, EveryGameDealsEveryCardOnceOnItsOwnPiles) {
    test::Table t;
    SharedState& st = t.st;
    ASSERT_TRUE(fnGlobalsCreate(st, std::string(KESTROVA_PROGRAM_DIR) + "/"));
    fnBuildCardTable(st.CardTable);
    fnAddEmptyPiles(st);
    ASSERT_EQ(fnLoadGameCatalogue(st), "");
    ASSERT_FALSE(st.GameCatalogue.empty());
    for (const std::string& line : std::vector<std::string>(st.GameCatalogue)) {
        int id = fnCatalogueLineId(line);
        std::string name = fnCatalogueLineName(line);
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, fnIntToZeroPadStr(id, 4));
        ASSERT_TRUE(fnLoadGameDef(st)) << name;
        int cards = st.GameDef[gd::CardCount];
        std::vector<int> all(static_cast<size_t>(cards));
        std::iota(all.begin(), all.end(), 1);
        for (const char* number : {"0000000000000", "0000000000001", "0000000000002",
                                   "1234567890123", "0031415926535", "9999999999999"}) {
            fnSaveRestorePileRules(st, true);
            fnClearTable(st, false, true);
            fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, number);
            fnDealNewGame(st);
            EXPECT_EQ(test::cardsOnTable(st), all) << name << " deal " << number;
            auto unusedEmpty = [&](const std::vector<std::string>& list, int inUse) {
                for (size_t i = size_t(inUse); i < list.size(); ++i)
                    if (!list[i].empty()) return false;
                return true;
            };
            EXPECT_TRUE(unusedEmpty(st.TableauPiles, fnTableausInUse(st))) << name;
            EXPECT_TRUE(unusedEmpty(st.FoundationPiles, fnFoundationsInUse(st))) << name;
            EXPECT_TRUE(unusedEmpty(st.ReservePiles, fnReservesInUse(st))) << name;
        }
    }
    EXPECT_TRUE(t.ui.infos.empty());
}
