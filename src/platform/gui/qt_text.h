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
// A message as Qt shows it, the text of every message box: the program's CR (or CR LF) line
// breaks become line feeds, and nothing else changes. (Values from outside that may be of any
// length are shortened where they are put into the message, by fnOutsideText.)
QString fnQtMessage(std::string_view bytes);

} // namespace kst
