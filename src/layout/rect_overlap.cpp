#include "layout/rect_overlap.h"

namespace kst {

namespace {

bool within(int v, int lo, int hi) {
    return lo <= v && v <= hi;
}

// The first row of a, probed every 50 pixels from its top, that lies within b's rows.
bool probedRowsMeet(const PileRect& a, const PileRect& b) {
    for (int64_t y = a.top; y <= a.bottom; y += 50)
        if (within(int(y), b.top, b.bottom)) return true;
    return false;
}

} // namespace

bool fnRectsOverlap(const PileRect& a, const PileRect& b) {
    if (b.contains(a.left, a.top) || b.contains(a.right, a.bottom) || b.contains(a.right, a.top) ||
        b.contains(a.left, a.bottom))
        return true;
    if (within(a.left, b.left, b.right) || within(a.right, b.left, b.right))
        return probedRowsMeet(a, b);
    return false;
}

int32_t fnRectsOverlapArea(const PileRect& a, const PileRect& b) {
    auto area = [](int64_t w, int64_t h) { return int32_t(w * h); };
    if (b.contains(a.left, a.top)) return area(b.right - a.left, b.bottom - a.top);
    if (b.contains(a.right, a.bottom)) return area(a.right - b.left, a.bottom - b.top);
    if (b.contains(a.right, a.top)) return area(a.right - b.left, b.bottom - a.top);
    if (b.contains(a.left, a.bottom)) return area(b.right - a.left, a.bottom - b.top);
    if (within(a.left, b.left, b.right) || within(a.right, b.left, b.right)) {
        if (!probedRowsMeet(a, b)) return 0;
        if (within(a.left, b.left, b.right)) return area(b.right - a.left, a.bottom - a.top);
        return area(a.right - b.left, a.bottom - a.top);
    }
    return 0;
}

} // namespace kst
