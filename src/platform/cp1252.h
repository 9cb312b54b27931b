// The program's text files and messages are 8-bit Windows-1252 bytes. The window side converts
// at its edge with these two tables.
#pragma once

#include <string>
#include <string_view>

namespace kst {

// The Unicode code point of a byte. The five bytes Windows-1252 leaves undefined map to the
// control characters of the same number, so every byte survives a round trip.
char32_t fnCp1252ToUnicode(unsigned char byte);
// The byte of a code point; -1 when the code page has none.
int fnUnicodeToCp1252(char32_t cp);
// The upper-case letter of a byte (ASCII, the accented letters and the pairs Š/š, Œ/œ, Ž/ž, Ÿ/ÿ);
// any other byte unchanged. Names compared without regard to case fold with it.
unsigned char fnCp1252UpperCase(unsigned char c);

} // namespace kst
