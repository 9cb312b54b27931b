// The records' side of the end of a game (fnRecordGameResult): the game log and the statistics,
// then the hi-score list, then the overall score, in that order, written as one change of the
// four files: after a crash at any moment the game is in all of them or in none.
#pragma once

#include "engine/game_records.h"
#include "records/record_time.h"
