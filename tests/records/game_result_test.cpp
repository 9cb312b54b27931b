// The end of a game hands its result to the records: all four files, in order, under one lock.
#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "records/game_result.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/records_fixture.h"
#include "support/held_folder_lock.h"

using namespace kst;
using namespace kst::testing;

namespace {

class EndOfGame : public RecordsTest {
  protected:
    void SetUp() override {
        RecordsTest::SetUp();
        st.GameDef[gd::CardCount] = 52;
    }
};

TEST_F(EndOfGame, WonGameReachesEveryFileAndCongratulates) {
    setScore(48);
    GameRecordOutcome outcome = fnRecordGameResult(st, {true, 321, {2024, 5, 6, 7, 8, 9}});
    EXPECT_EQ(outcome.hiScoreRank, 1);
    EXPECT_TRUE(outcome.showHiScores);
    EXPECT_EQ(outcome.congratulation,
              "Congratulations! Your score has made the FreeCell Hi-Scores list!");

    EXPECT_EQ(read(kStatLogFile).substr(0, 24), "20240506 07:08:09 000321");
    EXPECT_NE(
        read(kStatFile).find("Player 1=000001 000000 000001 000000 000001 000000 000000000048"),
        std::string::npos);
    EXPECT_NE(read(kStatScrFile).find("01-02=000048 000321 20240506 07:08:09 Player 1 "),
              std::string::npos);
    std::vector<std::string> players, scores, times, published;
    ASSERT_TRUE(fnReadOverallScores(st, players, scores, times, published));
    EXPECT_EQ(scores, std::vector<std::string>{"48"});
    EXPECT_EQ(fnGetPrefField(st.prefs, pref::GamesWon, pref::GamesWonW), "0001");
    EXPECT_TRUE(ui.infos.empty());
}

TEST_F(EndOfGame, NoCongratulationWhenSwitchedOffOrNotEntered) {
    fnSetPrefField(st.prefs, pref::ConfirmEnterHiScores, pref::ConfirmEnterHiScoresW, "N");
    setScore(48);
    GameRecordOutcome entered = fnRecordGameResult(st, {true, 10, {}});
    EXPECT_EQ(entered.hiScoreRank, 1);
    EXPECT_FALSE(entered.showHiScores);

    fnSetPrefField(st.prefs, pref::ConfirmEnterHiScores, pref::ConfirmEnterHiScoresW, "Y");
    setScore(0);
    GameRecordOutcome lost = fnRecordGameResult(st, {false, 10, {}});
    EXPECT_EQ(lost.hiScoreRank, -1);
    EXPECT_FALSE(lost.showHiScores);
    EXPECT_NE(read(kStatFile).find("Player 1=000001 000001 000001 000001 000000 000001"),
              std::string::npos);
}

TEST_F(EndOfGame, FileThatCannotBeReadMeansTheGameIsRecordedNowhere) {
    std::filesystem::create_directory(path(kStatGloFile));
    setScore(48);
    GameRecordOutcome outcome = fnRecordGameResult(st, {true, 10, {}});
    EXPECT_EQ(outcome.hiScoreRank, -1);
    EXPECT_FALSE(outcome.showHiScores);
    for (const char* file : {kStatFile, kStatLogFile, kStatScrFile})
        EXPECT_FALSE(exists(file)) << file;
    EXPECT_EQ(fnGetPrefField(st.prefs, pref::GamesWon, pref::GamesWonW), "0000");
    ASSERT_EQ(ui.infos.size(), 1u);
    EXPECT_EQ(ui.infos[0], "Cannot open file " + path(kStatGloFile) +
                               "\rA folder stands in the file's place.\r"
                               "The statistics files were not changed.");
}

TEST_F(EndOfGame, AnotherCopyHoldingTheLockMeansNothingIsRecordedAndOneMessage) {
    const test::HeldFolderLock otherCopy(folder + "DATA");
    ASSERT_TRUE(otherCopy.held());
    setScore(48);
    GameRecordOutcome outcome = fnRecordGameResult(st, {true, 10, {}});
    EXPECT_EQ(outcome.hiScoreRank, -1);
    EXPECT_EQ(ui.infos.size(), 1u);
    for (const char* file : {kStatFile, kStatLogFile, kStatScrFile, kStatGloFile})
        EXPECT_FALSE(exists(file)) << file;
    EXPECT_EQ(fnGetPrefField(st.prefs, pref::GamesWon, pref::GamesWonW), "0000");
}

} // namespace
