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
// breaks become line feeds. Messages name files, folders, players and games read from outside,
// which may be of any length, so a line of more than kMessageLine characters keeps only its
// start and its end, and a message of more than kMessageLines lines only its first and last
// lines; "\u2026" stands for what was cut.
QString fnQtMessage(std::string_view bytes);
inline constexpr qsizetype kMessageLine = 201, kMessageLines = 40;

} // namespace kst
