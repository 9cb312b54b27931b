#include "platform/gui/qt_text.h"

#include <QList>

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

QString fnQtMessage(std::string_view bytes) {
    QString text = fnQtText(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QChar('\r'), QChar('\n'));
    return text;
}

} // namespace kst
