#include "layout/pile_id.h"

#include "app/pile_geometry.h"
#include "app/shared_state.h"
#include "engine/cards.h"
#include "engine/piles.h"

#include <tuple>

namespace kst {

namespace {

PileId numbered(PileKind kind, int n, int slots) {
    if (n < 1 || n > slots) return {};
    return {kind, n - 1};
}

const std::vector<std::string>* listOf(const SharedState& st, PileKind kind) {
    switch (kind) {
    case PileKind::Stock:
        return &st.StockPiles;
    case PileKind::Foundation:
        return &st.FoundationPiles;
    case PileKind::Tableau:
        return &st.TableauPiles;
    case PileKind::Reserve:
        return &st.ReservePiles;
    case PileKind::None:
        break;
    }
    return nullptr;
}

} // namespace

PileId fnParsePileName(std::string_view name) {
    if (name == "Mazzo") return {PileKind::Stock, kStockSlot};
    if (name == "Mazzo_Vis") return {PileKind::Stock, kWasteSlot};
    if (name == "Mazzo_Waste") return {PileKind::Stock, kSecondWasteSlot};
    // The number is at most two digits and nothing may follow it.
    for (auto [prefix, kind, slots] : {std::tuple{"Dest", PileKind::Foundation, kFoundationSlots},
                                       std::tuple{"Fila", PileKind::Tableau, kTableauSlots},
                                       std::tuple{"Appogg", PileKind::Reserve, kReserveSlots}}) {
        std::string_view pre(prefix);
        if (!name.starts_with(pre)) continue;
        if (name.size() > pre.size() + 2) return {};
        return numbered(kind, fnPileNumber(name, pre, 2), slots);
    }
    return {};
}

std::string fnPileIdName(PileId pile) {
    std::string n = std::to_string(pile.index + 1);
    switch (pile.kind) {
    case PileKind::Stock:
        return pile.index == kStockSlot   ? "Mazzo"
               : pile.index == kWasteSlot ? "Mazzo_Vis"
                                          : "Mazzo_Waste";
    case PileKind::Foundation:
        return "Dest" + n;
    case PileKind::Tableau:
        return "Fila" + n;
    case PileKind::Reserve:
        return "Appogg" + n;
    case PileKind::None:
        break;
    }
    return "";
}

std::string_view fnPileCards(const SharedState& st, PileId pile) {
    const auto* list = listOf(st, pile.kind);
    return list ? fnPile(*list, pile.index) : std::string_view();
}

std::string* fnPileString(SharedState& st, PileId pile) {
    // The lists belong to `st`, which the caller may change.
    auto* list = const_cast<std::vector<std::string>*>(listOf(st, pile.kind));
    if (!list || pile.index < 0 || size_t(pile.index) >= list->size()) return nullptr;
    return &(*list)[size_t(pile.index)];
}

int fnCardsInPile(const SharedState& st, PileId pile) {
    return fnPileCardCount(fnPileCards(st, pile));
}

int fnPileEntry(std::string_view cards, int k) {
    return k < 0 ? 0 : fnCardAt(cards, size_t(k) * 3);
}

} // namespace kst
