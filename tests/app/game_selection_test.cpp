#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "app/game_option_flags.h"
#include "app/game_selection.h"
#include "app/settings_file.h"
#include "app/text_lines.h"
#include "app/text_utils.h"
#include "engine/deal_number.h"
#include "engine/game_life.h"
#include "support/file_size_limit.h"
#include "support/play_program.h"

using namespace kst;

namespace {

constexpr int kFreeCell = 1, kStockGame = 2;

struct Selection : ::testing::Test {
    test::PlayProgram p;
    std::string field(int position, int width) { return p.field(position, width); }
    std::string player() { return field(pref::UserDefault, pref::UserDefaultW); }
    std::string deal() { return field(pref::DealNumber, pref::DealNumberW); }
    // Plays game `id` for the current player, as the chooser would.
    void playing(int id) {
        ASSERT_TRUE(fnSelectGame(p.st, id, fnGameNameFromNumber(p.st, id), player(), false));
        p.view.events.clear();
        p.ui.questions.clear();
    }
    void setCounters() {
        fnSetPrefField(p.st.prefs, pref::GamesWon, pref::GamesWonW, "0003");
        fnSetPrefField(p.st.prefs, pref::GamesLost, pref::GamesLostW, "0004");
    }
    bool countersCleared() {
        return field(pref::GamesWon, pref::GamesWonW) == "0000" &&
               field(pref::GamesLost, pref::GamesLostW) == "0000";
    }
    size_t count(const std::string& event) { return p.view.starting(event).size(); }
};

} // namespace

TEST_F(Selection, TheCurrentGameWhileItRunsChangesNothing) {
    playing(kFreeCell);
    const std::string before = deal();
    EXPECT_FALSE(fnSelectGame(p.st, kFreeCell, "FreeCell", player(), true));
    EXPECT_TRUE(p.ui.questions.empty());
    EXPECT_TRUE(p.records.games.empty());
    EXPECT_EQ(deal(), before);
    EXPECT_EQ(p.settings("Preference", "Game_TreeNum"), "<none>");
}

TEST_F(Selection, TheCurrentGameWhileNoneRunsDealsAgain) {
    playing(kFreeCell);
    fnGameOver(p.st);
    p.records.games.clear();
    EXPECT_TRUE(fnSelectGame(p.st, kFreeCell, "FreeCell", player(), false));
    EXPECT_TRUE(p.st.GameRunning);
    EXPECT_TRUE(p.records.games.empty()); // nothing was running to record
    EXPECT_EQ(count("prepareTable"), 0u);
}

TEST_F(Selection, AnotherPlayerEndsTheGameAndDealsWithoutReloading) {
    playing(kFreeCell);
    setCounters();
    p.ui.answer = Answer::Ok;
    EXPECT_TRUE(fnSelectGame(p.st, kFreeCell, "FreeCell", "Player 2", false));
    ASSERT_EQ(p.records.games.size(), 1u);
    EXPECT_FALSE(p.records.games[0].won);        // a game in progress counts as lost
    EXPECT_EQ(p.records.players[0], "Player 1"); // recorded for the player who played it
    EXPECT_EQ(player(), "Player 2");
    EXPECT_EQ(p.settings("Preference", "UserDefault"), "Player 2");
    EXPECT_TRUE(countersCleared());
    EXPECT_EQ(count("prepareTable"), 0u);
    EXPECT_GE(count("refreshCaption"), 1u);
    EXPECT_TRUE(p.st.GameRunning);
}

TEST_F(Selection, AnotherGameIsPreparedAndDealtWithANewNumber) {
    playing(kFreeCell);
    setCounters();
    p.st.PlayState[ps::SmallScreenState] = 1;
    p.ui.answer = Answer::Ok;
    EXPECT_TRUE(fnSelectGame(p.st, kStockGame, "Stock Game", player(), true));
    EXPECT_EQ(field(pref::Game, pref::GameW), "2");
    EXPECT_EQ(field(pref::GameName, pref::GameNameW), "Stock Game");
    EXPECT_EQ(p.st.GameDef[gd::TableauCount], 7);
    EXPECT_EQ(p.st.PlayState[ps::SmallScreenState], 0);
    EXPECT_TRUE(countersCleared());
    EXPECT_EQ(count("prepareTable"), 1u);
    EXPECT_EQ(p.settings("Preference", "Game"), "2");
    EXPECT_EQ(p.settings("Preference", "Game_Name"), "Stock Game");
    EXPECT_EQ(p.settings("Preference", "Game_TreeNum"), "-30");
    EXPECT_EQ(p.settings("Game_Numbers", "Game001"), fnDealDigits(p.st));
}

TEST_F(Selection, ThePreferredGameIsWrittenWholeOrNotAtAll) {
    IniFile ini = fnSettingsFile(p.st);
    fnWritePreferredGame(ini, kFreeCell, "FreeCell", -30);
    const std::string before = p.dir.read("DATA\\CFG.DAT");
    {
        // Room for a longer id, not for the longer name with it.
        const test::FileSizeLimit disk(before.size() + 4);
        ASSERT_TRUE(disk.ok());
        fnWritePreferredGame(ini, 8000, "My Stock Game Number Three", -2070);
    }
    EXPECT_EQ(p.dir.read("DATA\\CFG.DAT"), before);
    fnWritePreferredGame(ini, 8000, "My Stock Game Number Three", -2070);
    EXPECT_EQ(p.settings("Preference", "Game"), "8000");
    EXPECT_EQ(p.settings("Preference", "Game_Name"), "My Stock Game Number Three");
    EXPECT_EQ(p.settings("Preference", "Game_TreeNum"), "-2070");
}

