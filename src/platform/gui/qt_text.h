// The program keeps its texts as 8-bit Windows-1252 bytes; Qt shows Unicode. These convert at the
// edge, byte for byte.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace kst {

QString fnQtText(std::string_view bytes);
// Characters the code page lacks become "?".
std::string fnBytesText(const QString& text);
// A message as Qt shows it: the program's CR (or CR LF) line breaks become line feeds.
QString fnQtMessage(std::string_view bytes);

} // namespace kst
