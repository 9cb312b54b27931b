// The two overlap measures by which drop targets are ranked. Bounds are inclusive, so rectangles
// that touch on one edge overlap.
#pragma once

#include <cstdint>

#include "app/pile_geometry.h"

namespace kst {

// True when a corner of a lies inside b, or when a's left or right edge lies within b's columns
// and one of a's rows probed every 50 pixels from its top lies within b's rows.
bool fnRectsOverlap(const PileRect& a, const PileRect& b);

// The ranking measure: the area from the corner of a that lies inside b to b's opposite corner,
// or a band of a's full height. Not the true intersection when a lies wholly inside b; the
// ranking of drop targets relies on exactly these values.
int32_t fnRectsOverlapArea(const PileRect& a, const PileRect& b);

} // namespace kst
