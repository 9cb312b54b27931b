#include <gtest/gtest.h>

#include "app/custom_games.h"
#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "app/text_lines.h"
#include "app/text_utils.h"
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

struct Program : kst::test::GamesProgram {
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
