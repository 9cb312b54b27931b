#include <gtest/gtest.h>

#include <functional>

#include "app/encodings.h"
#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/text_lines.h"
#include "app/text_utils.h"
#include "support/coarse_file_times.h"
#include "support/games_program.h"

using namespace kst;

namespace {

using Program = kst::test::GamesProgram;
using kst::test::fixtureGamesFile;
using kst::test::sectionStart;
using kst::test::setCell;

std::string edited(const std::function<void(std::vector<std::string>&)>& edit) {
    auto lines = fnSplitLines(fixtureGamesFile());
    edit(lines);
    return fnJoinLines(lines);
}

} // namespace

TEST(ExtractSectionLines, BlocksUpToTheNextBracketLine) {
    const std::vector<std::string> all = {"x", "[Sect1]",       "a", "b",       "[Other]",
                                          "c", "[Sect1] again", "d", "[sect1]", "e"};
    std::vector<std::string> out = {"left over"};
    fnExtractSectionLines(out, all, "[Sect1]");
    EXPECT_EQ(out, (std::vector<std::string>{"a", "b", "d"})); // both blocks; case counts
    fnExtractSectionLines(out, all, "[Missing]");
    EXPECT_TRUE(out.empty());
}

TEST(GameCatalogue, OffersEveryGameButTheHiddenOne) {
    Program p;
    ASSERT_EQ(fnLoadGameCatalogue(p.st), "");
    ASSERT_EQ(p.st.GameCatalogue.size(), 2u);
    EXPECT_EQ(fnCatalogueLineName(p.st.GameCatalogue[0]), "FreeCell");
    EXPECT_EQ(p.st.GameCatalogue[1][7], '2'); // new in this version
    EXPECT_EQ(fnGameNameFromNumber(p.st, 4), "");
    EXPECT_EQ(fnGameNameFromNumber(p.st, 2), "Stock Game");
    EXPECT_EQ(fnGameNameFromNumber(p.st, -1), "");
    EXPECT_EQ(fnGameNameFromNumber(p.st, 3), "");
}

TEST(GameCatalogue, NameAndCategoryLookups) {
    Program p;
    ASSERT_EQ(fnLoadGameCatalogue(p.st), "");
    EXPECT_EQ(fnGameNumberFromName(p.st, "freecell  "), 1);
    EXPECT_EQ(fnGameNumberFromName(p.st, "STOCK GAME"), 2);
    EXPECT_EQ(fnGameNumberFromName(p.st, "Hidden Game"), -1);
    EXPECT_EQ(fnGameNumberFromName(p.st, "Free"), -1);
    EXPECT_EQ(fnGameCategoryFromNumber(p.st, 1), 4);
    EXPECT_EQ(fnGameCategoryFromNumber(p.st, 2), 5);
    EXPECT_EQ(fnGameCategoryFromNumber(p.st, 8005), 800);
    EXPECT_EQ(fnGameCategoryFromNumber(p.st, 4), -1);
    EXPECT_EQ(fnGameCategoryFromNumber(p.st, -3), -1);
}

TEST(GameCatalogue, CategoryImages) {
    Program p;
    EXPECT_EQ(fnGameCategoryImage(p.st, 2), "TREE5_CANFIELD_TYPE");
    EXPECT_EQ(fnGameCategoryImage(p.st, 13), "TREE5_ROW_TYPE");
    EXPECT_EQ(fnGameCategoryImage(p.st, 800), "TREE5_CUSTOMIZED_GAMES");
    EXPECT_TRUE(p.ui.infos.empty());
    EXPECT_EQ(fnGameCategoryImage(p.st, 14), "");
    EXPECT_EQ(p.ui.infos, (std::vector<std::string>{"GameCategory not found (14)"}));
}

