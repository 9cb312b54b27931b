// One pass of the pile layout: the measures every placement reads (rows, blocks, margin) and
// small helpers to put piles, rows and columns. Shared by the generic placement and the
// whole-table layouts; not part of the layout's interface.
#pragma once

#include <array>
#include <cmath>

#include "app/pile_geometry.h"
#include "layout/pile_layout.h"

namespace kst::layout {

// Cuts towards zero, for the few measures written with a fractional factor.
inline int tr(double v) {
    return int(std::trunc(v));
}

struct LayoutPass {
    PileGeometry& g;
    const LayoutGroups& groups;

    // Table measures: width (already reduced), window height, bottom and top of the area.
    int W = 0, H = 0, B = 0, T = 0;
    int screenW = 0, screenH = 0;
    int Sh = 0; // shadow offset
    int CW = 0, CH = 0;
    // Fan steps read by a few layouts (play-state words 1, 8 and 19).
    int fan1 = 0, fan8 = 0, fan19 = 0;
    int stockShown = 0, wasteShown = 0; // game-definition words 7 and 8
    int gridRows = 0;                   // game-definition word 269

    // Counts: stock group, foundations, tableau, reserves, second waste.
    int s = 0, f = 0, n = 0, r = 0, n2 = 0;

    int S = 10;                  // spacing
    std::array<int, 7> R{};      // rows R1..R6 (index 0 unused)
    std::array<int, 4> Tb{};     // three-row block T1..T3 (index 0 unused)
    std::array<int, 5> C{};      // four-row block C1..C4 (index 0 unused)
    int M = 10;                  // left margin
    static constexpr int G = 15; // fixed gap
    int X0 = 0;                  // restart left of the tableau (code 002)
    int tableauGap = 4; // gap of the tableau placement, read by foundation and reserve gaps

    bool smallScreen() const { return screenH < 500; }
    bool lowWindow() const { return H < 500; }
    // y of a block h high centred between the top and the bottom of the area, at least m.
    int centred(int h, int m) const {
        int y = T + (B - T - h) / 2;
        return y < m ? m : y;
    }

    // Stock group slots.
    int sx(int k) const { return g.StockX[size_t(k)]; }
    int sy(int k) const { return g.StockY[size_t(k)]; }
    void stk(int k, int x, int y) {
        g.StockX[size_t(k)] = x;
        g.StockY[size_t(k)] = y;
    }

    int fx(int i) const { return get(g.FoundationX, i, kFoundationAbsent); }
    int fy(int i) const { return get(g.FoundationY, i, kFoundationAbsent); }
    void fnd(int i, int x, int y) { set(g.FoundationX, g.FoundationY, i, x, y); }

    int tx(int i) const { return get(g.TableauX, i, kTableauAbsent); }
    int ty(int i) const { return get(g.TableauY, i, kTableauAbsent); }
    void tab(int i, int x, int y) { set(g.TableauX, g.TableauY, i, x, y); }

    int rx(int i) const { return get(g.ReserveX, i, kReserveAbsent); }
    int ry(int i) const { return get(g.ReserveY, i, kReserveAbsent); }
    void res(int i, int x, int y) { set(g.ReserveX, g.ReserveY, i, x, y); }

    // k piles from (x, y), each next CW + gap to the right.
    void tabRow(int first, int k, int x, int y, int gap) {
        for (int i = 0; i < k; ++i)
            tab(first + i, x + i * (CW + gap), y);
    }
    void fndRow(int first, int k, int x, int y, int gap) {
        for (int i = 0; i < k; ++i)
            fnd(first + i, x + i * (CW + gap), y);
    }
    void resRow(int first, int k, int x, int y, int gap) {
        for (int i = 0; i < k; ++i)
            res(first + i, x + i * (CW + gap), y);
    }
    // k piles from (x, y), each next CH + gap lower.
    void tabColumn(int first, int k, int x, int y, int gap) {
        for (int i = 0; i < k; ++i)
            tab(first + i, x, y + i * (CH + gap));
    }
    void fndColumn(int first, int k, int x, int y, int gap) {
        for (int i = 0; i < k; ++i)
            fnd(first + i, x, y + i * (CH + gap));
    }

  private:
    template <size_t N> static int get(const std::array<int, N>& a, int i, int absent) {
        return i >= 0 && size_t(i) < N ? a[size_t(i)] : absent;
    }
    template <size_t N>
    static void set(std::array<int, N>& xs, std::array<int, N>& ys, int i, int x, int y) {
        if (i < 0 || size_t(i) >= N) return;
        xs[size_t(i)] = x;
        ys[size_t(i)] = y;
    }
};

// The whole-table layouts by family; each returns false for a code it does not own.
bool layoutGrids(LayoutPass& p, int code);
bool layoutRows(LayoutPass& p, int code);
bool layoutColumnsAndFigures(LayoutPass& p, int code);

} // namespace kst::layout
