#include "drawing/table_prefs.h"

#include "platform/profile_file.h"

namespace kst {

int prefInt(const SharedState& st, int pos, int width, int fallback) {
    int32_t v = 0;
    return profileParseInt(prefText(st, pos, width), v) ? v : fallback;
}

} // namespace kst
