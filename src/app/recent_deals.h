// The recent deal numbers: section "Game_Numbers" of the settings file, keys "Game001" to
// "Game020" ("Game0" + two digits), newest first, no number twice, unused keys empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kst {

struct SharedState;

inline constexpr int kRecentDealNumbers = 20;

// The 20 entries in key order; "" for a key that is absent or empty.
std::vector<std::string> fnReadRecentGameNumbers(SharedState& st);
// Puts the number at the front; an entry equal to it leaves its place, and the oldest falls off
// when the list is full.
void fnAddRecentGameNumber(SharedState& st, std::string_view dealNumber);

} // namespace kst
