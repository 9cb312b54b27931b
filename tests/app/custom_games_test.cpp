#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "app/custom_games.h"
#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "app/game_selection.h"
#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/text_lines.h"
#include "app/text_utils.h"
#include "platform/file_system.h"
#include "support/games_program.h"

using namespace kst;

namespace {

struct Record {
    int id;
    std::string name;
    int base;
    std::string rules;
};

std::vector<std::string> recordLines(const Record& r) {
    std::vector<std::string> lines(kCustomRecordLines);
    lines[0] = fnIntToZeroPadStr(r.id, 4) + fnPadRight(r.name, 50) + fnIntToZeroPadStr(r.base, 4);
    lines[1] = r.rules;
    return lines;
}

std::string customFile(const std::vector<Record>& records) {
    std::vector<std::string> lines{"[R-0301]"};
    for (const auto& r : records) {
        auto more = recordLines(r);
        lines.insert(lines.end(), more.begin(), more.end());
    }
    return fnJoinLines(lines);
}

// A program folder with its data folder, as start-up leaves it.
struct Program : kst::test::GamesProgram {
    Program() { fnCreateDirectory(dir.file("DATA")); }
    void customGames(const std::vector<Record>& records) {
        dir.write("DATA/GAM_CUST.DAT", customFile(records));
    }
    void customBytes(const std::string& bytes) { dir.write("DATA/GAM_CUST.DAT", bytes); }
};

} // namespace

TEST(CustomGames, NextIdIsTheFirstGapAndRefusesPast9999) {
    Program p;
    EXPECT_EQ(fnNextCustomGameId(p.st), 8000); // no file
    p.customGames({{8000, "A", 1, "0010010"}, {8002, "B", 1, "0010010"}});
    EXPECT_EQ(fnNextCustomGameId(p.st), 8001);

    std::vector<Record> all;
    for (int id = 8000; id <= 9999; ++id)
        all.push_back({id, std::to_string(id) + " game", 2, "0010010"});
    p.customGames(all);
    EXPECT_EQ(fnNextCustomGameId(p.st), kNoFreeCustomGameId);
}

TEST(CustomGames, ListedByNameWithoutRegardToCase) {
    Program p;
    std::vector<CustomGameEntry> games;
    EXPECT_FALSE(fnReadCustomGames(p.st, games));
    p.customGames(
        {{8000, "beta", 2, "0030011"}, {8001, "Alpha", 1, "001-010"}, {8002, "ALPHB", 2, "x"}});
    ASSERT_TRUE(fnReadCustomGames(p.st, games));
    ASSERT_EQ(games.size(), 3u);
    EXPECT_EQ(games[0].name, fnPadRight("Alpha", 50)); // trailing blanks kept
    EXPECT_EQ(games[0].id, 8001);
    EXPECT_EQ(games[0].baseId, 1);
    EXPECT_EQ(games[0].rules, "001-010");
    EXPECT_EQ(games[1].id, 8002);
    EXPECT_EQ(games[1].rules, "x");
    EXPECT_EQ(games[2].id, 8000);
}

TEST(CustomGames, TruncatedLastRecordReadsWithoutOverrun) {
    Program p;
    std::string bytes = customFile({{8000, "Whole", 2, "0030011"}});
    bytes += fnIntToZeroPadStr(8001, 4) + "Cut short\r\n"; // the file ends inside its first line
    p.customBytes(bytes);
    std::vector<CustomGameEntry> games;
    ASSERT_TRUE(fnReadCustomGames(p.st, games));
    ASSERT_EQ(games.size(), 2u);
    EXPECT_EQ(games[0].id, 8001);
    EXPECT_EQ(games[0].baseId, -1);
    EXPECT_EQ(games[0].rules, "");
    EXPECT_EQ(fnCustomGameName(p.st, 8001), "Cut short");
    int base = 0;
    std::string rules = "kept";
    fnReadCustomGame(p.st, 8001, base, rules);
    EXPECT_EQ(base, -1);
    EXPECT_EQ(rules, "");
    EXPECT_EQ(fnNextCustomGameId(p.st), 8002);
}

