// Whole-table layouts whose piles stand in vertical columns, and those that draw a figure.
#include <algorithm>

#include "layout/layout_pass.h"

namespace kst::layout {

namespace {

void stockColumn(LayoutPass& p, int x, int stockY, int wasteY) {
    p.stk(kStockSlot, x, stockY);
    p.stk(kWasteSlot, x, wasteY);
}

void figureCross(LayoutPass& p) {
    const int CW = p.CW, CH = p.CH;
    auto [a, e] = p.lowWindow() ? std::pair{25, 7} : std::pair{35, 7};
    int t1x = std::max((p.W - 3 * CW - 2 * a) / 2, CW + 2 * a + 25);
    int t0x = t1x + CW + a;
    int t0y = p.centred(3 * CH + 2 * a, p.R[1]);
    int midY = t0y + a + CH;
    p.tab(0, t0x, t0y);
    p.tab(1, t1x, midY);
    p.tab(2, t0x, midY);
    p.tab(3, t0x + CW + a, midY);
    p.tab(4, t0x, midY + a + CH);
    int stx = t1x - CW - 2 * a;
    stockColumn(p, stx, t0y, midY);
    int t3x = p.tx(3), t4y = p.ty(4);
    p.fnd(0, t1x + e, t0y + e);
    p.fnd(1, t3x - e, t0y + e);
    p.fnd(2, t1x + e, t4y - e);
    p.fnd(3, t3x - e, t4y - e);
}

// 054: the staircase of a pyramid, each row half a card left of and below the one above.
void figureStaircase(LayoutPass& p) {
    const int CW = p.CW, CH = p.CH, W = p.W;
    bool small = p.smallScreen();
    int a = small ? 15 : 40;
    p.stk(kStockSlot, a, p.R[1]);
    p.stk(kWasteSlot, a, p.R[2] + 10);
    int step = CW / 2 + p.fan8 / 2;
    int t0x = (W - CW) / 2;
    // The sixth row must clear the stock column by more than 3 pixels.
    while (a + CW + 3 >= t0x - 5 * step)
        t0x += 3;
    int e = small ? 8 : -4;
    // Pile 7 continues the staircase, so an eighth row still has a place.
    for (int i = 0; i < 8; ++i)
        p.tab(i, t0x - i * step, p.R[1] + i * (CH / 2 - e));
    int rowEnd = p.tx(5) + 6 * CW + 5 * p.fan8;
    int w2x = W - a - CW;
    if (w2x < rowEnd) w2x = rowEnd + 3;
    p.stk(kSecondWasteSlot, w2x, p.R[1]);
}

// 061: a clock face of twelve foundations right of two rows of four tableau piles.
void figureRing(LayoutPass& p) {
    const int CW = p.CW, CH = p.CH;
    auto [g, h] = p.lowWindow() ? std::pair{2, 0} : std::pair{5, 15};
    int y0 = p.T + 15;
    p.tabRow(0, 4, 10, y0, g);
    int f0x = p.tx(3) + 4 * CW - 10;
    p.fnd(0, f0x, y0);
    p.fnd(1, f0x + CW + g, y0 + h);
    p.fnd(2, p.fx(1) + CW + g, p.fy(1) + CH / 2);
    p.fnd(3, p.fx(2) + CW / 2, p.fy(2) + CH + g);
    p.fnd(4, p.fx(2), p.fy(3) + CH + g);
    p.fnd(5, p.fx(1), p.fy(4) + CH / 2 + 10);
    p.fnd(6, p.fx(5) - CW - g, p.fy(5) + h);
    p.fnd(7, p.fx(6) - CW - g, p.fy(5));
    p.fnd(8, p.fx(7) - CW - g, p.fy(4));
    p.fnd(9, p.fx(8) - CW / 2, p.fy(3));
    p.fnd(10, p.fx(8), p.fy(2));
    p.fnd(11, p.fx(7), p.fy(1));
    p.tabRow(4, 4, 10, p.fy(4), g);
}

// 062: a diamond of eight foundations around an inner cross of four, no tableau. The upper
// diagonal pair mirrors the lower one about the middle row, so the figure is symmetric and moves
// with the table's top like every other pile.
void figureDiamond(LayoutPass& p) {
    const int CW = p.CW, CH = p.CH;
    int pp = tr(CW / 0.8), q = tr(CH / 1.3);
    int stx = p.M + 20, R1 = p.R[1];
    p.stk(kStockSlot, stx, R1);
    p.stk(kWasteSlot, stx + CW + 15, R1);
    int f0x = stx + CW + 15 + tr(1.5 * CW) + 2 * pp;
    p.fnd(0, f0x, R1);
    p.fnd(1, f0x + CW + pp, R1 + CH + q);
    p.fnd(2, f0x, p.fy(1) + CH + q);
    p.fnd(3, f0x - CW - pp, p.fy(1));
    int x4 = p.fx(3) + (f0x - p.fx(3)) / 2 - CW / 2;
    int x5 = f0x + (p.fx(1) - f0x) / 2 + CW / 2;
    int lowY = p.fy(1) + (p.fy(2) - p.fy(1)) / 2 + CH / 2;
    int highY = 2 * p.fy(1) - lowY;
    p.fnd(4, x4, highY);
    p.fnd(5, x5, highY);
    p.fnd(6, x5, lowY);
    p.fnd(7, x4, lowY);
    int midY = p.fy(1);
    p.fnd(8, f0x, midY - CH / 2 - 5);
    p.fnd(9, f0x + CW / 2 + 5, midY);
    p.fnd(10, f0x, midY + CH / 2 + 5);
    p.fnd(11, f0x - CW / 2 - 5, midY);
}

// 070: a plus of eight tableau piles with foundations at its corners and centre.
void figurePlus(LayoutPass& p) {
    const int CW = p.CW, CH = p.CH;
    const int a = 23, e = 2;
    int t0y = p.centred(5 * CH + 4 * e, p.T + 2);
    int stx = p.M + 10;
    p.stk(kStockSlot, stx, t0y + 25);
    p.stk(kWasteSlot, stx + CW + 30, t0y + 25);
    int t0x = (p.W - CW) / 2;
    if (p.sx(kWasteSlot) + CW > t0x - 2 * CW - 2 * a) t0x = p.sx(kWasteSlot) + 3 * CW + 2 * a;
    int rowStep = e + CH;
    p.tab(0, t0x, t0y);
    p.tab(1, t0x, t0y + rowStep);
    int midY = t0y + 2 * rowStep;
    p.tab(2, t0x - 2 * CW - 2 * a, midY);
    p.tab(3, p.tx(2) + a + CW, midY);
    p.tab(4, t0x + a + CW, midY);
    p.tab(5, p.tx(4) + a + CW, midY);
    p.tab(6, t0x, midY + rowStep);
    p.tab(7, t0x, midY + 2 * rowStep);
    int upperY = p.ty(1) - 10 - (a - e);
    int lowerY = p.ty(6) + 10 + (a - e);
    p.fnd(0, p.tx(3) - 10, upperY);
    p.fnd(1, p.tx(4) + 10, upperY);
    p.fnd(2, t0x, midY);
    p.fnd(3, p.tx(3) - 10, lowerY);
    p.fnd(4, p.tx(4) + 10, lowerY);
}

// 084: a frame of twelve tableau piles around two rows of four foundations.
void figureFrame(LayoutPass& p) {
    const int CW = p.CW, CH = p.CH;
    int g = p.lowWindow() ? 4 : 10;
    int u = tr(2.5 * g);
    int stx = std::max((p.W - 6 * CW - 7 * g) / 2, 10);
    int sty = std::max(p.T + (p.B - p.T - (4 * CH + 5 * g)) / 2 - 5, p.T + 3);
    p.stk(kStockSlot, stx, sty);
    p.tabRow(0, 4, stx + CW + u, sty, g);
    p.tab(4, p.tx(3) + CW + u, sty + CH + u);
    p.tab(5, p.tx(4), p.ty(4) + CH + g);
    int bottomY = p.ty(5) + CH + u;
    for (int i = 0; i < 4; ++i)
        p.tab(6 + i, p.tx(3 - i), bottomY);
    int leftX = p.tx(0) - u - CW;
    p.tab(10, leftX, p.ty(5));
    p.tab(11, leftX, p.ty(4));
    for (int i = 0; i < 4; ++i) {
        p.fnd(i, p.tx(i), p.ty(11));
        p.fnd(4 + i, p.tx(i), p.ty(10));
    }
}

// 104: three sides of a frame of seven tableau piles around one foundation.
void figureOpenFrame(LayoutPass& p) {
    const int CW = p.CW, CH = p.CH;
    int d = p.smallScreen() ? CH / 3 : tr(CH / 2.5);
    int y0 = p.centred(3 * CH + 2 * d + 20, p.T + 10);
    int x0 = std::max((p.W - 3 * CW - 2 * d) / 2, 3 * d + 25 + CW);
    p.tabRow(0, 3, x0, y0, d);
    int y1 = y0 + d + CH, y2 = y1 + d + CH;
    p.tab(3, x0, y1);
    p.tab(4, p.tx(2), y1);
    p.tab(5, x0, y2);
    p.tab(6, p.tx(2), y2);
    p.fnd(0, p.tx(1), y2 - (CH + d) / 2);
    int stx = (x0 - CW) / 2;
    stockColumn(p, stx, y0 + CH - CH / 2 + d - 20, y0 + CH + CH / 2 + d + 20);
}

// 106: a cross of four foundations over two groups of four tableau piles.
void figureFoundationCross(LayoutPass& p) {
    const int CW = p.CW, CH = p.CH;
    int t0x = std::max((p.W - 9 * CW - 60) / 2, 25);
    int y0 = p.centred(4 * CH + 35 + 20, p.T + 10);
    int f0x = t0x + 4 * CW + 30;
    p.fnd(0, f0x, y0);
    p.fnd(1, f0x - CW - 10, y0 + CH / 2);
    p.fnd(2, f0x + CW + 10, y0 + CH / 2);
    p.fnd(3, f0x, y0 + CH + 10);
    int t0y = p.fy(3) + CH + 10;
    p.tabRow(0, 4, t0x, t0y, 5);
    p.tabRow(4, 4, f0x + CW + 15, t0y, 5);
    p.res(0, f0x, t0y);
    int sty = t0y + CH + 25;
    p.stk(kStockSlot, f0x - 15 - CW / 2, sty);
    p.stk(kWasteSlot, f0x + 15 + CW / 2, sty);
}

// 110: four tableau piles at the corners of a rectangle around four foundations.
void figureCorners(LayoutPass& p) {
    const int CW = p.CW, CH = p.CH;
    int t0y = p.centred(3 * CH + 10, p.T + 2);
    int sty = t0y + CH + 5;
    p.stk(kStockSlot, p.M, sty);
    p.stk(kWasteSlot, p.M + CW + 17, sty);
    int t0x = (p.W - 4 * CW - 50) / 2;
    if (p.sx(kWasteSlot) + CW > t0x) t0x = p.sx(kWasteSlot) + CW + 20;
    int t1x = t0x + 3 * CW + 50, t2y = t0y + 2 * CH + 10;
    p.tab(0, t0x, t0y);
    p.tab(1, t1x, t0y);
    p.tab(2, t1x, t2y);
    p.tab(3, t0x, t2y);
    int f0x = t0x + CW + 20, f0y = t0y + CH / 2;
    p.fnd(0, f0x, f0y);
    p.fnd(1, f0x + CW + 10, f0y);
    p.fnd(2, f0x + CW + 10, f0y + CH + 10);
    p.fnd(3, f0x, f0y + CH + 10);
}

// 113: an arch of twelve tableau piles over four reserves and two rows of four foundations.
void figureArchOverReserves(LayoutPass& p) {
    const int CW = p.CW, CH = p.CH;
    int gv = p.lowWindow() ? 8 : 10;
    int g = gv, v = gv;
    int t3x = std::max((p.W - 6 * CW - 10 * g) / 2, p.M + 10);
    int t3y = std::max(p.T + tr((p.B - p.T - (4.5 * CH + 3 * v)) / 2), p.T + 17);
    p.tabRow(3, 6, t3x, t3y, 2 * g);
    int legStep = CH + 2 * v;
    for (int k = 1; k <= 3; ++k) {
        p.tab(3 - k, p.tx(3), t3y + k * legStep);
        p.tab(8 + k, p.tx(8), t3y + k * legStep);
    }
    int r0x = p.tx(2) + (p.tx(9) - p.tx(2) + CW - 4 * CW - 3 * g) / 2;
    p.resRow(0, 4, r0x, p.ty(2), g);
    int f0y = p.ty(2) + CH + 5 * v;
    p.fndRow(0, 4, r0x, f0y, g);
    p.fndRow(4, 4, r0x, f0y + CH + v, g);
}

// 114: an arch of thirteen tableau piles over four reserves, eight foundations below.
void figureArchOfThirteen(LayoutPass& p) {
    const int CW = p.CW, CH = p.CH;
    int t2x = std::max((p.W - 9 * CW - 24) / 2, p.M + 10);
    int t2y = p.T + 5;
    p.tabRow(2, 9, t2x, t2y, 3);
    for (int k = 1; k <= 2; ++k) {
        p.tab(2 - k, t2x, t2y + k * (CH + 6));
        p.tab(10 + k, p.tx(10), t2y + k * (CH + 6));
    }
    int r0x = p.tx(1) + (p.tx(11) - p.tx(1) + CW - 4 * CW - 9) / 2;
    p.resRow(0, 4, r0x, p.ty(1), 3);
    int f0x = std::max((p.W - 8 * CW - 21) / 2, p.M + 10);
    p.fndRow(0, 8, f0x, p.ty(0) + tr(2.08 * CH), 3);
}

// 116: a square frame of sixteen tableau piles around four rows of four foundations.
void figureSquareFrame(LayoutPass& p) {
    const int CW = p.CW, CH = p.CH;
    auto [g, h] = p.lowWindow() ? std::pair{2, 1} : std::pair{10, 5};
    int stx = std::max((p.W - 8 * CW - 11 * g - 15) / 2, 10);
    // Measured on the window height, not on the table area.
    int sty = std::max((p.H - 5 * CH - 3 * g) / 2 - 15, p.T + 25);
    int wax = stx + CW + 15;
    p.tabRow(0, 4, wax + 2 * CW + 6 * g, sty - 15, g);
    p.tab(4, p.tx(3) + g + CW, p.ty(3) + 2 * CH / 5);
    for (int i = 5; i <= 7; ++i)
        p.tab(i, p.tx(4), p.ty(i - 1) + g + CH);
    p.tab(8, p.tx(3), p.ty(7) + 2 * CH / 5);
    for (int i = 9; i <= 11; ++i)
        p.tab(i, p.tx(i - 1) - g - CW, p.ty(8));
    p.tab(12, p.tx(11) - g - CW, p.ty(7));
    for (int i = 13; i <= 15; ++i)
        p.tab(i, p.tx(12), p.ty(i - 1) - CH - g);
    p.stk(kStockSlot, stx, p.ty(4));
    p.stk(kWasteSlot, wax, p.ty(4));
    int f0x = p.tx(0) + (3 * g - 3 * h) / 2;
    int f0y = p.ty(5) - CH / 4;
    int f8y = p.ty(6) + CH / 4 - 18;
    int ys[4] = {f0y, f0y + 18, f8y, f8y + 18};
    for (int row = 0; row < 4; ++row)
        p.fndRow(4 * row, 4, f0x, ys[row], h);
}

// 117: an arch of sixteen tableau piles over two rows of four foundations.
void figureArchOfSixteen(LayoutPass& p) {
    const int CW = p.CW, CH = p.CH;
    int g = p.lowWindow() ? 1 : 4;
    int t4x = std::max((p.W - 8 * CW - 7 * g) / 2, 10);
    int t4y = p.T + 5;
    p.tabRow(4, 8, t4x, t4y, g);
    for (int k = 1; k <= 4; ++k) {
        p.tab(4 - k, t4x, t4y + k * (CH + g));
        p.tab(11 + k, p.tx(11), t4y + k * (CH + g));
    }
    int f0x = p.tx(6) - 3 * g / 2;
    int f0y = p.ty(2) + tr((CH + g) / 1.5);
    p.fndRow(0, 4, f0x, f0y, 2 * g);
    p.fndRow(4, 4, f0x, f0y + CH + 2 * g, 2 * g);
    p.stk(kStockSlot, p.tx(7) + (CW + g) / 2, p.ty(3) + (f0y - p.ty(3) - CH) / 2);
}

// 073, 097, 109: two outer columns of four around a middle block, the stock and the waste in a
// column on the left.
void outerColumns(LayoutPass& p, int code) {
    const int CW = p.CW, CH = p.CH;
    auto [e, g] = p.smallScreen() ? std::pair{5, 10} : std::pair{10, 10};
    int a = code == 109 ? 25 : 40;
    int innerCols = code == 109 ? 4 : 3;
    int stx = std::max((p.W - (3 + innerCols) * CW - 2 * a - (innerCols - 1) * g - 85) / 2, 25);
    int c0x = stx + CW + 80;
    int c0y = p.centred(4 * CH + 3 * e, p.T + 5);
    int c4x = c0x + (innerCols + 1) * CW + 2 * a + (innerCols - 1) * g;
    // The outer columns hold tableau piles in 073, foundations in 097 and 109.
    for (int i = 0; i < 4; ++i) {
        int y = c0y + i * (CH + e);
        if (code == 73) {
            p.tab(i, c0x, y);
            p.tab(4 + i, c4x, y);
        } else {
            p.fnd(i, c0x, y);
            p.fnd(4 + i, c4x, y);
        }
    }
    int bx = c0x + CW + a;
    if (code == 109) {
        for (int row = 0; row < 3; ++row)
            p.tabRow(4 * row, 4, bx, c0y + (row + 1) * (CH + e), g);
        stockColumn(p, stx, c0y + (CH + e) - 20, c0y + 2 * (CH + e) + 20);
        p.res(0, p.tx(1) + (CW + g) / 2, c0y);
        return;
    }
    int by = c0y + (CH + e) / 2;
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) {
            int x = bx + col * (CW + g), y = by + row * (CH + e);
            if (code == 73)
                p.fnd(3 * col + row, x, y);
            else
                p.tab(3 * col + row, x, y);
        }
    stockColumn(p, stx, by + CH / 3, by + 2 * (CH + e) - CH / 3);
}

} // namespace

