#include "layout/drop_targets.h"

#include <algorithm>
#include <tuple>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/cards.h"
#include "layout/card_positions.h"
#include "layout/rect_overlap.h"

namespace kst {

namespace {

constexpr int kStockNoDrop = 4;
constexpr size_t kMostTried = 4;

// The top card's rectangle of a pile (its base when empty), as the drop search measures it.
PileRect topCardRect(const SharedState& st, PileId pile) {
    const int x = fnCardLeftInPile(st, pile, 0, false);
    const int y = fnCardTopInPile(st, pile, 0, false);
    return PileRect{x, y, x + st.CardWidth, y + st.CardHeight};
}

} // namespace

std::vector<DropCandidate> fnFindDropTargets(const SharedState& st, const PileRect& dragged) {
    std::vector<DropCandidate> found;
    auto consider = [&](PileKind group, int count, int slots, int targetKind) {
        for (int i = 0; i < std::min(count, slots); ++i) {
            const PileId pile{group, i};
            if (!fnPilePlaced(st, pile)) continue;
            const PileRect b = topCardRect(st, pile);
            if (fnRectsOverlap(dragged, b))
                found.push_back({fnRectsOverlapArea(dragged, b), targetKind, i});
        }
    };
    consider(PileKind::Foundation, st.GameDef.at(gd::FoundationCount), kFoundationSlots,
             kind::Foundation);
    consider(PileKind::Tableau, st.GameDef.at(gd::TableauCount), kTableauSlots, kind::Tableau);
    consider(PileKind::Reserve, st.GameDef.at(gd::ReserveCount), kReserveSlots, kind::Reserve);
    if (st.GameDef.at(gd::StockNoDrop) != kStockNoDrop) {
        const PileId waste{PileKind::Stock, 1};
        if (fnPilePlaced(st, waste) && fnRectsOverlap(dragged, topCardRect(st, waste)))
            found.push_back({fnRectsOverlapArea(dragged, topCardRect(st, waste)), kind::Waste, 0});
    }
    std::sort(found.begin(), found.end(), [](const DropCandidate& a, const DropCandidate& b) {
        return std::tie(a.overlap, a.targetKind, a.index) >
               std::tie(b.overlap, b.targetKind, b.index);
    });
    if (found.size() > kMostTried) found.resize(kMostTried);
    return found;
}

} // namespace kst
