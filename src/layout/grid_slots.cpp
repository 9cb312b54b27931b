#include "layout/grid_slots.h"

#include <algorithm>

#include "app/shared_state.h"
#include "layout/pile_id.h"

namespace kst {

namespace {

std::string_view gridPile(const SharedState& st) {
    return fnPileCards(st, {PileKind::Tableau, 0});
}

bool isPlaceholder(std::string_view cards, int j) {
    return cards.substr(size_t(j) * 3, 3) == "000";
}

} // namespace

void fnGridSlotPlace(const SharedState& st, int k, int& x, int& y) {
    int columnStep = st.CardWidth + 12;
    int columns = std::max(columnStep > 0 ? st.geometry.area.screenWidth / columnStep : 1, 1);
    int row = k / columns, column = k % columns;
    x = column * columnStep;
    if (row % 2 == 1) x = (columns - 1) * columnStep - x;
    x += fnTableauX(st, 0);
    y = row * (st.CardHeight + 8) + fnTableauTop(st, 0);
}

int fnGridSlotOfEntry(const SharedState& st, int j) {
    std::string_view cards = gridPile(st);
    int k = 0;
    for (int i = 0; i <= j && size_t(i) * 3 + 3 <= cards.size(); ++i)
        if (isPlaceholder(cards, i)) ++k;
    return k;
}

bool fnGridCardPosition(const SharedState& st, int code, int& x, int& y) {
    x = y = -1;
    std::string_view cards = gridPile(st);
    int k = 0;
    for (int j = 0; size_t(j) * 3 + 3 <= cards.size(); ++j) {
        if (fnPileEntry(cards, j) == code && code > 0) {
            fnGridSlotPlace(st, k, x, y);
            return true;
        }
        if (isPlaceholder(cards, j)) ++k;
    }
    return false;
}

void fnGridSlotPosition(const SharedState& st, int& x, int& y, int& code, int n) {
    std::string_view cards = gridPile(st);
    int k = 0;
    code = 0;
    // Entry j starts at character 3j + 1.
    for (int j = 0; 3 * j + 1 < n && size_t(j) * 3 + 3 <= cards.size(); ++j) {
        if (isPlaceholder(cards, j)) ++k;
        code = fnPileEntry(cards, j);
    }
    fnGridSlotPlace(st, k, x, y);
}

} // namespace kst
