#include "platform/gui/qt_text.h"

#include <QList>
#include <QStringList>

#include "platform/cp1252.h"

namespace kst {

QString fnQtText(std::string_view bytes) {
    QString out;
    out.reserve(qsizetype(bytes.size()));
    for (char c : bytes)
        out.append(QChar(char16_t(fnCp1252ToUnicode(static_cast<unsigned char>(c)))));
    return out;
}

std::string fnBytesText(const QString& text) {
    std::string out;
    for (uint cp : text.toUcs4()) {
        int byte = fnUnicodeToCp1252(cp);
        out += byte < 0 ? '?' : char(byte);
    }
    return out;
}

namespace {

// The cut-out part of a line or of the lines.
const QString kCut = QStringLiteral("\u2026");

// A line longer than this keeps its start and its end: where a name stands in it, the start of
// the sentence and the name's own end (a file's name, after its folders) stay readable.
constexpr qsizetype kLineHead = 90, kLineTail = kMessageLine - kLineHead - 1;

QString readableLine(const QString& line) {
    if (line.size() <= kLineHead + kCut.size() + kLineTail) return line;
    return line.left(kLineHead) + kCut + line.right(kLineTail);
}

} // namespace

QString fnQtMessage(std::string_view bytes) {
    QString text = fnQtText(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    QStringList lines = text.split(QChar('\n'));
    // A name may hold line breaks of its own; a box of more lines runs off the screen.
    if (lines.size() > kMessageLines) {
        const qsizetype head = kMessageLines / 2, tail = kMessageLines - head - 1;
        lines = lines.first(head) + QStringList{kCut} + lines.last(tail);
    }
    for (QString& line : lines)
        line = readableLine(line);
    return lines.join(QChar('\n'));
}

} // namespace kst
