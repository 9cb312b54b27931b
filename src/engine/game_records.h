// What the end of a game hands to the records: the game log and the statistics, then the
// hi-score list, then the overall score, in that order. The game, player, scoring mode, score
// and deal number are those of the settings record.
#pragma once

#include <cstdint>
#include <string>

namespace kst {

struct SharedState;

struct FinishedGame {
    bool won = false;
    int64_t seconds = 0; // playing time
};

struct GameRecordReply {
    int hiScoreRow = -1;       // 0-based row of the new hi-score entry, -1 when none
    bool showHiScores = false; // open the hi-score list on that row ...
    std::string caption;       // ... with this caption
};

class GameRecords {
  public:
    virtual ~GameRecords() = default;
    virtual GameRecordReply recordGame(SharedState& st, const FinishedGame& game) = 0;
};

} // namespace kst
