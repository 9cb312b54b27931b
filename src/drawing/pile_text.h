// Reading pile strings and the card table from the window side.
#pragma once

#include <string>
#include <vector>

namespace kst {

struct SharedState;

// The card codes of a pile string, bottom card first ("000" gives 0, an empty slot).
std::vector<int> pileCodes(const std::string& pile);
// The face-up flag of a card in the card table; codes outside the table read face up.
bool cardFaceUp(const SharedState& st, int code);

} // namespace kst
