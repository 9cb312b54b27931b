// The piles a dragged card or run overlaps when it is let go, ranked for the drop: the larger
// overlap first, then the higher target kind (reserve, foundation, tableau, waste), then the
// higher pile index. At most four are tried.
#pragma once

#include <cstdint>
#include <vector>

#include "app/pile_geometry.h"

namespace kst {

struct SharedState;

// One drop candidate: the overlap measure, the target kind (the engine's kind numbers: 2 waste,
// 4 tableau, 5 foundation, 6 reserve) and the 0-based pile index.
struct DropCandidate {
    int32_t overlap = 0;
    int targetKind = 0;
    int index = 0;
    bool operator==(const DropCandidate&) const = default;
};

// The overlapped piles for the dragged rectangle (window positions), best first, at most four.
std::vector<DropCandidate> fnFindDropTargets(const SharedState& st, const PileRect& dragged);

} // namespace kst
