// Pieces every small dialog of the program is built from: its buttons, the row they stand in,
// the "&?" button that opens the dialog's help topic.
#pragma once

#include <Qt>
#include <initializer_list>

class QDialog;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace kst {

struct SharedState;

// The title bar of a dialog: the caption and the close button; no "What's this" button (its help
// is the "&?" button), and no minimising or maximising, which a dialog has no use for.
inline constexpr Qt::WindowFlags kDialogBorder = Qt::Dialog | Qt::CustomizeWindowHint |
                                                 Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                                 Qt::WindowCloseButtonHint;
void fnPrepareDialog(QDialog* dialog, const char* caption);
// A button; only the default one answers Enter.
QPushButton* fnDialogButton(const char* caption, bool isDefault = false);
// The buttons right-aligned in one row.
QHBoxLayout* fnButtonRow(std::initializer_list<QWidget*> buttons);
// The "&?" button: the help topic of the dialog's context.
QPushButton* fnHelpButton(SharedState& st, QDialog* dialog, int context);

} // namespace kst
