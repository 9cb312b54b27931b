/*
 * Runs two small modal dialogs of the options: one to choose a mouse pointer, one for
 * confirmations, tips and undo levels. The two functions at the end are the way in: each builds
 * its dialog from the caller's values, runs it, and writes the new values back after OK alone.
 * Both dialogs get their bottom row of buttons from a shared helper. The dialogs write nothing to
 * the shared state, which they use for showing help.
 */
#include "dialogs/options_small_dialogs.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/shared_state.h"
#include "platform/gui/logical_pixels.h"
#include "window_kit/dialog_size.h"
#include "window_kit/window_placement.h"

namespace kst {

namespace {

struct PointerChoice {
    const char* caption;
    int value;
};
// The order is a rule: the constructor finds the row as value - 10 and value() goes back from the
// row through this table. Value 13 is row 3, "Right-hand 2". A new entry must continue the
// sequence, and the range test in the constructor must grow with it.
constexpr PointerChoice kPointers[6] = {{"Arrow small", 10},  {"Arrow large", 11},
                                        {"Right-hand 1", 12}, {"Right-hand 2", 13},
                                        {"Left-hand 1", 14},  {"Left-hand 2", 15}};

// OK, Cancel and "&?" in a row at the bottom right.
QHBoxLayout* dialogButtons(QDialog* d, QPushButton*& ok, QPushButton*& cancel, QPushButton*& help,
                           std::function<void()> onHelp) {
    // The buttons are handed back through the references, so the dialog can keep them in its
    // members. They get their parent when the row is added to the dialog's layout.
    ok = new QPushButton(QStringLiteral("OK"));
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("Cancel"));
    help = new QPushButton(QStringLiteral("&?"));
    help->setFixedWidth(40);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    row->addWidget(help);
    QObject::connect(ok, &QPushButton::clicked, d, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, d, &QDialog::reject);
    // The dialog is the context of the connection, so the help callback cannot be called once the
    // dialog is gone.
    QObject::connect(help, &QPushButton::clicked, d, std::move(onHelp));
    return row;
}

// A closed small dialog repaints the windows under it at once.
void repaintBehind(QWidget* parent) {
    // Lets the window system's pending events through but holds back clicks and keys, so the
    // player can start nothing new in between.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (parent && parent->window()) parent->window()->repaint();
}

} // namespace

TfrmPointers::TfrmPointers(SharedState& st, const std::function<QCursor(int)>& pointer, int value,
                           QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Pointers"));
    auto* label = new QLabel(QStringLiteral("Select the mouse pointer you prefer:"));
    lvCursors = new QListWidget;
    lvCursors->setViewMode(QListView::IconMode);
    lvCursors->setIconSize(QSize(35, 35));
    lvCursors->setGridSize(QSize(96, 70));
    lvCursors->setMovement(QListView::Static);
    lvCursors->setResizeMode(QListView::Adjust);
    lvCursors->setSelectionMode(QAbstractItemView::SingleSelection);
    lvCursors->setFixedSize(310, 170);
    label->setBuddy(lvCursors);
    for (const PointerChoice& p : kPointers) {
        // Giving the list as parent appends the item, so the rows follow kPointers.
        auto* item = new QListWidgetItem(QString::fromLatin1(p.caption), lvCursors);
        // Without a pointer function, or when a cursor has no pixmap, the row shows its caption
        // alone.
        if (pointer) {
            const QPixmap shape = pointer(p.value).pixmap();
            if (!shape.isNull()) {
                QPixmap cell = fnScreenPixmap(QSize(35, 35));
                cell.fill(Qt::transparent);
                QPainter paint(&cell);
                // The size is taken in logical pixels, so the shape is centred at any screen
                // scale: one 32 wide starts at (35 - 32) / 2 = 1.
                const QSize size = shape.deviceIndependentSize().toSize();
                paint.drawPixmap((35 - size.width()) / 2, (35 - size.height()) / 2, shape);
                // Painting has to end before the pixmap is copied into the icon.
                paint.end();
                item->setIcon(QIcon(cell));
            }
        }
    }
    // A stored 0 is the pointer the program starts with.
    const int row = value == 0 ? 1 : value >= 10 && value <= 15 ? value - 10 : -1;
    // 0 gives row 1 and 12 gives row 2, while a value such as 20 gives -1 and nothing is selected.
    if (row >= 0) lvCursors->setCurrentRow(row);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(lvCursors);
    layout->addLayout(dialogButtons(this, btnOK, btnCancel, btnHelp,
                                    [&st] { st.ui->showHelp(1006, HelpWindow::Proc); }));
    fnCentreOnScreen(this);
    fnFixedDialog(this, {318, 262});
}

