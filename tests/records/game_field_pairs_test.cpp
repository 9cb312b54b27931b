// What the records read from the game-definition file: two rule parameters of every catalogue
// game, and the number of cards that scales a game's default hi-scores.
#include <gtest/gtest.h>

#include "app/custom_games.h"
#include "app/encodings.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "app/text_utils.h"
#include "records/game_field_pairs.h"
#include "records/hi_scores.h"
#include "records/records_fixture.h"

using namespace kst;
using namespace kst::testing;

namespace {

class FromGamesFile : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        games = readBytes(KESTROVA_FIXTURES "/GAMES.DAT");
        ASSERT_FALSE(games.empty());
    }
    // Puts a value into the rule matrix for a game, stored the way the file stores its cells.
    void setCell(int row, int gameId, const std::string& value) {
        size_t at = games.find("[Sect2]\r\n") + 9;
        for (int line = 1; line < row; ++line)
            at = games.find("\r\n", at) + 2;
        games.replace(at + size_t(11 * gameId + 16), 10, fnTextSubstitute(fnPadRight(value, 10)));
    }
    void install() {
        writeBytes(folder + "GAMES.DAT", games);
        ASSERT_EQ(fnLoadGameCatalogue(st), "");
    }
    std::string games;
};

TEST_F(FromGamesFile, FieldPairsOfEveryCatalogueGameAsSixteenBitWords) {
    setCell(gd::MaxScore, 1, "300");
    setCell(gd::MaxScore, 2, "65535");
    install();
    std::vector<std::string> pairs{"stale"};
    fnReadGameFieldPairs(st, gd::MaxScore, gd::CardCount, pairs);
    // The catalogue offers games 1 and 2 (game 4 is not offered).
    EXPECT_EQ(pairs, (std::vector<std::string>{"00000003000000000052", "-0000000010000000052"}));
    fnReadGameFieldPairs(st, gd::MaxRun, -1, pairs);
    EXPECT_EQ(pairs[0], "-000000005-000000099");
}

TEST_F(FromGamesFile, DefaultsOfAnotherGameAndOfACustomisedOneUseTheirCards) {
    setCell(gd::CardCount, 2, "104");
    install();
    st.GameDef[gd::CardCount] = 52; // game 1 is the current game
    EXPECT_EQ(fnHiScoreCardCount(st, 1), 52);
    EXPECT_EQ(fnHiScoreCardCount(st, 2), 104);
    fnSetPrefField(st.prefs, pref::Game, pref::GameW, "2");
    int custom = fnAddCustomGame(st, "My Stock Game", 3, -1, 0);
    ASSERT_GE(custom, 8000);
    fnSetPrefField(st.prefs, pref::Game, pref::GameW, "1");
    EXPECT_EQ(fnHiScoreCardCount(st, custom), 104) << "the base game's cards";
    EXPECT_EQ(fnHiScoreCardCount(st, 77), 52) << "unknown to the file: one deck";

    std::vector<std::string> list;
    fnReadHiScores(st, custom, "01", list);
    EXPECT_EQ(list[0].substr(0, 13), "000104 000520");
    EXPECT_EQ(list[19].substr(0, 6), "000004");
}

} // namespace
