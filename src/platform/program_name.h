// The program's name, as its windows, messages and the sound server show it.
#pragma once

namespace kst {

inline constexpr const char* kProgramName = "Kestrova 2000";

} // namespace kst
