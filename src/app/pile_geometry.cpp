/*
 * Stores and reads the pile coordinates of st.geometry through two bounds-checked helpers, at and
 * put. Setters keep y in table pixels, and getters take the current scroll offset off, so
 * scrolling moves every pile without rewriting the stored places. fnSetPilesAbsent resets all
 * groups before a layout fills in the piles it uses.
 */
#include "app/pile_geometry.h"

#include "app/shared_state.h"

namespace kst {

namespace {

// An index outside the group gives the group's absent value, so callers see an unused pile.
template <size_t N> int at(const std::array<int, N>& a, int i, int absent) {
    return i >= 0 && size_t(i) < N ? a[size_t(i)] : absent;
}

// A write outside the group is dropped silently.
template <size_t N> void put(std::array<int, N>& a, int i, int v) {
    if (i >= 0 && size_t(i) < N) a[size_t(i)] = v;
}

int scroll(const SharedState& st) {
    return st.PlayState[ps::VertScrollOffset];
}

} // namespace

void fnSetPilesAbsent(PileGeometry& g) {
    g.StockX.fill(kStockAbsent);
    g.StockY.fill(kStockAbsent);
    g.FoundationX.fill(kFoundationAbsent);
    g.FoundationY.fill(kFoundationAbsent);
    g.TableauX.fill(kTableauAbsent);
    g.TableauY.fill(kTableauAbsent);
    g.ReserveX.fill(kReserveAbsent);
    g.ReserveY.fill(kReserveAbsent);
}

int fnStockX(const SharedState& st, int i) {
    return at(st.geometry.StockX, i, kStockAbsent);
}
int fnStockY(const SharedState& st, int i) {
    // An absent pile stays absent after the subtraction as long as the offset is not negative:
    // -10000 with offset 40 gives -10040, still not above kPileAbsent.
    return at(st.geometry.StockY, i, kStockAbsent) - scroll(st);
}
int fnFoundX(const SharedState& st, int i) {
    return at(st.geometry.FoundationX, i, kFoundationAbsent);
}
int fnFoundY(const SharedState& st, int i) {
    return at(st.geometry.FoundationY, i, kFoundationAbsent) - scroll(st);
}
int fnReserveX(const SharedState& st, int i) {
    return at(st.geometry.ReserveX, i, kReserveAbsent);
}
int fnReserveY(const SharedState& st, int i) {
    return at(st.geometry.ReserveY, i, kReserveAbsent) - scroll(st);
}
int fnTableauX(const SharedState& st, int i) {
    return at(st.geometry.TableauX, i, kTableauAbsent);
}
int fnTableauTop(const SharedState& st, int i) {
    return at(st.geometry.TableauY, i, kTableauAbsent) - scroll(st);
}

void fnSetStockX(SharedState& st, int i, int v) {
    put(st.geometry.StockX, i, v);
}
void fnSetStockY(SharedState& st, int i, int v) {
    // Do not pass a value from fnStockY back in unchanged: 300 with offset 40 reads as 260, and
    // storing 260 would then read as 220.
    put(st.geometry.StockY, i, v);
}
void fnSetFoundX(SharedState& st, int i, int v) {
    put(st.geometry.FoundationX, i, v);
}
void fnSetFoundY(SharedState& st, int i, int v) {
    put(st.geometry.FoundationY, i, v);
}
void fnSetReserveX(SharedState& st, int i, int v) {
    put(st.geometry.ReserveX, i, v);
}
void fnSetReserveY(SharedState& st, int i, int v) {
    put(st.geometry.ReserveY, i, v);
}

} // namespace kst
