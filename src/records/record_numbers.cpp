#include "records/record_numbers.h"

#include <limits>

#include "app/preference_keys.h"
#include "app/text_utils.h"

namespace kst {

std::optional<int64_t> fnParseZeroPadded(std::string_view text) {
    bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    if (text.empty() || text.size() > 18 || !fnIsAllDigits(text)) return std::nullopt;
    int64_t value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return negative ? -value : value;
}

std::optional<int64_t> fnParseNumberText(std::string_view text) {
    std::string trimmed = fnTrimRight(fnTrimLeft(text));
    return fnParseZeroPadded(trimmed);
}

std::string_view fnRecordColumns(std::string_view record, int column, int width) {
    size_t start = size_t(column - 1);
    if (column < 1 || start >= record.size()) return {};
    return record.substr(start, size_t(width));
}

std::optional<int64_t> fnRecordNumber(std::string_view record, int column, int width) {
    std::string_view text = fnRecordColumns(record, column, width);
    if (text.size() != size_t(width)) return std::nullopt;
    return fnParseZeroPadded(text);
}

int fnCurrentGameId(const SharedState& st) {
    auto id = fnParseNumberText(fnGetPrefField(st.prefs, pref::Game, pref::GameW));
    if (!id || *id < std::numeric_limits<int>::min() || *id > std::numeric_limits<int>::max())
        return -1;
    return int(*id);
}

} // namespace kst