bool layoutColumnsAndFigures(LayoutPass& p, int code) {
    const int T = p.T, B = p.B, CW = p.CW, CH = p.CH;
    bool small = p.smallScreen();
    switch (code) {
    // ---- Columns at fixed x positions ----
    case 55: {
        int C1, step;
        if (small) {
            C1 = std::max(T + (B - T - (4 * CH + 6)) / 2, T + 3);
            step = CH + 2;
        } else {
            C1 = std::max(T + (B - T - (4 * CH + 45)) / 2, p.R[1]);
            step = CH + 10;
        }
        for (int i = 0; i < 4; ++i) {
            p.tab(i, 65, C1 + i * step);
            p.fnd(i, 215, C1 + i * step);
        }
        p.stk(kStockSlot, 510, C1 + step - 5);
        p.stk(kWasteSlot, 510, C1 + 2 * step + 5);
        return true;
    }
    case 67:
    case 90: {
        int v, fx, t0x, t0y;
        if (code == 67) {
            v = small ? 1 : 15;
            fx = small ? 270 : 355;
            t0x = small ? 5 : 15;
            t0y = T + (small ? 5 : 20);
        } else {
            v = small ? 5 : 15;
            fx = small ? 240 : 312;
            t0x = small ? 5 : 10;
            t0y = T + (small ? 10 : 20);
        }
        p.tabColumn(0, 4, t0x, t0y, v);
        p.fndColumn(0, 4, fx, t0y, v);
        int rightX = fx + CW + 30;
        if (code == 90) {
            p.fndColumn(4, 4, fx + CW + 10, t0y, v);
            rightX = fx + CW + 10 + CW + 30;
        }
        p.tabColumn(4, 4, rightX, t0y, v);
        return true;
    }

    // ---- Columns from the left edge ----
    case 59: {
        int v = p.lowWindow() ? 5 : 12;
        int y0 = T + 30;
        p.stk(kStockSlot, 30, y0);
        p.stk(kWasteSlot, 30 + CW + 15, y0);
        int t0x = 30 + CW + 15 + 55 + CW;
        p.tabColumn(0, 4, t0x, y0, v);
        p.fndColumn(0, 4, t0x + 40 + CW, y0, v);
        p.fndColumn(4, 4, p.fx(0) + 12 + CW, y0, v);
        p.tabColumn(4, 4, p.fx(4) + 40 + CW, y0, v);
        return true;
    }
    case 60: {
        int y0 = T + 15;
        p.fndColumn(0, 4, p.M, y0, 10);
        p.resRow(0, 8, CW + p.M + 30, y0, 10);
        for (int i = 0; i < 8; ++i)
            p.tab(i, p.rx(i), p.fy(1));
        return true;
    }
    case 65: {
        int b = small ? 20 : 30;
        p.tabRow(0, 7, 15, T + 10, 15);
        p.fndColumn(0, 4, p.tx(6) + CW + 50, T + 10, b);
        for (int i = 0; i < 7; ++i)
            p.res(i, p.tx(i), p.fy(3));
        // No eighth tableau pile gives the eighth reserve its x: it goes under the foundations.
        p.res(7, p.fx(3), p.fy(3) + CH + b);
        return true;
    }

    // ---- Two outer columns around a middle block ----
    case 73:
    case 97:
    case 109:
        outerColumns(p, code);
        return true;

    // ---- Figures ----
    case 52:
        figureCross(p);
        return true;
    case 54:
        figureStaircase(p);
        return true;
    case 61:
        figureRing(p);
        return true;
    case 62:
        figureDiamond(p);
        return true;
    case 70:
        figurePlus(p);
        return true;
    case 84:
        figureFrame(p);
        return true;
    case 104:
        figureOpenFrame(p);
        return true;
    case 106:
        figureFoundationCross(p);
        return true;
    case 110:
        figureCorners(p);
        return true;
    case 113:
        figureArchOverReserves(p);
        return true;
    case 114:
        figureArchOfThirteen(p);
        return true;
    case 116:
        figureSquareFrame(p);
        return true;
    case 117:
        figureArchOfSixteen(p);
        return true;
    default:
        return false;
    }
}

} // namespace kst::layout
