#include "platform/gui/qt_ui.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <cstdlib>

#include "dialogs/custom_help.h"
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

void QtUi::showCustomRules(const CustomRulesPage& page) {
    TfrmCustomHelp dialog(page, parent_);
    QObject::connect(&dialog, &TfrmCustomHelp::baseRulesRequested, &dialog,
                     [](int baseId) { fnShowHelpTopic(3000 + baseId, HelpWindow::Rules); });
    dialog.exec();
}

namespace {

// File names are the platform's own bytes, not the program's code page.
QString qtPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string filterFor(const std::string& extension) {
    const std::string lower = QString::fromStdString(extension).toLower().toStdString();
    const std::string upper = QString::fromStdString(extension).toUpper().toStdString();
    return "Game (*." + lower + " *." + upper + ")";
}

} // namespace

std::string QtUi::chooseSaveFile(const std::string& title, const std::string& folder,
                                 const std::string& extension) {
    // The caller asks before it replaces a file.
    QString name = QFileDialog::getSaveFileName(parent_, fnQtText(title), qtPath(folder),
                                                QString::fromStdString(filterFor(extension)),
                                                nullptr, QFileDialog::DontConfirmOverwrite);
    if (name.isEmpty()) return {};
    if (QFileInfo(name).suffix().isEmpty()) name += "." + QString::fromStdString(extension);
    return QFile::encodeName(name).toStdString();
}

std::string QtUi::chooseOpenFile(const std::string& title, const std::string& folder,
                                 const std::string& extension) {
    const QString name = QFileDialog::getOpenFileName(parent_, fnQtText(title), qtPath(folder),
                                                      QString::fromStdString(filterFor(extension)));
    return name.isEmpty() ? std::string() : QFile::encodeName(name).toStdString();
}

void QtUi::terminate(int exitCode) {
    std::exit(exitCode);
}

} // namespace kst
