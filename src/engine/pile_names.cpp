#include "engine/pile_names.h"

#include "app/shared_state.h"
#include "engine/cards.h"
#include "engine/piles.h"

namespace kst {

std::string fnPileName(int pileKind, int index) {
    switch (pileKind) {
    case kind::Stock:
        return "Mazzo";
    case kind::Waste:
        return "Mazzo_Vis";
    case kind::SecondWaste:
        return "Mazzo_Waste";
    case kind::Tableau:
        return "Fila" + std::to_string(index + 1);
    case kind::Foundation:
        return "Dest" + std::to_string(index + 1);
    case kind::Reserve:
        return "Appogg" + std::to_string(index + 1);
    default:
        return {};
    }
}

std::vector<std::string>* fnPileList(SharedState& st, int pileKind, int& index) {
    switch (pileKind) {
    case kind::Stock:
        index = kStockIndex;
        return &st.StockPiles;
    case kind::Waste:
        index = kWasteIndex;
        return &st.StockPiles;
    case kind::SecondWaste:
        index = kSecondWasteIndex;
        return &st.StockPiles;
    case kind::Tableau:
        return &st.TableauPiles;
    case kind::Foundation:
        return &st.FoundationPiles;
    case kind::Reserve:
        return &st.ReservePiles;
    default:
        return nullptr;
    }
}

CardSpot fnFindCardSpot(const SharedState& st, int card) {
    auto slotIn = [card](std::string_view pile) {
        for (size_t p = 0; p + 3 <= pile.size(); p += 3)
            if (fnCardAt(pile, p) == card) return int(p / 3);
        return -1;
    };
    auto found = [&](int pileKind, int index, std::string_view pile, CardSpot& out) {
        int slot = slotIn(pile);
        if (slot < 0) return false;
        out = {pileKind, index, slot};
        return true;
    };
    // The search order of the card removal.
    CardSpot s;
    if (found(kind::Waste, 0, fnPile(st.StockPiles, kWasteIndex), s)) return s;
    for (int i = 0, t = fnTableausInUse(st); i < t; ++i)
        if (found(kind::Tableau, i, fnPile(st.TableauPiles, i), s)) return s;
    for (int i = 0; i < kFoundationPiles; ++i)
        if (found(kind::Foundation, i, fnPile(st.FoundationPiles, i), s)) return s;
    if (found(kind::Stock, 0, fnPile(st.StockPiles, kStockIndex), s)) return s;
    if (found(kind::SecondWaste, 0, fnPile(st.StockPiles, kSecondWasteIndex), s)) return s;
    for (int i = 0; i < kReservePiles; ++i)
        if (found(kind::Reserve, i, fnPile(st.ReservePiles, i), s)) return s;
    return {};
}

} // namespace kst
