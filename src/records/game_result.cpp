#include "records/game_result.h"

#include "app/player_changes.h"
#include "app/preference_keys.h"
#include "app/text_utils.h"
#include "records/game_log.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/record_numbers.h"
#include "records/record_transaction.h"

namespace kst {

GameRecordOutcome fnRecordGameResult(SharedState& st, const GameResult& result) {
    GameRecordOutcome outcome;
    // A game not recorded is told every time, as a choice not saved is.
    const PlayersAction played(st);
    // One transaction for the four files: after a crash at any moment, and for another running
    // copy, the game is in all of them or in none.
    RecordTransaction transaction(st);
    if (!transaction) return outcome;
    // Under the record lock, which a copy renaming or deleting players holds while it changes
    // the list and the players' records: a player renamed meanwhile is followed, one deleted
    // records nothing.
    if (!fnFollowCurrentPlayer(st)) {
        st.ui->showInfo(fnGonePlayerNotRecordedText(st));
        return outcome;
    }
    const std::string wonThisRun = fnGetPrefField(st.prefs, pref::GamesWon, pref::GamesWonW);
    const std::string lostThisRun = fnGetPrefField(st.prefs, pref::GamesLost, pref::GamesLostW);
    const std::string player = fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW);
    const int64_t score =
        fnParseNumberText(fnGetPrefField(st.prefs, pref::Score, pref::ScoreW)).value_or(0);
    const bool noted = fnAppendGameLog(st, result.won, result.seconds, result.end) &&
                       fnUpdateGameStatistics(st, result.won);
    const int rank =
        noted ? fnRecordHiScore(st, fnCurrentGameId(st), player,
                                fnGetPrefField(st.prefs, pref::ScoringMode, pref::ScoringModeW),
                                result.end, result.seconds, score, result.won)
              : -1;
    if (!noted || !transaction.commit()) {
        // Not recorded: the counts of this run stay as they were too.
        fnSetPrefField(st.prefs, pref::GamesWon, pref::GamesWonW, wonThisRun);
        fnSetPrefField(st.prefs, pref::GamesLost, pref::GamesLostW, lostThisRun);
        return outcome;
    }
    outcome.hiScoreRank = rank;
    if (outcome.hiScoreRank >= 0 &&
        fnGetPrefField(st.prefs, pref::ConfirmEnterHiScores, pref::ConfirmEnterHiScoresW) != "N") {
        outcome.showHiScores = true;
        outcome.congratulation = "Congratulations! Your score has made the " +
                                 fnGetPrefField(st.prefs, pref::GameName, pref::GameNameW) +
                                 " Hi-Scores list!";
    }
    return outcome;
}

} // namespace kst