// With nothing selected the result is 0, the same value that the constructor shows as row 1.
int TfrmPointers::value() const {
    const QList<QListWidgetItem*> chosen = lvCursors->selectedItems();
    return chosen.isEmpty() ? 0 : kPointers[lvCursors->row(chosen.front())].value;
}

TfrmOptionsAdvanced::TfrmOptionsAdvanced(SharedState& st, const AdvancedOptions& a, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("Advanced options"));
    chkConfirmExit = new QCheckBox(QStringLiteral("Confirm on e&xit"));
    chkConfirmQuitGame = new QCheckBox(QStringLiteral("C&onfirm quit game"));
    chkConfirmHiScores = new QCheckBox(QStringLiteral("Show dialog box enter &Hi-Scores"));
    chkTipOfTheDay = new QCheckBox(QStringLiteral("Sho&w Tip of the Day at program start"));
    auto* boxes = new QGroupBox(QStringLiteral("Dialog box options "));
    auto* boxLayout = new QVBoxLayout(boxes);
    for (QCheckBox* c : {chkConfirmExit, chkConfirmQuitGame, chkConfirmHiScores, chkTipOfTheDay})
        boxLayout->addWidget(c);

    auto* undo = new QGroupBox(QStringLiteral("Undo/Redo options "));
    auto* undoLayout = new QVBoxLayout(undo);
    auto* undoGroup = new QButtonGroup(this);
    const char* captions[3] = {"U&nlimited levels", "Only one &undo/redo", "Di&sable"};
    for (int i = 0; i < 3; ++i) {
        rbUndo[i] = new QRadioButton(QString::fromLatin1(captions[i]));
        undoGroup->addButton(rbUndo[i], i);
        undoLayout->addWidget(rbUndo[i]);
    }

    chkConfirmExit->setChecked(a.confirmQuit);
    chkConfirmQuitGame->setChecked(a.confirmQuitGame);
    chkConfirmHiScores->setChecked(a.confirmHiScores);
    chkTipOfTheDay->setChecked(a.tipsStartUp);
    // A value outside 0 to 2 falls back to the first button, so one is checked from the start.
    rbUndo[a.undo >= 0 && a.undo <= 2 ? a.undo : 0]->setChecked(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(boxes);
    layout->addWidget(undo);
    layout->addLayout(dialogButtons(this, btnOK, btnCancel, btnHelp,
                                    [&st] { st.ui->showHelp(1005, HelpWindow::Proc); }));
    fnCentreOnScreen(this);
    fnFixedDialog(this, {278, 242});
}

AdvancedOptions TfrmOptionsAdvanced::values() const {
    AdvancedOptions a;
    a.confirmQuit = chkConfirmExit->isChecked();
    a.confirmQuitGame = chkConfirmQuitGame->isChecked();
    a.confirmHiScores = chkConfirmHiScores->isChecked();
    a.tipsStartUp = chkTipOfTheDay->isChecked();
    // The number of the checked button is the stored value, so the order of the captions in the
    // constructor must not change.
    for (int i = 0; i < 3; ++i)
        if (rbUndo[i]->isChecked()) a.undo = i;
    return a;
}

// Returns true after OK; on Cancel value is unchanged. The wait cursor covers just the building of
// the dialog and is taken off before it opens.
bool fnPickPointer(SharedState& st, const std::function<QCursor(int)>& pointer, int& value,
                   QWidget* parent) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmPointers dialog(st, pointer, value, parent);
    QApplication::restoreOverrideCursor();
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok) value = dialog.value();
    repaintBehind(parent);
    return ok;
}

bool fnEditAdvancedOptions(SharedState& st, AdvancedOptions& values, QWidget* parent) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmOptionsAdvanced dialog(st, values, parent);
    QApplication::restoreOverrideCursor();
    const bool ok = dialog.exec() == QDialog::Accepted;
    // Replaces the caller's options as a whole, so every field must be filled in by values().
    if (ok) values = dialog.values();
    repaintBehind(parent);
    return ok;
}

} // namespace kst
