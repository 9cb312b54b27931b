// Every file of the program lies in the program folder (settings field 501/200) under a relative
// name spelt the program's way ("DATA\CFG.DAT"); the working folder is never used.
#pragma once

#include <string>
#include <string_view>

namespace kst {

struct SharedState;

// The program folder + the relative name, as a path of this platform.
std::string fnProgramPath(const SharedState& st, std::string_view relative);

} // namespace kst
