#include "engine/grid_checks.h"

#include <cstdlib>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/cards.h"
#include "engine/piles.h"

namespace kst {

namespace {

struct SelectionRun {
    int firstSlot = -1; // slot of the first selected card met in the grid
    int lastSlot = -1;  // slot of the last card counted
    bool contiguous = true;
};

// Walks the grid the way both selection tests need it.
SelectionRun walkSelection(const SharedState& st) {
    std::string_view grid = fnPile(st.TableauPiles, 0);
    std::string_view selection = fnPile(st.FoundationPiles, 0);
    int wanted = fnPileCardCount(selection);
    SelectionRun run;
    int counted = 0;
    for (int slot = 0; size_t(3 * slot + 3) <= grid.size() && counted < wanted; ++slot) {
        int code = fnCardAt(grid, size_t(3 * slot));
        if (code == 0) continue;
        bool selected = fnCardInString(fnCardText(code), selection);
        if (run.firstSlot < 0) {
            if (!selected) continue;
            run.firstSlot = slot;
        } else if (!selected) {
            run.contiguous = false;
            break;
        }
        run.lastSlot = slot;
        ++counted;
    }
    return run;
}

} // namespace

bool fnGridAdjacent5(int a, int b) {
    auto row = [](int s) { return s / 5 + 1; };
    auto column = [](int s) { return (s + 1) % 5 == 0 ? 5 : (s + 1) % 5; };
    return a != b && std::abs(row(a) - row(b)) <= 1 && std::abs(column(a) - column(b)) <= 1;
}

bool fnGridPileMatchCheck(const SharedState& st) {
    return walkSelection(st).contiguous;
}

bool fnGridPairCheck(const SharedState& st) {
    int type = st.GameDef[gd::GameType];
    if ((type != 21 && type != 22) || fnPile(st.FoundationPiles, 0).empty()) return false;
    SelectionRun run = walkSelection(st);
    if (run.firstSlot < 0) return false;
    std::string_view grid = fnPile(st.TableauPiles, 0);
    int before = run.firstSlot - 2, after = run.lastSlot + 2;
    if (before < 0 || size_t(3 * after + 3) > grid.size()) return false;
    int a = fnCardAt(grid, size_t(3 * before)), b = fnCardAt(grid, size_t(3 * after));
    return fnCardRank(a) == fnCardRank(b) || fnCardSuit(a) == fnCardSuit(b);
}

bool fnGridColumnFree(const SharedState& st, std::string_view pileName) {
    int rows = st.GameDef[gd::GridRows], columns = st.GameDef[gd::GridColumns];
    if (rows <= 0 || columns <= 0) return true;
    int index = fnPileNumber(pileName, "Fila", 2) - 1;
    if (index < 0) return true;
    for (int below = index + columns; below < rows * columns && below < kTableauPiles;
         below += columns)
        if (fnPileCount(st.TableauPiles, below) > 0) return false;
    return true;
}

} // namespace kst
