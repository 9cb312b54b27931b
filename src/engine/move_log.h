// The move log beside the undo and redo histories: comma-terminated entries, each empty or one
// 3-digit event code.
#pragma once

#include <string_view>

namespace kst {

// How many 3-character groups of all entries equal the code.
int fnLogCountCode(std::string_view log, std::string_view code);

} // namespace kst
