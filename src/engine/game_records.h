// Where the end of a game hands its result: the game log and the statistics, then the hi-score
// list, then the overall score, in that order. The statistics files take it unless another
// recorder is set (tests).
#pragma once

#include "records/game_result.h"

namespace kst {

class GameRecords {
  public:
    virtual ~GameRecords() = default;
    virtual GameRecordOutcome recordGame(SharedState& st, const GameResult& result) = 0;
};

} // namespace kst
