// The grid of spread style 8: tableau pile 1 lists the grid's cards, and every "000" entry
// moves on to the next slot. Slots run in rows of screen width / (card width + 12) columns,
// odd rows from right to left, starting at the place of tableau pile 1.
#pragma once

namespace kst {

struct SharedState;

// Window position of a card's slot; false (x and y -1) when the card is not in the grid.
bool fnGridCardPosition(const SharedState& st, int code, int& x, int& y);
// The slot of the entries that start before character position n (1-based) of tableau pile 1,
// and the code of the last of them (0 when there is none).
void fnGridSlotPosition(const SharedState& st, int& x, int& y, int& code, int n);
// Window position of slot k.
void fnGridSlotPlace(const SharedState& st, int k, int& x, int& y);
// The slot of entry j (0-based) of tableau pile 1: the "000" entries up to and including it.
int fnGridSlotOfEntry(const SharedState& st, int j);

} // namespace kst
