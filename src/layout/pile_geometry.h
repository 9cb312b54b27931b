// Where every pile lies on the table, in table pixels. Filled by the table setup and layouts.
#pragma once

#include <array>
#include <cstdint>

namespace kst {

// A coordinate at or below this marks a pile the layout does not use.
inline constexpr int kPileAbsent = -10000;

struct PileGeometry {
    std::array<int, 3> StockX{}, StockY{};        // stock, waste, second waste
    std::array<int, 16> FoundationX{}, FoundationY{};
    std::array<int, 28> TableauX{}, TableauY{};
    std::array<int, 8> ReserveX{}, ReserveY{};
    int StockBaseX = 0, StockBaseY = 0, StockBaseYScrolled = 0;
};

// Small offset tables of irregular piles (seven of them), filled by the table setup.
struct JitterTables {
    std::array<std::array<int, 32>, 7> offsets{};
};

} // namespace kst
