// Poker hands of the poker-square grid: five cards, their name and points.
#pragma once

#include <string>

namespace kst {

// The points of the hand (0 when it is none) and its name (empty when none).
int fnPokerHandScore(int c1, int c2, int c3, int c4, int c5, std::string& name);

} // namespace kst
