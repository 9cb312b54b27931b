#include "support/layout_check.h"

#include <cstdio>
#include <cstdlib>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/piles.h"
#include "layout/card_positions.h"
#include "layout/geometry_dump.h"

namespace kst::test {

namespace {

// The stock-group slots a game uses: those shown on the table, the stock when neither is shown;
// the second waste when counted.
bool stockSlotInUse(const SharedState& st, int slot) {
    const auto& w = st.GameDef;
    if (slot == kSecondWasteSlot) return w[gd::SecondWasteCount] > 0;
    if (w[gd::StockCount] < 1) return false;
    bool wasteShown = w[gd::WasteOnTable] == 1;
    return slot == kWasteSlot ? wasteShown : w[gd::StockOnTable] == 1 || !wasteShown;
}

bool inUse(const SharedState& st, PileId p) {
    switch (p.kind) {
    case PileKind::Stock:
        return stockSlotInUse(st, p.index);
    case PileKind::Foundation:
        return p.index < fnFoundationsInUse(st);
    case PileKind::Tableau:
        return p.index < fnTableausInUse(st);
    case PileKind::Reserve:
        return p.index < fnReservesInUse(st);
    case PileKind::None:
        break;
    }
    return false;
}

// Piles a layout draws over each other on purpose: the rows of a pyramid, the inner cross of the
// diamond, the stacked foundation rows of the square frame.
bool stackedByDesign(int tableauCode, PileKind a, PileKind b) {
    if (a != b) return false;
    return (tableauCode == 54 && a == PileKind::Tableau) ||
           ((tableauCode == 62 || tableauCode == 116) && a == PileKind::Foundation);
}

// Drawn pixels: a card covers left .. left + width - 1.
bool overlap(const PileRect& a, const PileRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string join(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& s : items)
        out += (out.empty() ? "" : ", ") + s;
    return out;
}

} // namespace

std::string LayoutProblems::text() const {
    std::string out;
    if (!placement.empty()) out += "placement: " + join(placement) + "\n";
    if (!fit.empty()) out += "outside the table: " + join(fit) + "\n";
    if (!overlap.empty()) out += "overlapping: " + join(overlap) + "\n";
    return out;
}

LayoutProblems fnCheckLayout(const SharedState& st) {
    LayoutProblems out;
    const TableArea& area = st.geometry.area;
    auto placed = fnPlacedPiles(st);
    auto isPlaced = [&](PileId p) {
        for (const PlacedPile& q : placed)
            if (q.pile == p) return true;
        return false;
    };
    for (PileKind kind :
         {PileKind::Stock, PileKind::Foundation, PileKind::Tableau, PileKind::Reserve}) {
        int slots = kind == PileKind::Stock        ? kStockSlots
                    : kind == PileKind::Foundation ? kFoundationSlots
                    : kind == PileKind::Tableau    ? kTableauSlots
                                                   : kReserveSlots;
        for (int i = 0; i < slots; ++i) {
            PileId p{kind, i};
            if (inUse(st, p) != isPlaced(p))
                out.placement.push_back(fnPileIdName(p) + (inUse(st, p) ? " unplaced" : " placed"));
        }
    }
    if (st.geometry.spilledPiles > 0)
        out.placement.push_back(std::to_string(st.geometry.spilledPiles) + " spilled");
    for (const PlacedPile& p : placed)
        if (p.base.left < 0 || p.base.right > area.width || p.base.top < area.top)
            out.fit.push_back(fnPileIdName(p.pile));
    int code = st.GameDef[gd::TableauLayout];
    for (size_t i = 0; i < placed.size(); ++i)
        for (size_t j = i + 1; j < placed.size(); ++j) {
            const PlacedPile &a = placed[i], &b = placed[j];
            if (stackedByDesign(code, a.pile.kind, b.pile.kind)) continue;
            if (overlap(a.base, b.base))
                out.overlap.push_back(fnPileIdName(a.pile) + "/" + fnPileIdName(b.pile));
        }
    return out;
}

std::vector<std::string> fnCheckDealtTable(const SharedState& st) {
    std::vector<std::string> out;
    const TableArea& area = st.geometry.area;
    const int right = area.width - 2; // the layout keeps two pixels clear of the scroll bar
    const int code = st.GameDef[gd::TableauLayout];
    const auto placed = fnPlacedPiles(st);
    for (const PlacedPile& p : placed) {
        const std::string name = fnPileIdName(p.pile);
        if (p.base.bottom > area.bottom) out.push_back(name + " below the table");
        const int count = fnCardsInPile(st, p.pile);
        const int style = fnSpreadStyle(st, p.pile.kind);
        if (p.pile.kind == PileKind::Stock || count < 2 || style == spread::VerticalFan ||
            style == spread::Grid || style == spread::CardWidthRow)
            continue;
        const PileRect top = fnCardRectInPile(st, p.pile, count - 1);
        if (top.right >= right || top.bottom > area.bottom)
            out.push_back(name + "'s cards off the table");
        for (const PlacedPile& q : placed)
            if (!(q.pile == p.pile) && !stackedByDesign(code, p.pile.kind, q.pile.kind) &&
                overlap(top, q.base))
                out.push_back(name + "'s cards over " + fnPileIdName(q.pile));
    }
    return out;
}

void fnDumpLayoutPicture(const SharedState& st, std::string stem) {
    const char* dir = std::getenv("KESTROVA_LAYOUT_DUMP");
    if (!dir) return;
    for (char& c : stem)
        if (c == ' ' || c == '\'') c = '_';
    if (FILE* f = std::fopen((std::string(dir) + "/" + stem + ".svg").c_str(), "w")) {
        std::fputs(fnPileGeometrySvg(st).c_str(), f);
        std::fclose(f);
    }
}

} // namespace kst::test
