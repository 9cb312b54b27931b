/*
 * Makes the parts as plain Qt objects without a parent; the layout that later receives them gives
 * them one.
 */
#include "window_kit/dialog_parts.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "app/shared_state.h"

namespace kst {

void fnPrepareDialog(QDialog* dialog, const char* caption) {
    dialog->setWindowTitle(caption);
    // Changing the flags hides a window already on screen, so this belongs before the dialog is
    // shown.
    dialog->setWindowFlags(kDialogBorder);
}

QPushButton* fnDialogButton(const char* caption, bool isDefault) {
    auto* button = new QPushButton(caption);
    // Inside a QDialog a push button is auto-default from the start and would take Enter whenever
    // it had the focus.
    button->setAutoDefault(false);
    button->setDefault(isDefault);
    return button;
}

QHBoxLayout* fnButtonRow(std::initializer_list<QWidget*> buttons) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    for (QWidget* b : buttons)
        row->addWidget(b);
    return row;
}

QPushButton* fnHelpButton(SharedState& st, QDialog* dialog, int context) {
    QPushButton* help = fnDialogButton("&?");
    // The reference to st must stay valid as long as the dialog, whose destruction ends the
    // connection.
    QObject::connect(help, &QPushButton::clicked, dialog,
                     [&st, context] { st.ui->showHelp(context, HelpWindow::Proc); });
    return help;
}

} // namespace kst
