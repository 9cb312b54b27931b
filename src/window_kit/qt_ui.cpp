/*
 * Answers the program's requests for messages, questions, files and players with modal Qt dialogs,
 * which block the caller until they close. Text is converted to QString for display and chosen
 * names are converted back, while file paths take a separate route through QFile's encoding. The
 * owner is looked up afresh for each dialog, so one opened from within another stands over it.
 * Message boxes also pass through runBox, which widens and raises them.
 */
#include "window_kit/qt_ui.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>
#include <QTreeView>
#include <cstdlib>

#include "platform/gui/help_viewer.h"
#include "platform/gui/qt_text.h"
#include "window_kit/dialog_parts.h"
#include "window_kit/window_placement.h"

namespace kst {

namespace {

QString captionOr(const std::string& caption) {
    return caption.empty() ? QApplication::applicationName() : fnQtText(caption);
}

// A message box at least as wide as its caption needs, so that the window manager shows the
// caption whole: the box sizes itself to its text as it shows.
int runBox(QMessageBox& box) {
    // QMessageBox keeps its parts in a grid and sizes itself from it, so a plain resize would not
    // last. A spacer of no height in a new last row, across all columns, makes the caption's width
    // part of the layout's own minimum.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(fnWidthForCaption(box.windowTitle()), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Expanding),
                      grid->rowCount(), 0, 1, grid->columnCount());
    // exec blocks, so the raise is queued beforehand and runs in the box's own event loop.
    fnRaiseWhenShown(&box);
    return box.exec();
}

QMessageBox::Icon boxIcon(Buttons buttons, BoxIcon icon) {
    // A box with Ok alone asks nothing, so it shows the information icon even if the caller passed
    // Warning.
    if (buttons == Buttons::Ok) return QMessageBox::Information;
    switch (icon) {
    case BoxIcon::Warning:
        return QMessageBox::Warning;
    case BoxIcon::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::Question;
    }
}

} // namespace

QWidget* fnMessageBoxOwner(QWidget* fallback) {
    QWidget* modal = QApplication::activeModalWidget();
    // A hidden modal widget is passed over. The result is null when the fallback is, and the box
    // then has no parent.
    return modal && modal->isVisible() ? modal : fallback;
}

void fnRaiseWhenShown(QWidget* box) {
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    // The zero delay puts the raise off until events are processed again, when exec has shown the
    // box. Naming box as the context drops the call if the box is destroyed first.
    QTimer::singleShot(0, box, [box] {
        box->raise();
        box->activateWindow();
    });
}

void QtUi::showInfo(const std::string& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), fnQtMessage(text),
                    QMessageBox::Ok, fnMessageBoxOwner(parent_));
    runBox(box);
}

Answer QtUi::ask(const std::string& text, const std::string& caption, Buttons buttons,
                 BoxIcon icon) {
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    switch (buttons) {
    case Buttons::Ok:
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
    QMessageBox box(boxIcon(buttons, icon), captionOr(caption), fnQtMessage(text), standard,
                    fnMessageBoxOwner(parent_));
    // Escape counts as a button too: Cancel where there is one, No in a Yes/No box, and Ok where
    // it stands alone.
    switch (runBox(box)) {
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

// The type is ignored: each value gives the same platform sound.
void QtUi::beep(int) {
    QApplication::beep();
}

void QtUi::showStop(const std::string& text, const std::string& caption) {
    QMessageBox box(QMessageBox::Critical, captionOr(caption), fnQtMessage(text), QMessageBox::Ok,
                    fnMessageBoxOwner(parent_));
    runBox(box);
}

void QtUi::showHelp(int context, HelpWindow window) {
    fnShowHelpTopic(context, window);
}

void QtUi::showCustomRules(const CustomRulesPage& page) {
    // Until setCustomRulesWindow has supplied a function the request does nothing; calling an
    // empty std::function would throw.
    if (customRulesWindow_) customRulesWindow_(page, fnMessageBoxOwner(parent_));
}

namespace {

// File names are the platform's own bytes, not the program's code page.
QString qtPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Gives both spellings for file systems that tell case apart: "sav" becomes "Game (*.sav *.SAV)".
std::string filterFor(const std::string& extension) {
    const std::string lower = QString::fromStdString(extension).toLower().toStdString();
    const std::string upper = QString::fromStdString(extension).toUpper().toStdString();
    return "Game (*." + lower + " *." + upper + ")";
}

} // namespace

namespace {

// A file dialog that shows the whole date of every file; the chosen file, or "".
QString chooseFile(QWidget* parent, const std::string& title, const std::string& folder,
                   const std::string& extension, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, fnQtText(title), qtPath(folder),
                       QString::fromStdString(filterFor(extension)));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile
                                                       : QFileDialog::ExistingFile);
    // The caller asks before it replaces a file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // The size, type and date of a file show whole; the name takes the rest.
    if (auto* files = dialog.findChild<QTreeView*>()) {
        QHeaderView* header = files->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        // Must follow the call without an index, which sets every column and would undo the
        // stretch of column 0.
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
    dialog.resize(760, 460);
    // Cancelling and an empty selection both give an empty string.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::string QtUi::chooseSaveFile(const std::string& title, const std::string& folder,
                                 const std::string& extension) {
    QString name =
        chooseFile(fnMessageBoxOwner(parent_), title, folder, extension, QFileDialog::AcceptSave);
    if (name.isEmpty()) return {};
    // With extension "sav", "game" becomes "game.sav", while "game.old" keeps its own suffix. The
    // result can therefore differ from the name picked in the dialog.
    if (QFileInfo(name).suffix().isEmpty()) name += "." + QString::fromStdString(extension);
    return QFile::encodeName(name).toStdString();
}

std::string QtUi::chooseOpenFile(const std::string& title, const std::string& folder,
                                 const std::string& extension) {
    // This mode accepts an existing file, so the name is returned as picked, with no extension
    // added.
    const QString name =
        chooseFile(fnMessageBoxOwner(parent_), title, folder, extension, QFileDialog::AcceptOpen);
    return name.isEmpty() ? std::string() : QFile::encodeName(name).toStdString();
}

std::string QtUi::choosePlayer(const std::string& question,
                               const std::vector<std::string>& players) {
    QStringList names;
    for (const std::string& name : players)
        names << fnQtText(name);
    bool chosen = false;
    const QString name =
        QInputDialog::getItem(fnMessageBoxOwner(parent_), QStringLiteral("Players"),
                              fnQtMessage(question), names, 0, false, &chosen, kDialogBorder);
    // On cancel getItem still returns the preselected name, so the flag is what tells a choice
    // from a cancel.
    return chosen && !name.isEmpty() ? fnBytesText(name) : std::string();
}

void QtUi::terminate(int exitCode) {
    // Static objects are destroyed and exit handlers run, but the stack is not unwound: locals of
    // the callers are never destroyed.
    std::exit(exitCode);
}

} // namespace kst
