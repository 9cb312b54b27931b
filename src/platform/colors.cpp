#include "platform/colors.h"

#include <array>
#include <cstddef>

namespace kst {

namespace {

// The classic desktop scheme, by system-colour index (scroll bar, desktop, captions, menus,
// window, frames, highlight, button face and its edges, ...).
constexpr std::array<TColor, 25> kSystemColors = {
    fnRGB(212, 208, 200), fnRGB(58, 110, 165),  fnRGB(10, 36, 106),   fnRGB(128, 128, 128),
    fnRGB(212, 208, 200), fnRGB(255, 255, 255), fnRGB(0, 0, 0),       fnRGB(0, 0, 0),
    fnRGB(0, 0, 0),       fnRGB(255, 255, 255), fnRGB(212, 208, 200), fnRGB(212, 208, 200),
    fnRGB(128, 128, 128), fnRGB(10, 36, 106),   fnRGB(255, 255, 255), fnRGB(212, 208, 200),
    fnRGB(128, 128, 128), fnRGB(128, 128, 128), fnRGB(0, 0, 0),       fnRGB(212, 208, 200),
    fnRGB(255, 255, 255), fnRGB(64, 64, 64),    fnRGB(212, 208, 200), fnRGB(0, 0, 0),
    fnRGB(255, 255, 225)};

} // namespace

TColor fnColorToRGB(TColor c) {
    if (c < 0) {
        std::size_t index = std::size_t(c & 0xFF);
        return index < kSystemColors.size() ? kSystemColors[index] : fnRGB(0, 0, 0);
    }
    return c & 0x00FFFFFF;
}

int64_t fnColorCountFor(int bitsPerPixel, int planes) {
    if (bitsPerPixel > 24) return 999999999;
    int64_t perPlane = int64_t(1) << (bitsPerPixel < 0 ? 0 : bitsPerPixel);
    int64_t count = 1;
    for (int i = 0; i < (planes < 1 ? 1 : planes); ++i) {
        count *= perPlane;
        if (count > 999999999) return 999999999;
    }
    return count;
}

int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator) {
    if (denominator == 0) return -1;
    int64_t product = int64_t(number) * numerator;
    int64_t quotient = product / denominator;
    int64_t rest = product % denominator;
    int64_t absRest = rest < 0 ? -rest : rest;
    int64_t absDen = denominator < 0 ? -int64_t(denominator) : int64_t(denominator);
    if (2 * absRest >= absDen) quotient += ((product < 0) != (denominator < 0)) ? -1 : 1;
    if (quotient > INT32_MAX || quotient < INT32_MIN) return -1;
    return int32_t(quotient);
}

} // namespace kst