TEST(LoadGameDef, PlacesEveryFieldAndKeepsThePileRules) {
    Program p;
    p.selectGame(2);
    ASSERT_TRUE(fnLoadGameDef(p.st));
    const auto& w = p.st.GameDef;
    EXPECT_EQ(w[gd::TableauCount], 7);
    EXPECT_EQ(w[gd::CardsPerClick], 2);
    EXPECT_EQ(w[gd::Passes], 3);
    EXPECT_EQ(w[gd::StockDealt], 24);
    EXPECT_EQ(w[gd::TableauDealt + 6], 7);
    EXPECT_EQ(w[gd::TableauBase + 6], 13);
    EXPECT_EQ(w[gd::TableauBase + 7], 0); // not in use
    EXPECT_EQ(w[0], 0);                   // no field writes word 0
    for (int i = 0; i < 28; ++i)
        EXPECT_EQ(p.st.GameDefBackup[size_t(i)], w[size_t(gd::TableauBase + i)]);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(p.st.GameDefBackup[size_t(28 + i)], w[size_t(gd::FoundationBase + i)]);

    // A deal may rewrite the pile rules; restoring brings the loaded ones back.
    p.st.GameDef[gd::FoundationBase] = 7;
    p.st.GameDef[gd::TableauBase] = 5;
    fnSaveRestorePileRules(p.st, true);
    EXPECT_EQ(p.st.GameDef[gd::FoundationBase], 1);
    EXPECT_EQ(p.st.GameDef[gd::TableauBase], 13);
    EXPECT_TRUE(p.ui.infos.empty());
}

TEST(LoadGameDef, StoredValuesKeepTheirLow16Bits) {
    Program p(edited([](auto& lines) {
        setCell(lines, gd::MaxRun, 1, "65535");
        setCell(lines, gd::MaxScore, 1, "65536");
    }));
    p.selectGame(1);
    ASSERT_TRUE(fnLoadGameDef(p.st));
    EXPECT_EQ(p.st.GameDef[gd::MaxRun], -1);
    EXPECT_EQ(p.st.GameDef[gd::MaxScore], 0);
    // The single-value reader gives the number as it stands in the file.
    EXPECT_EQ(fnReadGamesSect2(p.st, 1, {gd::MaxRun})[0], 65535);
}

// A file edited by hand may give words that the engine cannot honour together: such a game is
// refused with its file named, and the game loaded before stays.
TEST(LoadGameDef, ContradictingWordsAreRefused) {
    Program p(edited([](auto& lines) { setCell(lines, gd::PairSum, 1, "13"); }));
    p.selectGame(1);
    p.st.GameDef[gd::CardCount] = 52;
    EXPECT_FALSE(fnLoadGameDef(p.st));
    EXPECT_EQ(p.st.GameDef[gd::PairSum], 0);
    ASSERT_EQ(p.ui.infos.size(), 1u);
    EXPECT_NE(p.ui.infos[0].find("GAMES.DAT cannot be played: a pairing game keeps its selection"),
              std::string::npos)
        << p.ui.infos[0];
}

TEST(LoadGameDef, NoCurrentGameLoadsNothing) {
    Program p;
    p.selectGame(-1);
    EXPECT_FALSE(fnLoadGameDef(p.st));
    EXPECT_EQ(p.st.GameDef[gd::CardCount], 0);
    EXPECT_TRUE(p.ui.infos.empty());
}

TEST(ReadGamesSect2, RowsBelowOneOrPastTheSectionGiveMinus99) {
    Program p;
    auto v = fnReadGamesSect2(p.st, 1, {279, -1, -1, -1, -1, -1, -1, -1, -1});
    EXPECT_EQ(v[0], 52);
    for (size_t i = 1; i < 9; ++i)
        EXPECT_EQ(v[i], kNoSect2Value);
    v = fnReadGamesSect2(p.st, 4, {gd::CardCount, 0, 364, gd::TableauCount});
    EXPECT_EQ(v[0], 104); // a hidden game still has its column
    EXPECT_EQ(v[1], kNoSect2Value);
    EXPECT_EQ(v[2], kNoSect2Value);
    EXPECT_EQ(v[3], 10);
    EXPECT_EQ(v[4], kNoSect2Value); // not asked for
    // An id past the last column has no value.
    EXPECT_EQ(fnReadGamesSect2(p.st, 50, {gd::CardCount})[0], kNoSect2Value);
    EXPECT_EQ(fnReadSelectedGames(p.st), (std::vector<int>{1}));
}

