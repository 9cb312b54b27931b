// Whole-table layouts whose piles stand in horizontal rows.
#include <algorithm>

#include "layout/layout_pass.h"

namespace kst::layout {

namespace {

// 056: foundations in a row over two rows of six tableau piles, the stock group on the left.
void foundationsOverTwelve(LayoutPass& p) {
    const int CW = p.CW, CH = p.CH, f = p.f;
    bool small = p.smallScreen();
    int A1 = p.T + (small ? 25 : 45);
    int A2 = A1 + CH + (small ? 35 : 65);
    int A3 = A2 + CH + (small ? 20 : 40);
    int m = p.M + (small ? 3 : 8);
    int g = std::clamp((p.W - f * CW - m) / (f + 1), 4, 20);
    int f0x = std::max((p.W - m - (8 * CW + 7 * g)) / 2, m);
    // The tableau's right edge is the last foundation's, or where the eighth would stand.
    int lastX = f0x + 7 * (CW + g);
    if (f == 4) f0x += 4 * CW + 3 * g;
    p.fndRow(0, f, f0x, A1, g);
    if (f > 0) lastX = p.fx(f - 1);
    int gt = p.r == 2 ? tr(g / 1.5) : g;
    for (int i = 5; i >= 0; --i) {
        int x = lastX - (5 - i) * (CW + gt);
        p.tab(i, x, A2);
        p.tab(6 + i, x, A3);
    }
    int stx = (f == 8 ? p.fx(2) : p.tx(0)) - 2 * CW - 2 * g + (CW + g) / 2;
    p.stk(kStockSlot, stx, A2);
    if (p.s == 2) p.stk(kWasteSlot, stx, A3);
    if (p.s == 1 && p.stockShown == 0 && p.wasteShown == 1) {
        p.stk(kWasteSlot, stx, A2);
        p.stk(kStockSlot, kStockAbsent, kStockAbsent);
    }
    if (p.r == 2) {
        p.res(0, f0x, p.ty(11));
        p.res(1, f0x + CW + g, p.ty(11));
    }
}

// 082: one or two rows of tableau piles with the stock on the left and a column of foundations
// (two with eight) on the right.
void tableauRowsFoundationColumn(LayoutPass& p) {
    const int CW = p.CW, CH = p.CH, n = p.n, f = p.f, s = p.s;
    int g = 15, a = 60, c;
    int k = n == 13 ? 6 : 5;
    if (f == 8 && s > 0) {
        c = 3;
        g = 7;
        a = n == 13 ? 12 : 30;
    } else {
        c = (f == 8 || s > 0) ? 2 : 1;
    }
    int t0x = std::max((p.W - (k + 1 + c) * CW - 6 * g - a - g * (c - 1)) / 2, 10);
    int t0y = p.R[1];
    if (s > 0) {
        int stx = t0x - g / 2;
        if (stx < 15) {
            t0x += 15 - stx;
            stx = 15;
        }
        p.stk(kStockSlot, stx, t0y);
        if (s == 2) p.stk(kWasteSlot, stx, t0y + CH + 15 + 2 * c);
        t0x += CW + a / 2;
    }
    p.tabRow(0, k + 1, t0x, t0y, g);
    int f0x = p.tx(k) + CW + a;
    if (s == 1) f0x += g / 2 - a / 2;
    // The column's gaps share the height left below the first foundation; on a table too low
    // for four cards they shrink to 2 pixels and the column runs on below, never overlapping.
    int v = std::max((p.B - (t0y + CH) - 3 * CH - (p.R[1] - p.T)) / 3, 2);
    for (int i = 0; i < 4; ++i) {
        p.fnd(i, f0x, t0y + i * (CH + v));
        if (f == 8) p.fnd(4 + i, f0x + CW + g, t0y + i * (CH + v));
    }
    int j = n == 13 ? 7 : 6;
    p.tabRow(j, 6, t0x, p.fy(2) + CH / 2, g);
}

} // namespace

bool layoutRows(LayoutPass& p, int code) {
    const int W = p.W, T = p.T, CW = p.CW, CH = p.CH, M = p.M;
    const auto& R = p.R;
    bool low = p.lowWindow(), small = p.smallScreen();
    switch (code) {
    // ---- Rows of foundations with the tableau below ----
    case 69: {
        p.stk(kWasteSlot, 25, R[1]);
        p.fndRow(0, 8, 25 + CW + 35, R[1], 5);
        p.res(0, p.fx(0), R[2]);
        for (int i = 4; i >= 0; --i)
            p.tab(i, p.fx(7) - (4 - i) * (CW + 20), R[2]);
        return true;
    }
    case 72: {
        auto [a, e] = small ? std::pair{15, 1} : std::pair{22, 3};
        int f0x = std::max((W - 8 * CW - 96) / 2, 15);
        int f0y = p.centred(5 * CH + 4 * e, T + 2);
        p.fndRow(0, 4, f0x, f0y, 8);
        p.fndRow(4, 4, p.fx(3) + CW + 48, f0y, 8);
        int t0x = std::max((W - 9 * CW - 8 * a - 3 * p.fan19 - 5) / 2, 1);
        int t0y = f0y + CH + e;
        p.tabRow(0, 9, t0x, t0y, a);
        p.tabRow(9, 9, t0x, t0y + CH + e, a);
        int t18x = std::max((W - 8 * CW - 7 * a - 3 * p.fan19 - 5) / 2, 1);
        int t18y = t0y + 2 * (CH + e);
        p.tabRow(18, 8, t18x, t18y, a);
        p.resRow(0, 8, std::max((W - 8 * CW - 98) / 2, 15), t18y + CH + e, 14);
        return true;
    }
    case 75: {
        int f0x = std::max((W - 8 * CW - 85) / 2, 5);
        int f0y = p.centred(3 * CH + 70, T + 5);
        p.fndRow(0, 8, f0x, f0y, 10);
        p.fndRow(8, 8, f0x, f0y + CH + 10, 10);
        int sty = p.fy(8) + CH + 60;
        p.stk(kStockSlot, p.fx(3) - 15, sty);
        p.stk(kWasteSlot, p.fx(4) + 15, sty);
        return true;
    }
    case 76: {
        p.fndRow(0, 8, CW + 50, T + 5, 3);
        p.fndRow(8, 8, CW + 50, T + 5 + CH + 3, 3);
        p.tabRow(0, 9, std::max((W - 9 * CW - 85) / 2, 5), p.fy(8) + CH + 5, 10);
        p.stk(kStockSlot, 20, p.fy(8));
        return true;
    }
    case 83: {
        int t0x = std::max((W - 9 * CW - 80) / 2, 10);
        int sty = T + 25;
        p.fndRow(0, 8, t0x + (CW + 10) / 2, sty + CH + 10, 10);
        p.stk(kStockSlot, p.fx(1), sty);
        p.stk(kWasteSlot, p.fx(1) + CW + 30, sty);
        p.res(0, p.fx(4), sty);
        p.tabRow(0, 9, t0x, p.fy(0) + CH + 10, 10);
        return true;
    }
    case 85: {
        int e = low ? 7 : 15;
        int f0x = 25, f0y = p.centred(4 * CH + 3 * e + 30, T + 3);
        int g = std::max((W - 4 * CW - f0x) / 4 - 10, tr(1.5 * CW));
        p.fndRow(0, 4, f0x, f0y, g);
        int t0y = f0y + CH + e + 15;
        p.tabRow(0, 4, f0x, t0y, g);
        p.tabRow(4, 4, f0x, t0y + CH + e, g);
        int sty = p.ty(4) + CH + e + 15;
        p.stk(kStockSlot, f0x, sty);
        for (int i = 0; i < 3; ++i)
            p.res(i, p.fx(1 + i), sty);
        return true;
    }
    case 86: {
        int g = low ? 8 : 10;
        int stx = std::max((W - 9 * CW - 9 * g - 15) / 2 - 10, 25);
        int sty = T + 20;
        p.stk(kStockSlot, stx, sty);
        p.fndRow(0, 8, stx + CW + 2 * g, sty, g);
        int t0x = stx + (p.fx(7) + CW - stx - 8 * CW - 7 * g) / 2;
        p.tabRow(0, 8, t0x, sty + CH + 10, g);
        for (int i = 0; i < 6; ++i)
            p.res(i, p.tx(1 + i), R[5]);
        return true;
    }
    case 87: {
        int f0x = std::max((W - 8 * CW - 70) / 2, 10);
        p.fndRow(0, 8, f0x, R[1], 10);
        int t0y = R[1] + CH + 25;
        for (int i = 0; i < 5; ++i)
            p.tab(i, p.fx(3 + i), t0y);
        p.res(0, p.fx(2) - 20, t0y);
        int stx = f0x + (CW + 10) / 2;
        p.stk(kStockSlot, stx, t0y);
        p.stk(kWasteSlot, stx, t0y + CH + 25);
        return true;
    }
    case 103: {
        int y0 = p.centred(2 * CH + 45 + 60, T + 2);
        p.fndRow(0, 8, std::max((W - 8 * CW - 35) / 2, 25), y0, 5);
        p.stk(kStockSlot, p.fx(3) - 15, y0 + CH + 45);
        p.stk(kWasteSlot, p.fx(4) + 15, y0 + CH + 45);
        return true;
    }
    case 105: {
        int y0 = T + 5;
        int wax = std::max((W - 10 * CW - 55) / 2, 25);
        p.stk(kWasteSlot, wax, y0 + 5 + CH);
        p.fndRow(0, 8, wax + 20 + CW, y0, 5);
        p.fndRow(8, 8, wax + 20 + CW, y0 + 5 + CH, 5);
        p.tabRow(0, 8, wax + 20 + CW, p.fy(8) + 5 + CH, 5);
        return true;
    }
    case 107: {
        int f0x = std::max((W - 8 * CW - 70) / 2, 10);
        int f0y = p.centred(4 * CH + 50 + 20, T + 10);
        p.fndRow(0, 8, f0x, f0y, 10);
        int t0x = p.fx(2) + (CW + 10) / 2;
        for (int row = 0; row < 3; ++row)
            p.tabRow(3 * row, 3, t0x, f0y + CH + 30 + row * (CH + 10), 10);
        int stx = f0x + (t0x - f0x - CW) / 2;
        p.stk(kStockSlot, stx, p.ty(3) - CH / 2 - 20);
        p.stk(kWasteSlot, stx, p.ty(3) + CH / 2 + 20);
        return true;
    }
    case 108: {
        int e = low ? 6 : 10;
        int y0 = p.centred(4 * CH + 7 * e + 15 + 20, T + 15);
        p.stk(kStockSlot, CW / 2, y0);
        p.stk(kWasteSlot, CW / 2 + CW + 15, y0);
        int f0x = std::max((W - 4 * CW - 30) / 2, p.sx(kWasteSlot) + CW + 20);
        p.fndRow(0, 4, f0x, y0 + e, 10);
        int f4y = y0 + e + CH + e;
        p.fndRow(4, 8, f0x - 20 - 2 * CW, f4y, 10);
        int t0y = f4y + CH + 4 * e;
        p.tabRow(0, 8, p.fx(4) + 10, t0y, 7);
        p.tabRow(8, 8, p.fx(4) + 10, t0y + CH + 7, 7);
        return true;
    }
    case 80: {
        int stx = std::max((W - 5 * CW - 70) / 2, 25);
        int sty = T + 35;
        p.stk(kStockSlot, stx, sty);
        p.stk(kWasteSlot, stx, sty + CH + 30);
        p.fndRow(4, 4, stx + 40 + CW, sty, 10);
        p.fndRow(0, 4, stx + 40 + CW, sty + CH + 30, 10);
        return true;
    }
    case 101: {
        int f0x = std::max((W - 2 * CW - 50) / 2, 25);
        int f0y = p.centred(2 * CH + 30 + 80, T + 25);
        p.stk(kStockSlot, f0x, f0y + 30 + CH);
        p.stk(kWasteSlot, f0x + CW + 50, f0y + 30 + CH);
        p.fnd(0, f0x + (CW + 50) / 2, f0y);
        return true;
    }

    // ---- Rows of tableau piles with the other groups around them ----
    case 56:
        foundationsOverTwelve(p);
        return true;
    case 57: {
        auto [a, b] = small ? std::pair{3, 20} : std::pair{10, 45};
        int stx = (W - 2 * CW - 15) / 2;
        p.stk(kStockSlot, stx, R[1] + b);
        p.stk(kWasteSlot, stx + CW + 15, R[1] + b);
        int t0x = std::max((W - 6 * CW - 5 * a) / 2, CW + 5 * a + 25);
        p.tabRow(0, 6, t0x, R[2] + b, a);
        p.tabRow(6, 6, t0x, R[3] + b, a);
        int e = small ? 15 : 50;
        int lowY = small ? R[3] + 50 : R[4];
        p.fnd(0, t0x - CW - e, R[1]);
        p.fnd(1, p.tx(5) + CW + e, R[1]);
        p.fnd(2, p.fx(0), lowY);
        p.fnd(3, p.fx(1), lowY);
        return true;
    }
    case 63: {
        int w2y = T + 15;
        auto [b, c] = low ? std::pair{15, 2} : std::pair{30, 10};
        int t0x = std::max((W - (5 * CW + 40)) / 2, 10);
        int t0y = w2y + CH + 3 * c;
        p.tabRow(0, 5, t0x, t0y, 10);
        p.tabRow(5, 5, t0x, t0y + CH + c, 10);
        p.stk(kSecondWasteSlot, p.tx(2), w2y);
        p.stk(kStockSlot, p.tx(2), p.ty(9) + CH + b);
        return true;
    }
    case 64: {
        int wax = M + CW + 40;
        p.stk(kStockSlot, M, R[1]);
        p.stk(kWasteSlot, wax, R[1]);
        p.fndRow(0, 4, wax + CW + 70, R[1], 10);
        p.res(0, M, R[2]);
        p.res(1, wax, R[2]);
        p.res(2, M, R[3]);
        p.res(3, wax, R[3]);
        for (int i = 0; i < 4; ++i)
            p.tab(i, p.fx(i), R[2]);
        return true;
    }
    case 74: {
        int stx = std::max((W - 6 * CW - 70) / 2, 20), sty = T + 25;
        p.stk(kStockSlot, stx, sty);
        p.tabRow(0, 4, stx + CW + 30, sty + CH + 15, 10);
        p.fnd(0, p.tx(1) + (CW + 10) / 2, sty);
        return true;
    }
    case 77: {
        int g = small ? 3 : 10;
        int t0x = std::max((W - 8 * CW - 8 * g - 5) / 2, 16);
        p.tabRow(0, 8, t0x, p.C[1], g);
        for (int i = 0; i < 4; ++i)
            p.tab(8 + i, p.tx(2 + i), p.C[3]);
        p.stk(kSecondWasteSlot, t0x, p.C[4]);
        return true;
    }
    case 82:
        tableauRowsFoundationColumn(p);
        return true;
    case 96:
        p.stk(kStockSlot, 25, R[1]);
        p.tab(0, 25, R[2]);
        if (p.n2 == 1) p.stk(kSecondWasteSlot, 25 + CW + 25, R[1]);
        return true;
    case 98: {
        int t0x = std::max((W - 6 * CW - 50) / 2, 10);
        int sty = p.centred(3 * CH + 130, T + 15);
        p.stk(kStockSlot, t0x, sty);
        p.stk(kSecondWasteSlot, t0x + CW + 25, sty);
        int t0y = sty + CH + 40;
        p.tabRow(0, 6, t0x, t0y, 10);
        p.tabRow(6, 6, t0x, t0y + CH + 30, 10);
        return true;
    }
    case 99: {
        int t12x = std::max((W - 8 * CW - 70) / 2, 10);
        int w2y = std::max(T + (p.B - T - 3 * CH - 125) / 2, T + 5);
        p.tabRow(0, 6, t12x + CW + 10, w2y, 10);
        p.stk(kSecondWasteSlot, p.tx(5) + CW + CW / 2, w2y);
        p.tabRow(6, 6, t12x + CW + 10, w2y + CH + 50, 10);
        p.tabRow(12, 8, t12x, p.ty(6) + CH + 75, 10);
        return true;
    }
    case 100: {
        int g = small ? 3 : 6;
        int w2x = 25, w2y = R[1] + 15;
        p.stk(kSecondWasteSlot, w2x, w2y);
        int t0x = std::max((W - 7 * CW - 6 * g) / 2, w2x + CW + 30);
        p.tabRow(0, 7, t0x, w2y, g);
        for (int i = 0; i < 5; ++i) {
            p.tab(7 + i, p.tx(1 + i), R[3] + 15);
            p.tab(12 + i, p.tx(1 + i), R[4] + 15);
        }
        return true;
    }
    case 111: {
        int stx = std::max((W - 6 * CW - 130) / 2, 25), sty = T + CH / 2;
        p.stk(kStockSlot, stx, sty);
        p.tabRow(0, 4, stx + CW + 40, sty, 10);
        p.stk(kSecondWasteSlot, p.tx(3) + CW + 40, sty);
        return true;
    }
    case 112: {
        int stx = std::max((W - 4 * CW - 30) / 2 - 50 - CW, M + 10);
        int sty = p.centred(3 * CH + 50, T + 17);
        p.stk(kStockSlot, stx, sty);
        p.tabRow(0, 4, stx + CW + 50, sty, 10);
        p.fndRow(0, 4, stx + CW + 50, sty + CH + 25, 10);
        p.tabRow(4, 4, stx + CW + 50, sty + 2 * (CH + 25), 10);
        return true;
    }
    default:
        return false;
    }
}

} // namespace kst::layout
