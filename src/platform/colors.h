// Colour values as the settings file and the drawing code hold them: $00BBGGRR, red in the lowest
// byte. A negative value ($80000000 + index) names a system colour.
#pragma once

#include <cstdint>

namespace kst {

using TColor = int32_t;

inline constexpr TColor fnRGB(int r, int g, int b) {
    return TColor((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
inline constexpr int fnRed(TColor c) {
    return c & 0xFF;
}
inline constexpr int fnGreen(TColor c) {
    return (c >> 8) & 0xFF;
}
inline constexpr int fnBlue(TColor c) {
    return (c >> 16) & 0xFF;
}

// The button-face system colour, the default custom table background.
inline constexpr TColor kColorBtnFace = TColor(0x8000000F);

// The RGB value of a colour: system colours become this program's fixed scheme, others keep their
// low three bytes.
TColor fnColorToRGB(TColor c);

// Number of colours of a display: 999999999 above 24 bits per pixel, else 2^bits raised to the
// number of colour planes.
int64_t fnColorCountFor(int bitsPerPixel, int planes = 1);

// Windows MulDiv: number * numerator / denominator with a 64-bit product, rounded half away from
// zero; -1 on division by 0 or when the result does not fit 32 bits.
int32_t MulDiv(int32_t number, int32_t numerator, int32_t denominator);

} // namespace kst
