// Where the end of a game hands its result: the game log and the statistics, then the hi-score
// list, then the overall score, in that order, written as one change of the four files, so that
// after a crash at any moment the game is in all of them or in none. The statistics files take
// it (fnRecordGameResult, made by the records' side) unless another recorder is set (tests).
#pragma once

#include <cstdint>
#include <string>

#include "app/shared_state.h"
#include "platform/local_time.h"

namespace kst {

// What the end of a game hands over; the game, player, scoring mode, score and deal number are
// those of the settings record.
struct GameResult {
    bool won = false;
    int64_t seconds = 0; // playing time
    LocalDateTime end;   // date and time the game ended
};

struct GameRecordOutcome {
    int hiScoreRank = -1;       // 0-based rank of the new hi-score entry, -1 when none
    bool showHiScores = false;  // open the hi-score window on that row ...
    std::string congratulation; // ... with this caption
};

class GameRecords {
  public:
    virtual ~GameRecords() = default;
    virtual GameRecordOutcome recordGame(SharedState& st, const GameResult& result) = 0;
};

// The statistics files' recorder.
GameRecordOutcome fnRecordGameResult(SharedState& st, const GameResult& result);

} // namespace kst
