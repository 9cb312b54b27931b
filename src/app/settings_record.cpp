#include "app/settings_record.h"

#include "app/text_utils.h"

namespace kst {

bool fnSetPrefField(PreferenceSlots& rec, int position, int width, std::string_view value) {
    if (position < 1 || position >= kPreferenceLength || width <= 0) return false;
    // A field never reaches past the record's end, so the record keeps its length.
    if (position - 1 + width > kPreferenceLength) width = kPreferenceLength - position + 1;
    std::string stored = fnTrimLeft(value);
    if (fnTrimRight(stored).size() > size_t(width)) return false;
    rec.text = fnReplaceAt(rec.text, position, width, fnPadRight(stored, width));
    return true;
}

std::string fnGetPrefField(const PreferenceSlots& rec, int position, int width) {
    if (position < 1 || width <= 0 || size_t(position) > rec.text.size()) return {};
    return fnTrimRight(std::string_view(rec.text).substr(size_t(position - 1), size_t(width)));
}

void fnClearPrefCounters(PreferenceSlots& rec) {
    fnSetPrefField(rec, pref::GamesWon, pref::GamesWonW, "0000");
    fnSetPrefField(rec, pref::GamesLost, pref::GamesLostW, "0000");
}

} // namespace kst
