/*
 * Drives the choice of a game and a player through fnSelectGame and checks what changes with it:
 * the preference fields in memory, the settings file, the deal, the recorded results and the calls
 * made to the view. A test usually puts a game in play, makes the choice and then reads what the
 * test program logged. A choice that is refused or cannot be loaded must leave those places equal
 * to copies taken before it. The last tests cover the sorted pick lists and the pages that explain
 * a game's rules.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/game_def_words.h"
#include "app/game_option_flags.h"
#include "app/game_selection.h"
#include "app/settings_file.h"
#include "app/text_lines.h"
#include "app/text_utils.h"
#include "engine/deal_number.h"
#include "engine/game_choice.h"
#include "engine/game_life.h"
#include "engine/saved_games.h"
#include "support/file_size_limit.h"
#include "support/play_program.h"

using namespace kst;

namespace {

// Ids of the two games that the fixture's catalogue offers; the customised games in these tests
// start at 8000.
constexpr int kFreeCell = 1, kStockGame = 2;

// GoogleTest builds a new object for each TEST_F, so logged events, questions and records never
// carry over from one test to the next.
struct Selection : ::testing::Test {
    test::PlayProgram p;
    std::string field(int position, int width) { return p.field(position, width); }
    std::string player() { return field(pref::UserDefault, pref::UserDefaultW); }
    std::string deal() { return field(pref::DealNumber, pref::DealNumberW); }
    // Plays game `id` for the current player, as the chooser would.
    void playing(int id) {
        ASSERT_TRUE(fnSelectGame(p.st, id, fnGameNameFromNumber(p.st, id), player(), false));
        // The selection above logs events of its own. Clearing them lets a later count cover just
        // the action under test.
        p.view.events.clear();
        p.ui.questions.clear();
    }
    void setCounters() {
        // Values other than zero, so that "0000" afterwards can only come from a reset.
        fnSetPrefField(p.st.prefs, pref::GamesWon, pref::GamesWonW, "0003");
        fnSetPrefField(p.st.prefs, pref::GamesLost, pref::GamesLostW, "0004");
    }
    bool countersCleared() {
        return field(pref::GamesWon, pref::GamesWonW) == "0000" &&
               field(pref::GamesLost, pref::GamesLostW) == "0000";
    }
    // Matches the start of an event's text, so events that carry further details after their name
    // are counted too.
    size_t count(const std::string& event) { return p.view.starting(event).size(); }
};

} // namespace

TEST_F(Selection, TheCurrentGameWhileItRunsChangesNothing) {
    playing(kFreeCell);
    const std::string before = deal();
    // False means here that no new deal was made, not that something failed: the same game already
    // runs for the same player.
    EXPECT_FALSE(fnSelectGame(p.st, kFreeCell, "FreeCell", player(), true));
    EXPECT_TRUE(p.ui.questions.empty());
    EXPECT_TRUE(p.records.games.empty());
    EXPECT_EQ(deal(), before);
    EXPECT_EQ(p.settings("Preference", "Game_TreeNum"), "<none>");
}

TEST_F(Selection, TheCurrentGameWhileNoneRunsDealsAgain) {
    playing(kFreeCell);
    // The id and the player stay the same; only the running state differs from the test before.
    // The records are emptied next, so that anything recorded for this ending is not taken for the
    // work of the selection.
    fnGameOver(p.st);
    p.records.games.clear();
    EXPECT_TRUE(fnSelectGame(p.st, kFreeCell, "FreeCell", player(), false));
    EXPECT_TRUE(p.st.GameRunning);
    EXPECT_TRUE(p.records.games.empty()); // nothing was running to record
    // The table is already laid out for FreeCell, so dealing it again needs no new preparation.
    EXPECT_EQ(count("prepareTable"), 0u);
}

TEST_F(Selection, AnotherPlayerEndsTheGameAndDealsWithoutReloading) {
    playing(kFreeCell);
    setCounters();
    // The running game has to be given up for the new player, and this is the answer to that
    // question. With Cancel the call returns false and keeps everything.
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
    // Starts at 1 so that the 0 expected below shows the selection reset it.
    p.st.PlayState[ps::SmallScreenState] = 1;
    p.ui.answer = Answer::Ok;
    EXPECT_TRUE(fnSelectGame(p.st, kStockGame, "Stock Game", player(), true));
    EXPECT_EQ(field(pref::Game, pref::GameW), "2");
    EXPECT_EQ(field(pref::GameName, pref::GameNameW), "Stock Game");
    // Comes from the definition of game 2, so it shows that the rules were loaded and not just the
    // id and name replaced.
    EXPECT_EQ(p.st.GameDef[gd::TableauCount], 7);
    EXPECT_EQ(p.st.PlayState[ps::SmallScreenState], 0);
    EXPECT_TRUE(countersCleared());
    EXPECT_EQ(count("prepareTable"), 1u);
    EXPECT_EQ(p.settings("Preference", "Game"), "2");
    EXPECT_EQ(p.settings("Preference", "Game_Name"), "Stock Game");
    EXPECT_EQ(p.settings("Preference", "Game_TreeNum"), "-30");
    // The number is drawn during the selection, so it is compared with the state afterwards rather
    // than with a fixed value.
    EXPECT_EQ(p.settings("Game_Numbers", "Game001"), fnDealDigits(p.st));
}

TEST_F(Selection, ThePreferredGameIsWrittenWholeOrNotAtAll) {
    IniFile ini = fnSettingsFile(p.st);
    fnWritePreferredGame(ini, kFreeCell, "FreeCell", -30);
    const std::string before = p.dir.read("DATA\\CFG.DAT");
    {
        // Room for a longer id, not for the longer name with it.
        const test::FileSizeLimit disk(before.size() + 4);
        // From "1" to "8000" the id grows by 3 bytes and fits in the 4 spare ones; the name grows
        // from 8 to 26 characters and does not. Writing key by key could therefore leave id 8000
        // beside the name FreeCell, which the comparison after the block would catch.
        ASSERT_TRUE(disk.ok());
        fnWritePreferredGame(ini, 8000, "My Stock Game Number Three", -2070);
    }
    EXPECT_EQ(p.dir.read("DATA\\CFG.DAT"), before);
    // The size limit ended with the block, so the same call now goes through.
    fnWritePreferredGame(ini, 8000, "My Stock Game Number Three", -2070);
    EXPECT_EQ(p.settings("Preference", "Game"), "8000");
    EXPECT_EQ(p.settings("Preference", "Game_Name"), "My Stock Game Number Three");
    EXPECT_EQ(p.settings("Preference", "Game_TreeNum"), "-2070");
}

TEST_F(Selection, ARefusedQuestionLeavesEverythingAsItWas) {
    playing(kFreeCell);
    const std::string before = deal();
    // A copy of the piles, not a reference, so it still holds the old deal if the selection
    // changes them.
    auto piles = p.st.TableauPiles;
    p.ui.answer = Answer::Cancel;
    // Both the game and the player differ here, yet a single question covers the two, and Cancel
    // keeps the two.
    EXPECT_FALSE(fnSelectGame(p.st, kStockGame, "Stock Game", "Player 2", true));
    EXPECT_EQ(p.ui.questions, std::vector<std::string>{"Quit this game?"});
    EXPECT_TRUE(p.st.GameRunning);
    EXPECT_TRUE(p.records.games.empty());
    EXPECT_EQ(deal(), before);
    EXPECT_EQ(p.st.TableauPiles, piles);
    EXPECT_EQ(player(), "Player 1");
    EXPECT_EQ(field(pref::Game, pref::GameW), "1");
}

namespace {

// Every file of the data folder with its bytes.
std::map<std::string, std::string> dataFiles(const test::PlayProgram& p) {
    // The map sorts by name, so two snapshots are equal whatever order the folder is listed in,
    // and differ if a file is added, removed or altered by one byte.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(p.dir.file("DATA")))
        files[entry.path().filename().string()] =
            p.dir.read("DATA/" + entry.path().filename().string());
    return files;
}

// Customised games whose base is no game of the catalogue, after one that is sound (8000).
std::string customisedGames() {
    // Ids follow the order of this list, so the second to fourth entries become 8001, 8002 and
    // 8003.
    const std::pair<int, const char*> bases[] = {
        {2, "Sound Copy"}, {8000, "Copy of a Copy"}, {3, "Free Column"}, {4, "Hidden Base"}};
    std::vector<std::string> lines{"[R-0301]"};
    int id = 8000;
    for (const auto& [base, name] : bases) {
        std::vector<std::string> record(30);
        // Four digits of id, 50 columns of name and four digits of base make 58 characters; 8001
        // ends in "8000", a customised game as its base.
        record[0] = fnIntToZeroPadStr(id++, 4) + fnPadRight(name, 50) + fnIntToZeroPadStr(base, 4);
        record[1] = "0030011";
        lines.insert(lines.end(), record.begin(), record.end());
    }
    return fnJoinLines(lines);
}

} // namespace

// A game that cannot be loaded gives nothing up for it. Whether a game runs or not, choosing it
// leaves the running game, the records and the settings as they were, and one message names the
// file and the record or line at fault; as the current game, a new deal or a restart of it says
// so too, and changes nothing either.
TEST(UnloadableGame, LeavesTheRunningGameAndEveryRecordAsTheyWere) {
    struct Case {
        const char* what;
        int id;
        const char* file;  // the file at fault
        const char* fault; // where in it
        const char* other; // the file the message must not blame
    };
    const Case cases[] = {
        {"based on a customised game", 8001, "DATA/GAM_CUST.DAT", "line 32", "GAMES.DAT"},
        {"based on a column no game owns", 8002, "DATA/GAM_CUST.DAT", "line 62", "GAMES.DAT"},
        {"based on a game not offered", 8003, "DATA/GAM_CUST.DAT", "line 92", "GAMES.DAT"},
        {"its column damaged while the program runs", 2, "GAMES.DAT",
         "the value of game 2 is not a number", "GAM_CUST.DAT"},
    };
    for (const Case& c : cases) {
        for (const bool running : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (running ? ", a game running" : ", no game"));
            test::PlayProgram p;
            p.st.records = nullptr; // the statistics files themselves
            p.dir.write("DATA/GAM_CUST.DAT", customisedGames());
            const std::string player = p.field(pref::UserDefault, pref::UserDefaultW);
            if (running) {
                // Dealt while the catalogue is still intact; the damaged copy is written
                // afterwards, as if the file changed under a running program.
                ASSERT_TRUE(fnSelectGame(p.st, kFreeCell, "FreeCell", player, false));
            }
            auto lines = fnSplitLines(test::fixtureGamesFile());
            if (c.id == 2) test::setCell(lines, gd::CardsPerClick, 2, "x3");
            p.dir.write("GAMES.DAT", fnJoinLines(lines));
            p.view.events.clear();
            // Taken after the FreeCell deal and the test's own writes, so a difference can only
            // come from the refused selection.
            const auto files = dataFiles(p);
            const auto piles = p.st.TableauPiles;
            const std::string game = p.field(pref::Game, pref::GameW),
                              deal = p.field(pref::DealNumber, pref::DealNumberW);

            EXPECT_FALSE(fnSelectGame(p.st, c.id, "Chosen", player, true));
            ASSERT_EQ(p.ui.infos.size(), 1u);
            const std::string message = p.ui.infos[0];
            EXPECT_NE(message.find(p.dir.path() + c.file), std::string::npos) << message;
            EXPECT_NE(message.find(c.fault), std::string::npos) << message;
            EXPECT_EQ(message.find(c.other), std::string::npos) << message;
            EXPECT_TRUE(p.ui.questions.empty());
            EXPECT_EQ(p.st.GameRunning, running);
            EXPECT_EQ(p.st.TableauPiles, piles);
            EXPECT_EQ(p.field(pref::Game, pref::GameW), game);
            EXPECT_EQ(p.field(pref::DealNumber, pref::DealNumberW), deal);
            EXPECT_TRUE(p.view.starting("prepareTable").empty());
            EXPECT_EQ(dataFiles(p), files);
            // What follows puts the id straight into the preferences, which stands for a start and
            // so needs a program with no game running.
            if (running) continue;

            // The settings named it as the current game, as at a start: nothing is dealt.
            fnSetPrefField(p.st.prefs, pref::Game, pref::GameW, std::to_string(c.id));
            EXPECT_FALSE(fnCanDealCurrentGame(p.st));
            fnLoadOrRestartGame(p.st, false, false);
            // One message each from the selection, fnCanDealCurrentGame and fnLoadOrRestartGame,
            // word for word the same.
            EXPECT_EQ(p.ui.infos, std::vector<std::string>(3, message));
            EXPECT_FALSE(p.st.GameRunning);
            EXPECT_EQ(dataFiles(p), files);
        }
    }
}

TEST_F(Selection, NoGameLeavesTheTableEmptyAndTheControlsOff) {
    playing(kFreeCell);
    fnSelectNoGame(p.st);
    // An id of -1 stands for no game, and the name is emptied with it.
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
    // Keys are read up to User020. The gaps before it, such as User002 and User003, do not end the
    // reading.
    ini.writeString("Users", "User021", "ignored");
    EXPECT_EQ(fnReadPlayers(p.st), (std::vector<std::string>{"Alice", "bob", "carl"}));

    // Two records of 30 lines, the second starting at index 30. The header is inserted only after
    // both are filled, since it moves every index up by one.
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
    // By character code "F" would come before "a"; ignoring case puts "a customised game" ahead of
    // "FreeCell".
    EXPECT_EQ(names[0], "a customised game");
    EXPECT_EQ(names[1], fnPadRight("FreeCell", 50)); // as the catalogue holds it
    EXPECT_EQ(fnGameNameIndex(p.st, names, kStockGame), 2);
    EXPECT_EQ(fnGameNameIndex(p.st, names, 8000), 0);
    EXPECT_EQ(fnGameNameIndex(p.st, names, -1), -1);
    EXPECT_EQ(fnIndexOfTrimmed(names, "freecell"), -1); // case counts
    // Trailing blanks are ignored on both sides: the list's name is padded to 50 columns and the
    // text sought ends in two blanks.
    EXPECT_EQ(fnIndexOfTrimmed(names, "FreeCell  "), 1);
}

TEST_F(Selection, RulesOfABuiltInGameOpenItsHelpTopic) {
    // The topic is 3000 plus the id, so 12 opens 3012. An id of -1 means the current game, which
    // after playing(kStockGame) gives 3002.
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
    // Index 0 holds the customised game's value and index 1 that of its base, so the page can set
    // the two side by side.
    EXPECT_EQ(page.cardsDealt[0], "1");
    EXPECT_EQ(page.cardsDealt[1], "2");
    EXPECT_EQ(page.redeals[0], "Unlimited");
    EXPECT_EQ(page.redeals[1], "2"); // three passes are two redeals
    EXPECT_EQ(page.tableauSpaces[0], "King only");
    EXPECT_EQ(page.tableauSpaces[1], "King only");
    EXPECT_TRUE(p.ui.helpTopics.empty());
}
