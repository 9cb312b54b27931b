// Reading the numbers of the fixed-width statistics records.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "app/shared_state.h"

namespace kst {

// A zero-padded number text: an optional minus sign and digits, nothing else.
std::optional<int64_t> fnParseZeroPadded(std::string_view text);
// The same with blanks allowed around it (settings-record fields).
std::optional<int64_t> fnParseNumberText(std::string_view text);
// Columns [column, column + width) of a record, 1-based; empty beyond its end.
std::string_view fnRecordColumns(std::string_view record, int column, int width);
// The zero-padded number filling those columns; none when the record is cut short there or the
// columns hold anything else.
std::optional<int64_t> fnRecordNumber(std::string_view record, int column, int width);

// The current game id of the settings record, -1 when none.
int fnCurrentGameId(const SharedState& st);

} // namespace kst