TEST(CustomGames, LookUpsByIdAndName) {
    Program p;
    p.customGames({{8000, "My Game", 2, "0030011"},
                   {8001, "MY GAME", 1, "0010010"},
                   {0, "Broken Id", 1, ""}});
    EXPECT_EQ(fnCustomGameIdByName(p.st, "my game  "), 8001); // the later of two
    EXPECT_EQ(fnCustomGameIdByName(p.st, "Other"), -1);
    EXPECT_EQ(fnCustomGameIdByName(p.st, "Broken Id"), -1); // its id names no game
    EXPECT_EQ(fnCustomGameName(p.st, 8000), "My Game");
    EXPECT_EQ(fnCustomGameName(p.st, 8009), "");

    int base = 0;
    std::string rules = "kept";
    EXPECT_TRUE(fnReadCustomGame(p.st, 8009, base, rules));
    EXPECT_EQ(base, -1);
    EXPECT_EQ(rules, "kept");
    EXPECT_TRUE(fnReadCustomGame(p.st, 8000, base, rules));
    EXPECT_EQ(base, 2);
    EXPECT_EQ(rules, "0030011");

    // The catalogue finds customised games by name and number too.
    ASSERT_EQ(fnLoadGameCatalogue(p.st), "");
    EXPECT_EQ(fnGameNumberFromName(p.st, "my game"), 8001);
    EXPECT_EQ(fnGameNameFromNumber(p.st, 8000), "My Game");
}

TEST(CustomGames, RulesLineOverridesTheBaseGame) {
    // Base game 2 of the fixture: 7 tableau piles with base 13, 2 cards a click, 3 passes.
    struct Case {
        const char* rules;
        int cards, passes, base;
    };
    for (auto c : {Case{"003-011", 3, -1, 91}, Case{"0050020", 5, 2, 13}, Case{"0010002", 1, 0, -1},
                   Case{"abc-013", 2, 3, 0}, Case{"004xyz1", 4, 3, 91}, Case{"00", 0, 3, 13},
                   Case{"0070059", 7, 5, 13}}) {
        SCOPED_TRACE(c.rules);
        Program p;
        p.customGames({{8000, "Custom", 2, c.rules}});
        p.selectGame(8000);
        ASSERT_TRUE(fnLoadGameDef(p.st));
        const auto& w = p.st.GameDef;
        EXPECT_EQ(w[gd::CardsPerClick], c.cards);
        EXPECT_EQ(w[gd::Passes], c.passes);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(w[size_t(gd::TableauBase + i)], c.base) << "pile " << i;
        EXPECT_EQ(w[gd::TableauBase + 7], 0); // piles not in use keep theirs
        EXPECT_EQ(p.st.GameDefBackup[0], c.base);
    }
}

TEST(CustomGames, AGameWithoutItsRecordLoadsNothing) {
    Program p;
    p.selectGame(8003);
    EXPECT_FALSE(fnLoadGameDef(p.st));
    EXPECT_EQ(p.st.GameDef[gd::CardCount], 0);
}

namespace {

// Records what deletion asked of the chooser, the statistics and the hi-scores.
struct RecordingDeletion final : CustomGameDeletion {
    std::vector<std::string> calls;
    void selectNoGame() override { calls.push_back("no game"); }
    void clearStatistics(int id) override { calls.push_back("statistics " + std::to_string(id)); }
    void clearHiScores(int id, const std::string& mode) override {
        calls.push_back("hi-scores " + std::to_string(id) + " " + mode);
    }
    void refreshGameLists() override { calls.push_back("refresh"); }
    void showBusy(bool) override {}
};

void writeFavourites(Program& p, const std::vector<std::string>& names) {
    IniFile settings = fnSettingsFile(p.st);
    for (size_t i = 0; i < names.size(); ++i)
        settings.writeString(kSectionFavouriteGames, "Game" + fnIntToZeroPadStr(int64_t(i), 3),
                             names[i]);
}

std::vector<std::pair<std::string, std::string>> favourites(Program& p) {
    return fnSettingsFile(p.st).readSectionValues(kSectionFavouriteGames);
}

} // namespace

TEST(DeleteCustomGame, RemovesRecordFavouriteAndRecords) {
    Program p;
    p.customGames({{8000, "Keep", 2, "0030011"}, {8001, "B", 1, "0010010"}});
    writeFavourites(p, {"A", "B", "C"});
    p.selectGame(2);
    fnSetPrefField(p.st.prefs, pref::GamesWon, pref::GamesWonW, "0007");
    RecordingDeletion services;
    ASSERT_TRUE(fnDeleteCustomGame(p.st, 8001, 1, "B", services));
    EXPECT_EQ(p.ui.questions, (std::vector<std::string>{
                                  "Are you sure you want to delete this customized game\rB?\r"
                                  "Note: the statistics for this game will also be deleted."}));
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"statistics 8001", "hi-scores 8001 01", "refresh"}));
    EXPECT_EQ(p.dir.read("DATA/GAM_CUST.DAT"), customFile({{8000, "Keep", 2, "0030011"}}));
    auto fav = favourites(p);
    std::sort(fav.begin(), fav.end());
    EXPECT_EQ(fav, (std::vector<std::pair<std::string, std::string>>{{"Game000", "A"},
                                                                     {"Game001", "C"}}));
    EXPECT_EQ(p.field(pref::GamesWon, pref::GamesWonW), "0000");
}

