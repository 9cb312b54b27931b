// Card places by pile name, as the drawing code asks for them: the layout library's routines
// behind the names "Mazzo", "Mazzo_Vis", "Mazzo_Waste", "Fila" + n, "Dest" + n, "Appogg" + n.
#pragma once

#include <string>

#include "app/shared_state.h"
#include "layout/card_positions.h"
#include "layout/grid_slots.h"
#include "layout/hit_test.h"

namespace kst {

// Top and left of card number count - n of the pile (n = 0: the top card); with includeLast the
// place of a card laid on top of it.
int cardTop(const SharedState& st, const std::string& pile, int n, bool includeLast);
int cardLeft(const SharedState& st, const std::string& pile, int n, bool includeLast);
// The bottom edge of the pile.
int pileBottom(const SharedState& st, const std::string& pile);

// The stock group's layout places, one per slot.
inline int& stockBaseX(SharedState& st, int i) {
    return st.geometry.StockBaseX[size_t(i)];
}
inline int& stockBaseY(SharedState& st, int i) {
    return st.geometry.StockBaseY[size_t(i)];
}
inline int& stockBaseYScrolled(SharedState& st, int i) {
    return st.geometry.StockBaseYScrolled[size_t(i)];
}

} // namespace kst
