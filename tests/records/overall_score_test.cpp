// The overall score: which results count, best scores and times, the ranking, the stored form,
// and hand-edited values.
#include <gtest/gtest.h>

#include <regex>

#include "records/overall_score.h"
#include "records/record_text.h"
#include "records/records_fixture.h"

using namespace kst;
using namespace kst::testing;

namespace {

class OverallScore : public RecordsTest {
  protected:
    struct Ranking {
        std::vector<std::string> players, scores, times, published;
    };
    Ranking ranking() {
        Ranking r;
        fnReadOverallScores(st, r.players, r.scores, r.times, r.published);
        return r;
    }
    std::pair<int64_t, int64_t> best(const char* player, int gameId) {
        std::vector<int64_t> scores, times;
        fnReadOverallGameBests(st, player, {gameId}, scores, times);
        return {scores[0], times[0]};
    }
    std::string stored(const char* player, const char* key) {
        return rectext::readKey(read(kStatGloFile), player, key).value_or("");
    }
    // Changes one character of a stored value, as a hand edit would.
    void tamper(const char* player, const char* key) {
        std::string bytes = read(kStatGloFile);
        auto span = rectext::findSection(bytes, player);
        size_t at = bytes.find(std::string("\r\n") + key + "=", span->bodyStart - 2) + 2 +
                    strlen(key) + 1 + 3;
        bytes[at] = bytes[at] == 'Q' ? 'R' : 'Q';
        write(kStatGloFile, bytes);
    }
    void playFixtureGames() {
        fnUpdateOverallScore(st, 1, "Player 1", 100, 52);
        fnUpdateOverallScore(st, 2, "Player 1", 200, 30);
        fnUpdateOverallScore(st, 1, "Player 10", 90, 52);
    }
};

TEST_F(OverallScore, OnlyPositiveResultsOfBuiltInGamesCount) {
    fnUpdateOverallScore(st, 8000, "Player 1", 10, 500);
    fnUpdateOverallScore(st, 1, "Player 1", 10, -3);
    EXPECT_FALSE(exists(kStatGloFile));
    fnUpdateOverallScore(st, 1, "Player 1", 10, 0);
    EXPECT_EQ(read(kStatGloFile), "") << "created empty, nothing recorded";
    fnUpdateOverallScore(st, 7999, "Player 1", 10, 1);
    EXPECT_EQ(best("Player 1", 7999), std::make_pair(int64_t(1), int64_t(10)));
}

TEST_F(OverallScore, BestScoresAndTheirTimesMakeTheTotals) {
    fnUpdateOverallScore(st, 1, "Player 1", 100, 52);
    fnUpdateOverallScore(st, 2, "Player 1", 200, 30);
    std::string before = read(kStatGloFile);
    fnUpdateOverallScore(st, 1, "Player 1", 50, 40);  // lower: nothing changes
    fnUpdateOverallScore(st, 1, "Player 1", 100, 52); // same score, same time: nothing changes
    EXPECT_EQ(read(kStatGloFile), before);
    fnUpdateOverallScore(st, 1, "Player 1", 80, 52); // same score, shorter time
    Ranking r = ranking();
    ASSERT_EQ(r.players, std::vector<std::string>{"Player 1"});
    EXPECT_EQ(r.scores[0], "82");
    EXPECT_EQ(r.times[0], "280");
    fnUpdateOverallScore(st, 2, "Player 1", 300, 45); // better score, longer time
    r = ranking();
    EXPECT_EQ(r.scores[0], "97");
    EXPECT_EQ(r.times[0], "380");
    EXPECT_EQ(best("Player 1", 2), std::make_pair(int64_t(45), int64_t(300)));
    EXPECT_TRUE(ui.infos.empty());
}

TEST_F(OverallScore, StoredValuesArePrintableFixedLengthTextsInTheFixtureForm) {
    playFixtureGames();
    std::string written = read(kStatGloFile);
    // Values differ at every write (random fill); the form does not.
    std::regex form("\r\n\\[Player "
                    "1\\]\r\nT01=[0-9A-Za-z]{28}\r\nT02=[0-9A-Za-z]{28}\r\nT03=[0-9A-Za-z]{20}\r\n"
                    "GS-0001=[0-9A-Za-z]{20}\r\nGT-0001=[0-9A-Za-z]{20}\r\n"
                    "GS-0002=[0-9A-Za-z]{20}\r\nGT-0002=[0-9A-Za-z]{20}\r\n\r\n"
                    "\r\n\\[Player "
                    "10\\]\r\nT01=[0-9A-Za-z]{28}\r\nT02=[0-9A-Za-z]{28}\r\nT03=[0-9A-Za-z]{20}\r\n"
                    "GS-0001=[0-9A-Za-z]{20}\r\nGT-0001=[0-9A-Za-z]{20}\r\n\r\n");
    EXPECT_TRUE(std::regex_match(written, form)) << written;
    std::string firstT01 = stored("Player 1", "T01");
    fnUpdateOverallScore(st, 1, "Player 1", 99, 52);
    EXPECT_NE(stored("Player 1", "T01"), firstT01);
    EXPECT_EQ(stored("Player 1", "T01").size(), firstT01.size());
}

TEST_F(OverallScore, FixtureFileReadsBackItsValues) {
    // Written once by this program; pins the scrambling, places and checks of the stored form.
    write(kStatGloFile, fixture("STAT_GLO.DAT"));
    Ranking r = ranking();
    EXPECT_EQ(r.players, (std::vector<std::string>{"Player 1", "Player 10"}));
    EXPECT_EQ(r.scores, (std::vector<std::string>{"82", "52"}));
    EXPECT_EQ(r.times, (std::vector<std::string>{"300", "90"}));
    ASSERT_EQ(r.published[0].size(), size_t(kPublishedScoreLineLength));
    EXPECT_EQ(r.published[0], stored("Player 1", "T01") + stored("Player 1", "T02") +
                                  stored("Player 1", "T03").substr(0, 12));
    EXPECT_EQ(best("Player 1", 2), std::make_pair(int64_t(30), int64_t(200)));
    EXPECT_EQ(best("Player 10", 2), std::make_pair(int64_t(0), int64_t(0)));
    EXPECT_EQ(read(kStatGloFile), fixture("STAT_GLO.DAT")) << "reading changes nothing";
    EXPECT_TRUE(ui.infos.empty());
}

TEST_F(OverallScore, EqualScoresRankByTheShorterTime) {
    fnUpdateOverallScore(st, 1, "Slow", 500, 52);
    fnUpdateOverallScore(st, 1, "Low", 10, 20);
    fnUpdateOverallScore(st, 1, "Fast", 90, 52);
    fnUpdateOverallScore(st, 1, "Also slow", 500, 52);
    EXPECT_EQ(ranking().players, (std::vector<std::string>{"Fast", "Slow", "Also slow", "Low"}));
}

TEST_F(OverallScore, HandEditedTotalIsWorkedOutAgainFromTheGameValues) {
    playFixtureGames();
    for (const char* key : {"T01", "T02", "T03"}) {
        ui.infos.clear();
        tamper("Player 1", key);
        const std::string damaged = read(kStatGloFile);
        const std::string other = damaged.substr(damaged.find("[Player 10]"));
        fnUpdateOverallScore(st, 3, "Player 1", 70, 7); // still recorded after the mend
        ASSERT_EQ(ui.infos.size(), 1u) << key;
        EXPECT_NE(ui.infos[0].find("Overall Score Values of player Player 1"), std::string::npos);
        EXPECT_EQ(readBytes(path(kStatGloFile) + ".bad"), damaged) << key;
        std::string now = read(kStatGloFile);
        EXPECT_EQ(now.substr(now.find("[Player 10]")), other) << "other players untouched";
        Ranking r = ranking();
        EXPECT_EQ(r.scores[0], "89") << key;
        EXPECT_EQ(r.times[0], "370") << key;
        fnUpdateOverallScore(st, 3, "Player 1", 90, 1); // lower; leaves game 3 at 7 in 70 s
    }
}

TEST_F(OverallScore, HandEditedGameValueCostsOnlyThatGame) {
    playFixtureGames();
    tamper("Player 1", "GT-0002");
    Ranking r = ranking(); // the control still passes: the ranking reads as it was
    EXPECT_EQ(r.scores[0], "82");
    EXPECT_TRUE(ui.infos.empty());

    fnUpdateOverallScore(st, 2, "Player 1", 999, 1); // reads game 2: the check fails
    ASSERT_EQ(ui.infos.size(), 1u);
    EXPECT_EQ(best("Player 1", 2), std::make_pair(int64_t(1), int64_t(999)))
        << "game 2 was reset, so this result became its best";
    EXPECT_EQ(best("Player 1", 1), std::make_pair(int64_t(52), int64_t(100)));
    r = ranking();
    EXPECT_EQ(r.scores, (std::vector<std::string>{"53", "52"}));
    EXPECT_EQ(r.times, (std::vector<std::string>{"1099", "90"}));
}

TEST_F(OverallScore, HandEditedValueFoundByTheRankingIsMendedThere) {
    playFixtureGames();
    tamper("Player 10", "T02");
    const std::string damaged = read(kStatGloFile);
    Ranking r = ranking();
    EXPECT_EQ(r.players, (std::vector<std::string>{"Player 1", "Player 10"}));
    EXPECT_EQ(r.times, (std::vector<std::string>{"300", "90"}));
    ASSERT_EQ(ui.infos.size(), 1u);
    EXPECT_EQ(readBytes(path(kStatGloFile) + ".bad"), damaged);
    ranking();
    EXPECT_EQ(ui.infos.size(), 1u) << "mended for good";
}

TEST_F(OverallScore, ValueOfTheWrongLengthOrNotDigitsFailsItsCheck) {
    playFixtureGames();
    std::string bytes = read(kStatGloFile);
    rectext::writeKey(bytes, "Player 1", "GS-0001", "short");
    write(kStatGloFile, bytes);
    std::vector<int64_t> scores, times;
    fnReadOverallGameBests(st, "Player 1", {1, 2}, scores, times);
    EXPECT_EQ(scores, (std::vector<int64_t>{0, 30}));
    EXPECT_EQ(ui.infos.size(), 1u);
    EXPECT_EQ(ranking().scores[0], "52");
}

} // namespace