TEST(GamesFile, DamageStopsWithOneMessageNamingFileAndLine) {
    const auto lines = fnSplitLines(fixtureGamesFile());
    const size_t rules = sectionStart(lines, "[Sect2]");
    const size_t catalogue = sectionStart(lines, "[Sect1]");
    const size_t selected = sectionStart(lines, "[SectS]");
    struct Case {
        const char* what;
        std::function<void(std::vector<std::string>&)> edit;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"missing section", [&](auto& l) { l.erase(l.begin() + long(selected), l.end()); },
         "has no section \"[SectS]\""},
        {"cell not a number", [](auto& l) { setCell(l, 20, 2, "x3"); },
         "line " + std::to_string(rules + 21) + ": the value of game 2 is not a number (\"x3\")"},
        {"short line", [&](auto& l) { l[rules + 100].resize(38); },
         "line " + std::to_string(rules + 101) + ": the line ends before the value of game 2"},
        {"field out of range",
         [&](auto& l) { l[rules + 363] = fnReplaceAt(l[rules + 363], 1, 4, "0364"); },
         "line " + std::to_string(rules + 364) + ": field 364 stands where field 363 belongs"},
        {"field past the last", [&](auto& l) { l.insert(l.begin() + long(rules) + 364, "0364"); },
         "line " + std::to_string(rules + 365) + ": a line past the last field 363"},
        {"field missing", [&](auto& l) { l.erase(l.begin() + long(rules) + 363); },
         "line " + std::to_string(rules + 364) + ": the rule section ends after field 362"},
        {"catalogue line cut", [&](auto& l) { l[catalogue + 2].resize(6); },
         "line " + std::to_string(catalogue + 3) + ": the catalogue line is too short"},
        {"selected game not a number", [&](auto& l) { l[selected + 1] = fnTextSubstitute("one"); },
         "line " + std::to_string(selected + 2) + ": the selected game is not a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto damaged = lines;
        c.edit(damaged);
        Program p(fnJoinLines(damaged));
        std::string message = fnLoadGameCatalogue(p.st);
        EXPECT_NE(message.find(p.dir.path() + "GAMES.DAT"), std::string::npos) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        EXPECT_TRUE(p.st.GameCatalogue.empty());
        EXPECT_EQ(fnCheckGamesFile(p.st), message);

        // A game loaded from it anyway shows the message once and leaves GameDef as it was.
        p.selectGame(2);
        EXPECT_FALSE(fnLoadGameDef(p.st));
        EXPECT_EQ(p.ui.infos, std::vector<std::string>{message});
        EXPECT_EQ(p.st.GameDef[gd::CardCount], 0);
    }
}

TEST(GamesFile, AMissingFileIsReportedNotRead) {
    Program p;
    std::remove((p.dir.path() + "GAMES.DAT").c_str());
    EXPECT_NE(fnLoadGameCatalogue(p.st).find("Cannot read the game-definition file"),
              std::string::npos);
    EXPECT_EQ(fnReadGamesSect2(p.st, 1, {279})[0], kNoSect2Value);
}

TEST(GamesFile, AChangedFileIsReadAgain) {
    Program p;
    p.selectGame(1);
    ASSERT_TRUE(fnLoadGameDef(p.st));
    EXPECT_EQ(p.st.GameDef[gd::CardCount], 52);
    // Another file of another size under the same name: the next call sees it.
    p.dir.write("GAMES.DAT", edited([](auto& lines) {
                    setCell(lines, gd::CardCount, 1, "104");
                    lines.push_back(fnTextSubstitute("002"));
                }));
    EXPECT_EQ(fnReadGamesSect2(p.st, 1, {gd::CardCount})[0], 104);
    EXPECT_EQ(fnReadSelectedGames(p.st), (std::vector<int>{1, 2}));
}

