// Where every pile lies on the table, in table pixels, and the small offset tables of irregular
// piles. Written by the table setup and the layouts; read through the accessors below, whose y
// values are window positions (the table scroll offset already taken off).
#pragma once

#include <array>
#include <cstdint>

namespace kst {

struct SharedState;

// A coordinate at or below this marks a pile the layout does not use. Each group writes its own
// value when the table is cleared, so a stray read shows which group it came from.
inline constexpr int kPileAbsent = -10000;
inline constexpr int kStockAbsent = -10000, kFoundationAbsent = -10001;
inline constexpr int kTableauAbsent = -10002, kReserveAbsent = -10003;

inline constexpr int kStockSlots = 3, kFoundationSlots = 16, kTableauSlots = 28, kReserveSlots = 8;
// Slots of the stock group.
inline constexpr int kStockSlot = 0, kWasteSlot = 1, kSecondWasteSlot = 2;

inline bool fnIsPlaced(int coordinate) {
    return coordinate > kPileAbsent;
}

// What the window measures for a layout; the core never asks the platform for any of it.
struct TableArea {
    int width = 0;        // window width minus the width of the table's vertical scroll bar
    int windowHeight = 0; // the whole window's height
    int bottom = 0;       // last client row
    int top = 5;          // first table row below the toolbars and the demo panel (5 when none)
    int screenWidth = 0, screenHeight = 0;
    int scrollPosition = 0; // the table scroll bar's position
    int shadowOffset = 0;   // 9 when cards are drawn with shadows, else 0
};

// A rectangle with all four bounds inclusive, as the hit tests use them.
struct PileRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool contains(int x, int y) const { return left <= x && x <= right && top <= y && y <= bottom; }
    bool operator==(const PileRect&) const = default;
};

// All zero until the first table setup sets every pile absent.
struct PileGeometry {
    std::array<int, kStockSlots> StockX{}, StockY{}; // stock, waste, second waste
    std::array<int, kFoundationSlots> FoundationX{}, FoundationY{};
    std::array<int, kTableauSlots> TableauX{}, TableauY{};
    std::array<int, kReserveSlots> ReserveX{}, ReserveY{};
    // The stock-group places the layout gave, before the stock's thickness shifted them.
    std::array<int, kStockSlots> StockBaseX{}, StockBaseY{}, StockBaseYScrolled{};
    // The area of the last layout: the grid of spread style 8 takes its columns from its screen.
    TableArea area;
    // Piles in use that the layout itself left off the table and the closing step had to place.
    int spilledPiles = 0;
};

// Seven tables (one per pile, repeating) of 13 small x offsets; row 0 is always 0.
struct JitterTables {
    std::array<std::array<int, 13>, 7> offsets{};
};

// Every pile off the table, each group with its own absent value.
void fnSetPilesAbsent(PileGeometry& g);

// Stored x; stored y minus the vertical scroll offset. Indexes are 0-based and not range checked
// beyond their group's slots (an index out of range reads as absent).
int fnStockX(const SharedState& st, int i);
int fnStockY(const SharedState& st, int i);
int fnFoundX(const SharedState& st, int i);
int fnFoundY(const SharedState& st, int i);
int fnReserveX(const SharedState& st, int i);
int fnReserveY(const SharedState& st, int i);
int fnTableauX(const SharedState& st, int i);
// The tableau pile's y on screen.
int fnTableauTop(const SharedState& st, int i);

// Store the value unchanged (y in table pixels, not scrolled).
void fnSetStockX(SharedState& st, int i, int v);
void fnSetStockY(SharedState& st, int i, int v);
void fnSetFoundX(SharedState& st, int i, int v);
void fnSetFoundY(SharedState& st, int i, int v);
void fnSetReserveX(SharedState& st, int i, int v);
void fnSetReserveY(SharedState& st, int i, int v);

} // namespace kst
