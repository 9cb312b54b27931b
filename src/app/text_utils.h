// Fixed-width text and number routines for the program's fixed-field records.
// All texts are 8-bit bytes; a blank is the space character only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/program_name.h"

namespace kst {

std::string fnStringOfChar(char c, int n);
std::string fnSpaces(int n);
std::string fnPadRight(std::string_view text, int width);
std::string fnTrimRight(std::string_view text);
std::string fnTrimLeft(std::string_view text);
std::string fnRightStr(std::string_view text, int n);
// position is 1-based, like the records it edits.
std::string fnReplaceAt(std::string_view text, int position, int length, std::string_view repl);
std::string fnReplaceChar(char c, std::string_view replacement, std::string_view text);
bool fnIsAllDigits(std::string_view text);
// The characters from a 1-based position, at most length of them; "" past the end. Fixed-column
// records read their fields with it, so a short line never reads out of bounds.
std::string fnMidStr(std::string_view text, int position, int length);
// A whole decimal number: optional leading blanks, an optional sign, digits and nothing else.
// Nothing when the text is not such a number or does not fit in 32 bits.
std::optional<int32_t> fnStrToInt(std::string_view text);
// Text order without regard to letter case (the accented letters of Windows-1252 included).
int fnCompareTextNoCase(std::string_view a, std::string_view b);
bool fnSameTextNoCase(std::string_view a, std::string_view b);
std::string fnReplaceProgramName(std::string_view text);

std::string fnIntToZeroPadStr(int64_t value, int width);
std::string fnFloatToZeroPadStr(int width, int decimals, double value);
// The time separator is ':' and the decimal separator '.', the C locale's.
std::string fnSecondsToHMS(int64_t seconds, int hourWidth);
int64_t fnIntPower(int64_t base, int exponent);
inline int fnMax(int a, int b) {
    return a > b ? a : b;
}

} // namespace kst
