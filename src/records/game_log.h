// The game log "DATA\STAT_LOG.DAT": one 147-character line per finished game, in the order the
// games ended.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "app/shared_state.h"
#include "records/record_time.h"

namespace kst {

inline constexpr int kGameLogLineLength = 147;
inline constexpr const char* kRecordsVersion = "0410";

// The line of the current game (settings record: game id, name, player, scoring mode, score,
// deal number) without its line end.
std::string fnMakeGameLogLine(const SharedState& st, bool won, int64_t seconds,
                              const LocalDateTime& end);
// Appends the line. False (the player was told) when it could not be written.
bool fnAppendGameLog(SharedState& st, bool won, int64_t seconds, const LocalDateTime& end);

// The game id of a log line (columns 26-29); none when that is no number.
std::optional<int> fnGameLogLineGameId(std::string_view line);
// The player of a log line (columns 82-111) without trailing blanks.
std::string fnGameLogLinePlayer(std::string_view line);

} // namespace kst
