// Screens of device pixel ratio 2 show twins of the pictures drawn at twice the size: the
// card-image library keeps them under "2x/" beside its own folders.
#pragma once

#include <string_view>

namespace kst {

inline constexpr int kTwinScale = 2;
inline constexpr std::string_view kLibraryTwinFolder = "2x/";

} // namespace kst
