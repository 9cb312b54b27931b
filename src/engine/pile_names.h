// Pile names as the move targets and the screen know them, and where a card stands.
#pragma once

#include <string>
#include <vector>

namespace kst {

struct SharedState;

// "Mazzo", "Mazzo_Vis", "Mazzo_Waste", "Fila"n, "Dest"n or "Appogg"n for a pile kind (namespace
// kind) and a 0-based index; "" for any other kind.
std::string fnPileName(int pileKind, int index);

// The pile list of a kind (the stock group for stock, waste and second waste) and the index in it.
std::vector<std::string>* fnPileList(SharedState& st, int pileKind, int& index);

// Where a card stands: the pile kind, its 0-based index and the card's 0-based slot, found in the
// order in which a removal searches, so it names the pile that the removal will change.
struct CardSpot {
    int pileKind = -1; // kind::NotFound when the card is on no pile
    int index = 0;
    int slot = 0;
    std::string name() const { return fnPileName(pileKind, index); }
};
CardSpot fnFindCardSpot(const SharedState& st, int card);

} // namespace kst
