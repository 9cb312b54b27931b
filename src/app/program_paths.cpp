#include "app/program_paths.h"

#include "app/shared_state.h"
#include "platform/paths.h"

namespace kst {

std::string fnProgramPath(const SharedState& st, std::string_view relative) {
    return fnGetPrefField(st.prefs, pref::ProgramFolder, pref::ProgramFolderW) +
           fnNativePath(relative);
}

} // namespace kst