TEST(DeleteCustomGame, LaterFavouritesMoveUpInPlaceAndThoseAfterAGapStay) {
    Program p;
    p.customGames({{8001, "B", 1, "0010010"}});
    writeFavourites(p, {"A", "B", "C", "D"});
    IniFile settings = fnSettingsFile(p.st);
    settings.writeString(kSectionFavouriteGames, "Game006", "After a gap");
    settings.writeString("Later Section", "Key", "1");
    const std::vector<std::string> sections = settings.readSections();
    RecordingDeletion services;
    ASSERT_TRUE(fnDeleteCustomGame(p.st, 8001, 1, "B", services));
    auto fav = favourites(p);
    std::sort(fav.begin(), fav.end());
    EXPECT_EQ(
        fav,
        (std::vector<std::pair<std::string, std::string>>{
            {"Game000", "A"}, {"Game001", "C"}, {"Game002", "D"}, {"Game006", "After a gap"}}));
    EXPECT_EQ(settings.readSections(), sections);
}

TEST(DeleteCustomGame, TheOnlyRecordLeavesTheHeader) {
    Program p;
    p.customGames({{8000, "Only", 2, "0030011"}});
    RecordingDeletion services;
    ASSERT_TRUE(fnDeleteCustomGame(p.st, 8000, 2, "Only", services));
    EXPECT_EQ(p.dir.read("DATA/GAM_CUST.DAT"), "[R-0301]\r\n");
}

TEST(DeleteCustomGame, TheCurrentGameAsksAndNoKeepsEverything) {
    Program p;
    const std::string file = customFile({{8000, "Playing", 2, "0030011"}});
    p.customBytes(file);
    writeFavourites(p, {"Playing"});
    p.selectGame(8000);
    p.ui.answer = Answer::No;
    RecordingDeletion services;
    EXPECT_FALSE(fnDeleteCustomGame(p.st, 8000, 1, "Playing", services));
    EXPECT_EQ(p.ui.questions,
              (std::vector<std::string>{"You are now playing Playing.\rAre you sure you want to "
                                        "delete this game?\rNote: the statistics for this game "
                                        "will also be deleted."}));
    EXPECT_TRUE(services.calls.empty());
    EXPECT_EQ(p.dir.read("DATA/GAM_CUST.DAT"), file);
    EXPECT_EQ(favourites(p).size(), 1u);

    // Yes from the customise dialog (mode 2) asks the other question and ends the game first.
    p.ui.answer = Answer::Yes;
    ASSERT_TRUE(fnDeleteCustomGame(p.st, 8000, 2, "Playing", services));
    EXPECT_EQ(p.ui.questions.back().rfind("Are you sure you want to delete this customized", 0),
              0u);
    // The running game ends first, so that what its end records goes with the game's records.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"no game", "statistics 8000",
                                                        "hi-scores 8000 01", "refresh"}));
    EXPECT_TRUE(favourites(p).empty());
}

TEST(DeleteCustomGame, ATruncatedRecordIsRemovedWithoutOverrun) {
    Program p;
    p.customBytes(customFile({{8000, "Whole", 2, "0030011"}}) + "8001Cut short\r\n0010010\r\n");
    RecordingDeletion services;
    ASSERT_TRUE(fnDeleteCustomGame(p.st, 8001, 2, "Cut short", services));
    EXPECT_EQ(p.dir.read("DATA/GAM_CUST.DAT"), customFile({{8000, "Whole", 2, "0030011"}}));
}

TEST(DeleteCustomGame, WithoutAFileTheOtherStepsStillRun) {
    Program p;
    writeFavourites(p, {"Gone"});
    RecordingDeletion services;
    ASSERT_TRUE(fnDeleteCustomGame(p.st, 8004, 1, "Gone", services));
    EXPECT_FALSE(p.dir.exists("DATA/GAM_CUST.DAT"));
    EXPECT_TRUE(favourites(p).empty());
    EXPECT_EQ(services.calls.size(), 3u);
}