TEST_F(Selection, ARefusedQuestionLeavesEverythingAsItWas) {
    playing(kFreeCell);
    const std::string before = deal();
    auto piles = p.st.TableauPiles;
    p.ui.answer = Answer::Cancel;
    EXPECT_FALSE(fnSelectGame(p.st, kStockGame, "Stock Game", "Player 2", true));
    EXPECT_EQ(p.ui.questions, std::vector<std::string>{"Quit this game?"});
    EXPECT_TRUE(p.st.GameRunning);
    EXPECT_TRUE(p.records.games.empty());
    EXPECT_EQ(deal(), before);
    EXPECT_EQ(p.st.TableauPiles, piles);
    EXPECT_EQ(player(), "Player 1");
    EXPECT_EQ(field(pref::Game, pref::GameW), "1");
}

TEST_F(Selection, NoGameLeavesTheTableEmptyAndTheControlsOff) {
    playing(kFreeCell);
    fnSelectNoGame(p.st);
    EXPECT_EQ(field(pref::Game, pref::GameW), "-1");
    EXPECT_EQ(field(pref::GameName, pref::GameNameW), "");
    EXPECT_EQ(p.records.games.size(), 1u);
    EXPECT_EQ(p.view.starting("controls"), std::vector<std::string>{"controls off"});
    EXPECT_EQ(count("paintEmptyTable"), 1u);
    EXPECT_FALSE(p.st.GameRunning);
}

TEST_F(Selection, PickListsAreSortedWithoutRegardToCase) {
    fnSettingsFile(p.st).eraseSection("Users");
    IniFile ini = fnSettingsFile(p.st);
    ini.writeString("Users", "User001", "bob");
    ini.writeString("Users", "User004", "Alice");
    ini.writeString("Users", "User020", "carl");
    ini.writeString("Users", "User021", "ignored");
    EXPECT_EQ(fnReadPlayers(p.st), (std::vector<std::string>{"Alice", "bob", "carl"}));

    std::vector<std::string> record(60);
    record[0] = "8000" + fnPadRight("a customised game", 50) + "0002";
    record[1] = "001-010";
    // An id that is not a number names no game: the lists leave it out.
    record[30] = "x800" + fnPadRight("B no game", 50) + "0002";
    record[31] = "001-010";
    record.insert(record.begin(), "[R-0301]");
    p.dir.write("DATA/GAM_CUST.DAT", fnJoinLines(record));
    auto names = fnReadGameNames(p.st);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "a customised game");
    EXPECT_EQ(names[1], fnPadRight("FreeCell", 50)); // as the catalogue holds it
    EXPECT_EQ(fnGameNameIndex(p.st, names, kStockGame), 2);
    EXPECT_EQ(fnGameNameIndex(p.st, names, 8000), 0);
    EXPECT_EQ(fnGameNameIndex(p.st, names, -1), -1);
    EXPECT_EQ(fnIndexOfTrimmed(names, "freecell"), -1); // case counts
    EXPECT_EQ(fnIndexOfTrimmed(names, "FreeCell  "), 1);
}

TEST_F(Selection, RulesOfABuiltInGameOpenItsHelpTopic) {
    fnShowRules(p.st, 12, "");
    playing(kStockGame);
    fnShowRules(p.st, -1, "");
    EXPECT_EQ(p.ui.helpTopics, (std::vector<int>{3012, 3002}));
}

TEST_F(Selection, RulesOfACustomisedGameShowWhatItChanged) {
    std::vector<std::string> record(30);
    record[0] = "8000" + fnPadRight("Endless", 50) + "0002";
    record[1] = "001-011"; // one card a click, unlimited passes, kings only
    record.insert(record.begin(), "[R-0301]");
    p.dir.write("DATA/GAM_CUST.DAT", fnJoinLines(record));
    const GameOptionFlags flags = fnGameOptionFlags(p.st, 8000);
    ASSERT_TRUE(flags.stockClick && flags.deals && flags.tableauFill);

    fnShowRules(p.st, 8000, "");
    ASSERT_EQ(p.ui.customRules.size(), 1u);
    const CustomRulesPage& page = p.ui.customRules[0];
    EXPECT_EQ(page.baseId, kStockGame);
    EXPECT_EQ(page.baseName, "Stock Game");
    EXPECT_EQ(page.cardsDealt[0], "1");
    EXPECT_EQ(page.cardsDealt[1], "2");
    EXPECT_EQ(page.redeals[0], "Unlimited");
    EXPECT_EQ(page.redeals[1], "2"); // three passes are two redeals
    EXPECT_EQ(page.tableauSpaces[0], "King only");
    EXPECT_EQ(page.tableauSpaces[1], "King only");
    EXPECT_TRUE(p.ui.helpTopics.empty());
}