TEST(GamesFile, ASameSizeChangeWithinOneTickOfCoarseFileTimesIsReadAgain) {
    for (int64_t tickNs : {int64_t(1'000'000'000), int64_t(2'000'000'000), int64_t(10'000'000)}) {
        Program p;
        p.selectGame(1);
        kst::testing::CoarseFileTimes coarse(tickNs);
        coarse.waitForTickStart();
        p.dir.write("GAMES.DAT", fixtureGamesFile());
        ASSERT_EQ(fnReadGamesSect2(p.st, 1, {gd::CardCount})[0], 52) << tickNs;
        // Rewritten in place within the same tick: size and times stay as they were.
        p.dir.write("GAMES.DAT",
                    edited([](auto& lines) { setCell(lines, gd::CardCount, 1, "104"); }));
        EXPECT_EQ(fnReadGamesSect2(p.st, 1, {gd::CardCount})[0], 104) << tickNs;
    }
}

TEST(MaxTableauLength, LongestPileInUse) {
    SharedState st;
    st.TableauPiles.assign(28, "");
    st.TableauPiles[0] = "001002";
    st.TableauPiles[2] = "003004005";
    st.TableauPiles[5] = "006007008009"; // beyond the piles in use
    st.GameDef[gd::TableauCount] = 4;
    EXPECT_EQ(fnMaxTableauLength(st), 3);
    st.GameDef[gd::TableauCount] = 40; // a damaged count never reads past the list
    EXPECT_EQ(fnMaxTableauLength(st), 4);
}

TEST(StartupCatalogue, StopsOnAMissingOrDamagedFile) {
    {
        Program p;
        std::remove(p.dir.file("GAMES.DAT").c_str());
        EXPECT_FALSE(fnStartupReadCatalogue(p.st));
        ASSERT_EQ(p.ui.stops.size(), 1u);
        EXPECT_NE(p.ui.stops[0].find("Cannot find file:"), std::string::npos);
        EXPECT_NE(p.ui.exitCode, -1);
    }
    Program p(edited([](auto& lines) { setCell(lines, 5, 1, "five"); }));
    EXPECT_FALSE(fnStartupReadCatalogue(p.st));
    ASSERT_EQ(p.ui.stops.size(), 1u);
    EXPECT_NE(p.ui.stops[0].find("GAMES.DAT is damaged at line"), std::string::npos);
    EXPECT_EQ(p.ui.exitCode, kExitDamagedGamesFile);
}

// A current game that no longer exists is forgotten, and so is a name that is not its game's;
// the settings file is corrected too, so the next start reads the same.
TEST(StartupCatalogue, ForgetsACurrentGameThatNoLongerExists) {
    struct Case {
        const char *game, *expected, *name;
        const char *storedGame, *storedName; // nullptr: left alone
    };
    for (auto c : {Case{"1", "1", "FreeCell", nullptr, "FreeCell"}, Case{"4", "-001", "", "-1", ""},
                   Case{"-001", "-001", "Name", nullptr, nullptr}, Case{"-7", "-001", "", "-1", ""},
                   Case{"77", "-001", "", "-1", ""}}) {
        Program p;
        p.dir.write("DATA\\CFG.DAT", "");
        fnSetPrefField(p.st.prefs, pref::Game, pref::GameW, c.game);
        fnSetPrefField(p.st.prefs, pref::GameName, pref::GameNameW, "Name");
        EXPECT_TRUE(fnStartupReadCatalogue(p.st));
        EXPECT_EQ(p.field(pref::Game, pref::GameW), c.expected) << c.game;
        EXPECT_EQ(p.field(pref::GameName, pref::GameNameW), c.name) << c.game;
        EXPECT_EQ(p.ui.exitCode, -1);
        const IniFile ini = fnSettingsFile(p.st);
        EXPECT_EQ(ini.readString("Preference", "Game", "<absent>"),
                  c.storedGame ? c.storedGame : "<absent>")
            << c.game;
        EXPECT_EQ(ini.readString("Preference", "Game_Name", "<absent>"),
                  c.storedName ? c.storedName : "<absent>")
            << c.game;
    }
}