// The settings keep no game that is gone: a new customised game that takes the freed id never
// starts the next run under the deleted one's name.
TEST(DeleteCustomGame, ThePreferredGameIsForgottenAtOnce) {
    struct Case {
        const char* what;
        int current;    // the game being played
        int preferred;  // "Game" of the settings file
        bool forgotten; // the settings name no game afterwards
    };
    const Case cases[] = {
        {"the current game", 8000, 8000, true},
        {"the preferred game, another one played", 2, 8000, true},
        {"neither", 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Program p;
        p.customGames({{8000, "Playing", 2, "0030011"}});
        p.selectGame(c.current);
        IniFile ini = fnSettingsFile(p.st);
        fnWritePreferredGame(ini, c.preferred, c.preferred == 8000 ? "Playing" : "Klondike", -2070);
        RecordingDeletion services;
        ASSERT_TRUE(fnDeleteCustomGame(p.st, 8000, 1, "Playing", services));
        EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "no game"),
                  c.current == 8000 ? 1 : 0);
        EXPECT_EQ(ini.readInteger(kSectionPreference, "Game", 0), c.forgotten ? -1 : c.preferred);
        EXPECT_EQ(ini.readString(kSectionPreference, "Game_Name", "?"),
                  c.forgotten ? "" : "Klondike");

        p.selectGame(2);
        ASSERT_EQ(fnAddCustomGame(p.st, "New", 2, 3, 2), 8000);
        EXPECT_NE(ini.readString(kSectionPreference, "Game_Name", ""), "Playing");
    }
}

TEST(AddCustomGame, WritesARecordFromTheCurrentGame) {
    Program p;
    p.selectGame(2);
    EXPECT_EQ(fnAddCustomGame(p.st, "Three Cards", 3, -1, 1), 8000);
    EXPECT_EQ(p.dir.read("DATA/GAM_CUST.DAT"), customFile({{8000, "Three Cards", 2, "003-011"}}));

    // A copy of a customised game comes from the same catalogue game.
    p.selectGame(8000);
    EXPECT_EQ(fnAddCustomGame(p.st, "Copy", 1, 1, 0), 8001);
    int base = 0;
    std::string rules;
    fnReadCustomGame(p.st, 8001, base, rules);
    EXPECT_EQ(base, 2);
    EXPECT_EQ(rules, "0010010");

    // Values that do not fit the record are refused and nothing is written.
    const std::string before = p.dir.read("DATA/GAM_CUST.DAT");
    for (auto [cards, passes, fill] :
         {std::tuple{0, 1, 0}, std::tuple{105, 1, 0}, std::tuple{1, 1000, 0}, std::tuple{1, -2, 0},
          std::tuple{1, 1, 4}})
        EXPECT_EQ(fnAddCustomGame(p.st, "Bad", cards, passes, fill), -1);
    EXPECT_EQ(p.dir.read("DATA/GAM_CUST.DAT"), before);
}

TEST(AddCustomGame, RefusesWhenEveryIdIsTaken) {
    Program p;
    std::vector<Record> all;
    for (int id = 8000; id <= 9999; ++id)
        all.push_back({id, std::to_string(id) + " game", 2, "0010010"});
    p.customGames(all);
    const std::string before = p.dir.read("DATA/GAM_CUST.DAT");
    p.selectGame(2);
    EXPECT_EQ(fnAddCustomGame(p.st, "One Too Many", 1, 1, 0), -1);
    ASSERT_EQ(p.ui.infos.size(), 1u);
    EXPECT_NE(p.ui.infos[0].find("8000 to 9999"), std::string::npos);
    EXPECT_EQ(p.dir.read("DATA/GAM_CUST.DAT"), before);
}

TEST(AddCustomGame, ATruncatedLastRecordIsFilledUpFirst) {
    Program p;
    p.customBytes(customFile({{8000, "Whole", 2, "0030011"}}) + "8001Cut short\r\n");
    p.selectGame(2);
    EXPECT_EQ(fnAddCustomGame(p.st, "New", 2, 3, 2), 8002);
    auto lines = fnSplitLines(p.dir.read("DATA/GAM_CUST.DAT"));
    ASSERT_EQ(lines.size(), 1u + 3 * kCustomRecordLines);
    EXPECT_EQ(lines[1 + 2 * kCustomRecordLines].substr(0, 7), "8002New");
    EXPECT_EQ(fnCustomGameName(p.st, 8001), "Cut short");
}
