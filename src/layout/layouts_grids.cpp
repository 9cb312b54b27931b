// Whole-table layouts whose tableau is a grid.
#include <algorithm>

#include "layout/layout_pass.h"

namespace kst::layout {

namespace {

// A grid of k columns with the stock left of its second row and the second waste right of its
// last column; the waste is absent.
struct StockLeftGrid {
    int k, gx, gy, d, h;
};

void stockLeftGrid(LayoutPass& p, int code, const StockLeftGrid& gr) {
    const int CW = p.CW, CH = p.CH;
    int x0 = (p.W - gr.k * (CW + gr.gx)) / 2;
    int b = 70;
    if (x0 - CW - b - gr.d < 0) b = 35;
    if (x0 - CW - b - gr.d < 0) b = 15;
    if (x0 - CW - b - gr.d < 0) x0 = CW + 15 + p.M;
    int y0 = p.centred(gr.h, p.R[1]);
    int piles = code == 51 ? 16 : code == 93 ? 13 : code == 95 ? 12 : 9;
    for (int i = 0; i < piles; ++i) {
        int row = i / gr.k, col = i % gr.k;
        if (code == 93 && row == 2) col += 1; // the short third row under the middle columns
        p.tab(i, x0 + col * (CW + gr.gx), y0 + row * (CH + gr.gy));
    }
    int secondRowY = y0 + CH + gr.gy;
    int sty = code == 51 ? secondRowY + (CH + 10) / 2 : secondRowY;
    p.stk(kStockSlot, x0 - CW - b, sty);
    p.stk(kSecondWasteSlot, x0 + (gr.k - 1) * (CW + gr.gx) + CW + b, sty);
    p.stk(kWasteSlot, kStockAbsent, kStockAbsent);
    if (code != 79)
        for (int i = 0; i < 4; ++i)
            p.fnd(i, kFoundationAbsent, kFoundationAbsent);
}

// 053: a grid of word-269 rows on a four-row block of its own. The data keeps at least one
// column and no more rows than the block holds; when it does not, the columns grow until the
// grid fits.
void ownBlockGrid(LayoutPass& p) {
    const int n = p.n, CW = p.CW, CH = p.CH, T = p.T;
    int C1 = T + (p.B - T - (4 * CH + 45)) / 2;
    int rowsY[4] = {C1, C1 + CH + 10, C1 + 2 * CH + 20, C1 + 3 * CH + 45};
    int blockRows = p.smallScreen() ? 3 : 4;
    int rows = std::max(p.gridRows, 1);
    int c = std::max(n / rows, 1);
    while ((n + c - 1) / c > blockRows)
        ++c;
    int g, x0;
    if (p.smallScreen()) {
        g = tr(0.85 * CW);
        x0 = 15;
        rowsY[0] = p.Tb[1];
        rowsY[1] = p.Tb[2];
        rowsY[2] = p.Tb[3];
    } else {
        g = std::max((p.W - c * CW - 2) / (c + 1), tr(1.5 * CW));
        x0 = p.M + 10;
    }
    for (int i = 0; i < n; ++i)
        p.tab(i, x0 + (i % c) * (CW + g), rowsY[i / c]);
    if (p.smallScreen())
        p.stk(kSecondWasteSlot, p.tx(std::max(n - 1, 0)) + CW + g, p.Tb[3]);
    else
        p.stk(kSecondWasteSlot, x0, rowsY[3]);
}

// Rows of `perRow` piles from pile `first`, each row `step` lower, x gap `gap`.
void tabRows(LayoutPass& p, int first, int count, int perRow, int x, int y, int gap, int step) {
    for (int i = 0; i < count; ++i)
        p.tab(first + i, x + (i % perRow) * (p.CW + gap), y + (i / perRow) * step);
}

} // namespace

bool layoutGrids(LayoutPass& p, int code) {
    const int W = p.W, T = p.T, CW = p.CW, CH = p.CH, M = p.M;
    switch (code) {
    case 51:
        stockLeftGrid(p, code, {4, 10, 10, 10, 4 * CH + 30});
        return true;
    case 79:
        stockLeftGrid(p, code, {3, 20, 20, 10, 3 * CH + 60});
        return true;
    case 93: {
        int g = p.lowWindow() ? 6 : 10;
        stockLeftGrid(p, code, {5, g, g, g, 3 * (CH + g)});
        return true;
    }
    case 94:
        stockLeftGrid(p, code, {3, 10, 10, 10, 3 * CH + 30});
        return true;
    case 95:
        stockLeftGrid(p, code, {4, 10, 10, 10, 3 * CH + 30});
        return true;
    case 53:
        ownBlockGrid(p);
        return true;
    case 58: {
        auto [a, b] = p.lowWindow() ? std::pair{10, 30} : std::pair{30, 50};
        const int* C = p.C.data();
        // Raised above the grid, but never under the toolbars.
        int sty = std::max(C[1] - a, T + 2);
        p.stk(kStockSlot, M, sty);
        p.stk(kWasteSlot, M + CW + 15, sty);
        int x0 = p.sx(kWasteSlot) + b + CW;
        for (int row = 0; row < 4; ++row)
            p.tabRow(5 * row, 5, x0, C[1 + row], 10);
        p.fnd(0, p.tx(0) - 30 - CW, C[2]);
        p.fnd(1, p.tx(4) + 30 + CW, C[2]);
        p.fnd(2, p.fx(0), C[3]);
        p.fnd(3, p.fx(1), C[3]);
        return true;
    }
    case 66:
    case 68: {
        int e = p.smallScreen() ? 1 : 3;
        int x0 = (W - (6 * CW + 62)) / 2 + (code == 68 ? 50 + CW : 0);
        x0 = std::max(x0, 15);
        int y0 = p.centred(5 * CH + 4 * e, T + 2);
        tabRows(p, 0, 25, 5, x0, y0, 3, CH + (code == 68 ? 3 : e));
        if (code == 66) {
            p.stk(kStockSlot, p.tx(4) + CW + 50, p.ty(5) + CH / 3);
            p.stk(kSecondWasteSlot, p.sx(kStockSlot), p.ty(15) - CH / 3);
        } else {
            p.stk(kWasteSlot, x0 - CW - 50, p.ty(5));
        }
        return true;
    }
    case 71: {
        int b = p.smallScreen() ? 10 : 20;
        int y0 = p.centred(4 * CH + 3 * b, T + 2);
        int step = CW + 50;
        int x12 = std::max((W - 5 * CW - 200 - 2 * p.fan1) / 2, 55);
        int x0 = x12 + (CW + 50) / 2;
        int xs[4] = {x12 - 50, x12 - 50 + step, x12 + 3 * step + 50, x12 + 4 * step + 50};
        for (int i = 0; i < 4; ++i) {
            p.tab(i, x0 + i * step, y0);
            p.tab(4 + i, xs[i], y0 + CH + b);
            p.tab(8 + i, xs[i], y0 + 2 * (CH + b));
        }
        for (int i = 0; i < 5; ++i)
            p.tab(12 + i, x12 + i * step, y0 + 3 * (CH + b));
        p.stk(kSecondWasteSlot, p.tx(14) + p.fan1, p.ty(5) + (CH + b) / 2);
        return true;
    }
    case 78: {
        int a = tr(2.2 * CW);
        int e = p.smallScreen() ? 1 : 3;
        int y0 = p.centred(5 * CH + 4 * e, T + 2);
        if (p.s > 0) p.stk(kStockSlot, 10, y0);
        for (int i = 0; i < 4; ++i)
            p.fnd(i, a + 10 + i * a, y0);
        int rowY = y0 + CH + e;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 5; ++col) {
                int i = row * 5 + col;
                if (row == 3 && (col > 2 || i >= p.n)) continue;
                p.tab(i, 10 + col * a, rowY + row * (CH + e));
            }
        if (p.s == 2) p.stk(kWasteSlot, p.sx(kStockSlot) + CW + 15, p.sy(kStockSlot));
        if (p.f == 8) {
            // Eight foundations leave the tableau columns for one row right of the waste (of
            // the stock when there is no waste, from the left edge when there is neither).
            int anchor = fnIsPlaced(p.sx(kWasteSlot)) ? kWasteSlot : kStockSlot;
            if (fnIsPlaced(p.sx(anchor)))
                p.fnd(0, p.sx(anchor) + CW + CW / 6, p.sy(anchor));
            else
                p.fnd(0, 10, y0);
            for (int i = 1; i < 8; ++i)
                p.fnd(i, p.fx(i - 1) + CW + CW / 11, p.fy(0));
        }
        return true;
    }
    case 81: {
        int slot = p.stockShown == 1 ? kStockSlot : kWasteSlot;
        int sx = std::max((W - (8 * CW + 25 + 80)) / 2, 25);
        int y0 = p.centred(4 * CH + 30, T + 2);
        tabRows(p, 0, 20, 5, sx + CW + 40, y0, 5, CH + 10);
        p.stk(slot, sx, p.ty(5) + (CH + 10) / 2);
        int fx = p.tx(19) + 40 + CW + 5;
        for (int i = 0; i < 4; ++i) {
            p.fnd(i, fx, p.ty(5 * i));
            p.fnd(4 + i, fx + CW + 5, p.ty(5 * i));
        }
        return true;
    }
    case 88: {
        int x0 = std::max((W - 10 * CW - 40) / 2, 10);
        int y0 = p.centred(4 * CH + 60, T + 10);
        for (int i = 0; i < 18; ++i)
            p.tab(i, x0 + (i % 5) * (2 * CW + 10), y0 + (i / 5) * (CH + 20));
        p.stk(kSecondWasteSlot, p.tx(4), p.ty(17) + 15);
        return true;
    }
    case 89:
    case 92: {
        bool low = p.lowWindow();
        int cols = code == 89 ? 4 : 5;
        int g = code == 89 ? (low ? 48 : 65) : (low ? 8 : 12);
        int v = code == 89 ? (low ? 10 : 20) : (low ? 15 : 25);
        int sx = code == 89 ? (W - 6 * CW - 5 * g) / 2 : (W - 8 * CW - 13 * g) / 2;
        sx = std::max(sx, 20);
        int x0 = sx + CW + (code == 89 ? g / 2 : 4 * g);
        int y0 = p.centred(4 * CH + 3 * v, T + 10);
        tabRows(p, 0, 4 * cols, cols, x0, y0, g, CH + v);
        int sty = y0 + CH + v - 15;
        p.stk(kStockSlot, sx, sty);
        p.stk(kWasteSlot, sx, sty + CH + v + 15);
        int fx = p.tx(cols - 1) + CW + (code == 89 ? 5 * g / 3 : 4 * g);
        for (int i = 0; i < 4; ++i) {
            p.fnd(i, fx, p.ty(cols * i));
            if (code == 92) p.fnd(4 + i, fx + CW + g, p.ty(cols * i));
        }
        return true;
    }
    case 91: {
        int g = p.smallScreen() ? 5 : 20;
        int x0 = std::max((W - 7 * CW - 9 * g) / 2, 20);
        for (int row = 0; row < 3; ++row)
            p.tabRow(3 * row, 3, x0, p.R[size_t(1 + row)], g);
        int fx = p.tx(2) + CW + 3 * g;
        for (int row = 0; row < 4; ++row)
            p.fndRow(4 * row, 4, fx, p.R[size_t(1 + row)], g);
        p.stk(kStockSlot, x0, p.R[4] + 15);
        p.stk(kWasteSlot, x0 + CW + 20, p.R[4] + 15);
        return true;
    }
    case 115: {
        int gv = p.lowWindow() ? 2 : 4;
        int g = gv, v = gv;
        int x0 = std::max((W - 10 * CW - 15 * g) / 2, 10);
        int y0 = p.centred(4 * CH + 3 * v, T + 10);
        tabRows(p, 0, 12, 4, x0, y0, g, CH + v);
        p.stk(kStockSlot, p.tx(1) - 11, p.ty(11) + CH + v + 15);
        p.stk(kWasteSlot, p.tx(1) + CW + 11, p.sy(kStockSlot));
        int f0x = p.tx(3) + CW + 4 * g;
        for (int i = 0; i < 8; ++i)
            p.fnd(i, f0x + (i % 2) * (CW + g), y0 + (i / 2) * (CH + v));
        tabRows(p, 12, 16, 4, p.fx(1) + CW + 4 * g, y0, g, CH + v);
        return true;
    }
    default:
        return false;
    }
}

} // namespace kst::layout
