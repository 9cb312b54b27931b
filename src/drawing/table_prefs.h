// Reading settings-record fields from the window side: switches and numbers by position and width.
#pragma once

#include <string>

#include "app/preference_keys.h"
#include "app/settings_record.h"
#include "app/shared_state.h"

namespace kst {

inline std::string prefText(const SharedState& st, int pos, int width) {
    return fnGetPrefField(st.prefs, pos, width);
}
// A switch read as on only when it is "Y".
inline bool prefYes(const SharedState& st, int pos, int width) {
    return prefText(st, pos, width) == "Y";
}
// A switch read as on unless it is "N".
inline bool prefNotN(const SharedState& st, int pos, int width) {
    return prefText(st, pos, width) != "N";
}
// A number field; `fallback` when it holds no number.
int prefInt(const SharedState& st, int pos, int width, int fallback = 0);

} // namespace kst
