#include "app/text_utils.h"

#include <cstdint>
#include <cstdio>

#include "platform/cp1252.h"

namespace kst {

std::string fnStringOfChar(char c, int n) {
    return n > 0 ? std::string(size_t(n), c) : std::string();
}

std::string fnSpaces(int n) {
    return fnStringOfChar(' ', n);
}

std::string fnPadRight(std::string_view text, int width) {
    if (width <= 0) return {};
    std::string out(text.substr(0, size_t(width)));
    out.resize(size_t(width), ' ');
    return out;
}

std::string fnTrimRight(std::string_view text) {
    size_t end = text.size();
    while (end > 0 && text[end - 1] == ' ')
        --end;
    return std::string(text.substr(0, end));
}

std::string fnTrimLeft(std::string_view text) {
    size_t start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    return std::string(text.substr(start));
}

std::string fnRightStr(std::string_view text, int n) {
    if (n <= 0) return {};
    if (size_t(n) >= text.size()) return std::string(text);
    return std::string(text.substr(text.size() - size_t(n)));
}

std::string fnReplaceAt(std::string_view text, int position, int length, std::string_view repl) {
    size_t start = position > 1 ? size_t(position - 1) : 0;
    if (start > text.size()) start = text.size();
    size_t after = start + (length > 0 ? size_t(length) : 0);
    std::string out(text.substr(0, start));
    out += repl;
    if (after < text.size()) out += text.substr(after);
    return out;
}

std::string fnMidStr(std::string_view text, int position, int length) {
    if (position < 1 || length <= 0 || size_t(position) > text.size()) return {};
    return std::string(text.substr(size_t(position - 1), size_t(length)));
}

std::optional<int32_t> fnStrToInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i == text.size()) return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
        if (value > int64_t(INT32_MAX) + 1) return std::nullopt;
    }
    if (negative) value = -value;
    if (value > INT32_MAX || value < INT32_MIN) return std::nullopt;
    return int32_t(value);
}

int fnCompareTextNoCase(std::string_view a, std::string_view b) {
    size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = fnCp1252UpperCase(static_cast<unsigned char>(a[i]));
        unsigned char y = fnCp1252UpperCase(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool fnSameTextNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && fnCompareTextNoCase(a, b) == 0;
}

std::string fnReplaceChar(char c, std::string_view replacement, std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        if (ch == c)
            out += replacement;
        else
            out += ch;
    }
    return out;
}

bool fnIsAllDigits(std::string_view text) {
    for (char ch : text)
        if (ch < '0' || ch > '9') return false;
    return true;
}

std::string fnReplaceProgramName(std::string_view text) {
    std::string out(text);
    for (std::string_view placeholder :
         {std::string_view("[Program]"), std::string_view("[Program_sw]")}) {
        size_t at = out.find(placeholder);
        if (at != std::string::npos) out.replace(at, placeholder.size(), kProgramName);
    }
    return out;
}

std::string fnFloatToZeroPadStr(int width, int decimals, double value) {
    if (width <= 0) return {};
    char buf[64];
    std::snprintf(buf, sizeof buf, "%*.*f", width, decimals < 0 ? 0 : decimals, value);
    std::string s(buf);
    if (s.size() > size_t(width)) return std::string(size_t(width), '*');
    bool negative = false;
    for (char& ch : s) {
        if (ch == ' ') ch = '0';
        if (ch == '-') negative = true;
    }
    if (negative) {
        s.erase(s.find('-'), 1);
        s.insert(s.begin(), '-');
    }
    return s;
}

std::string fnIntToZeroPadStr(int64_t value, int width) {
    if (width <= 0) return {};
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string s = value < 0 ? "-" : "";
    if (digits.size() + s.size() > size_t(width)) return std::string(size_t(width), '*');
    s += std::string(size_t(width) - digits.size() - s.size(), '0');
    s += digits;
    return s;
}

std::string fnSecondsToHMS(int64_t seconds, int hourWidth) {
    int64_t hours = seconds / 3600;
    int64_t rest = seconds % 3600;
    return fnIntToZeroPadStr(hours, hourWidth) + ":" + fnIntToZeroPadStr(rest / 60, 2) + ":" +
           fnIntToZeroPadStr(rest % 60, 2);
}

int64_t fnIntPower(int64_t base, int exponent) {
    int64_t result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= base;
    return result;
}

} // namespace kst
