#include "platform/gui/qt_ui.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdlib>

#include "platform/gui/help_viewer.h"
#include "platform/gui/qt_text.h"

namespace kst {

namespace {

QString captionOr(const std::string& caption) {
    return caption.empty() ? QApplication::applicationName() : fnQtText(caption);
}

} // namespace

void QtUi::showInfo(const std::string& text) {
    QMessageBox::information(parent_, QStringLiteral("Information"), fnQtMessage(text));
}

Answer QtUi::ask(const std::string& text, const std::string& caption, Buttons buttons) {
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    QMessageBox::Icon icon = QMessageBox::Question;
    switch (buttons) {
    case Buttons::Ok:
        icon = QMessageBox::Information;
        break;
    case Buttons::OkCancel:
        standard = QMessageBox::Ok | QMessageBox::Cancel;
        break;
    case Buttons::YesNo:
        standard = QMessageBox::Yes | QMessageBox::No;
        break;
    case Buttons::YesNoCancel:
        standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        break;
    }
    QMessageBox box(icon, captionOr(caption), fnQtMessage(text), standard, parent_);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    case QMessageBox::Ok:
        return Answer::Ok;
    default:
        return Answer::Cancel;
    }
}

void QtUi::beep(int) {
    QApplication::beep();
}

void QtUi::showStop(const std::string& text, const std::string& caption) {
    QMessageBox::critical(parent_, captionOr(caption), fnQtMessage(text));
}

void QtUi::showHelp(int context, HelpWindow window) {
    fnShowHelpTopic(context, window);
}

void QtUi::terminate(int exitCode) {
    std::exit(exitCode);
}

} // namespace kst
