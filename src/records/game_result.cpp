#include "records/game_result.h"

#include "app/preference_keys.h"
#include "app/text_utils.h"
#include "records/game_log.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/record_file.h"
#include "records/record_numbers.h"

namespace kst {

GameRecordOutcome fnRecordGameResult(SharedState& st, const GameResult& result) {
    GameRecordOutcome outcome;
    // One lock for the whole step: another running copy sees all of this game's records or none.
    RecordLockGuard lock(st);
    if (!lock) return outcome;
    fnAppendGameLog(st, result.won, result.seconds, result.end);
    fnUpdateGameStatistics(st, result.won);
    const std::string player = fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW);
    const int64_t score =
        fnParseNumberText(fnGetPrefField(st.prefs, pref::Score, pref::ScoreW)).value_or(0);
    outcome.hiScoreRank =
        fnRecordHiScore(st, fnCurrentGameId(st), player,
                        fnGetPrefField(st.prefs, pref::ScoringMode, pref::ScoringModeW), result.end,
                        result.seconds, score, result.won);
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
