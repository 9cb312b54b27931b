// The one-character switches of the settings record that play reads.
#pragma once

#include "app/preference_keys.h"
#include "app/shared_state.h"

namespace kst {

// On only when the switch is "Y".
inline bool fnSwitchYes(const SharedState& st, int position) {
    return fnGetPrefField(st.prefs, position, 1) == "Y";
}
// On unless the switch is "N".
inline bool fnSwitchNotNo(const SharedState& st, int position) {
    return fnGetPrefField(st.prefs, position, 1) != "N";
}

} // namespace kst
