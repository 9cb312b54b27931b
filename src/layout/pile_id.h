// A pile named by its group and 0-based index, and the pile names the rest of the program uses
// ("Mazzo", "Mazzo_Vis", "Mazzo_Waste", "Dest" + n, "Fila" + n, "Appogg" + n, n 1-based).
#pragma once

#include <string>
#include <string_view>

namespace kst {

struct SharedState;

enum class PileKind { None, Stock, Foundation, Tableau, Reserve };

struct PileId {
    PileKind kind = PileKind::None;
    int index = 0; // 0-based; for the stock group the slot (0 stock, 1 waste, 2 second waste)
    bool operator==(const PileId&) const = default;
};

// None for a name that is none of the above or whose number is outside its group.
PileId fnParsePileName(std::string_view name);
std::string fnPileIdName(PileId pile);

// The pile's string (empty when the list does not hold it) and its number of entries.
std::string_view fnPileCards(const SharedState& st, PileId pile);
// The pile's string itself; null when the list does not hold it.
std::string* fnPileString(SharedState& st, PileId pile);
int fnCardsInPile(const SharedState& st, PileId pile);
// Entry k (0-based from the bottom) of a pile string; 0 for a "000" placeholder or past the end.
int fnPileEntry(std::string_view cards, int k);

} // namespace kst
