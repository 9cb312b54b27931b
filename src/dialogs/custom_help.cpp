#include "dialogs/custom_help.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/gui/help_viewer.h"
#include "platform/gui/qt_text.h"
#include "window_kit/dialog_size.h"
#include "window_kit/window_placement.h"

namespace kst {

namespace {

// A value cell; an empty value keeps the designed wording.
QLabel* valueCell(const std::string& value, const char* designed) {
    auto* cell = new QLabel(value.empty() ? QString::fromLatin1(designed) : fnQtText(value));
    cell->setFrameShape(QFrame::Panel);
    cell->setFrameShadow(QFrame::Sunken);
    cell->setAlignment(Qt::AlignCenter);
    cell->setMinimumWidth(90);
    return cell;
}

} // namespace

TfrmCustomHelp::TfrmCustomHelp(const CustomRulesPage& page, QWidget* parent) : QDialog(parent) {
    setWindowTitle(fnQtText(page.caption));
    lblGameFrom = new QLabel(fnQtText(page.baseName));
    QFont bold = lblGameFrom->font();
    bold.setBold(true);
    lblGameFrom->setFont(bold);
    lblGameFrom2 = new QLabel(fnQtText(page.baseName + " rules"));
    lblName1 = new QLabel(fnQtText(page.name));
    lblName2 = new QLabel(fnQtText(page.baseName));

    pnlCardShuffeled1 = valueCell(page.cardsDealt[0], "-");
    pnlCardShuffeled2 = valueCell(page.cardsDealt[1], "-");
    pnlRedeals1 = valueCell(page.redeals[0], "-");
    pnlRedeals2 = valueCell(page.redeals[1], "-");
    pnlTableauFirstCard1 = valueCell(page.tableauSpaces[0], "-");
    pnlTableauFirstCard2 = valueCell(page.tableauSpaces[1], "-");

    auto* from = new QHBoxLayout;
    from->addWidget(new QLabel(QStringLiteral("This game comes from:")));
    from->addWidget(lblGameFrom);
    from->addStretch();

    // One row per game: the customised one, then the one it comes from.
    auto* panel1 = new QFrame;
    panel1->setFrameShape(QFrame::Panel);
    panel1->setFrameShadow(QFrame::Sunken);
    auto* grid = new QGridLayout(panel1);
    grid->addWidget(new QLabel(QStringLiteral("Cards dealt:")), 0, 1, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Redeals:")), 0, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Tableau spaces:")), 0, 3, Qt::AlignCenter);
    grid->addWidget(lblName1, 1, 0);
    grid->addWidget(pnlCardShuffeled1, 1, 1);
    grid->addWidget(pnlRedeals1, 1, 2);
    grid->addWidget(pnlTableauFirstCard1, 1, 3);
    grid->addWidget(lblName2, 2, 0);
    grid->addWidget(pnlCardShuffeled2, 2, 1);
    grid->addWidget(pnlRedeals2, 2, 2);
    grid->addWidget(pnlTableauFirstCard2, 2, 3);

    auto* panel2 = new QFrame;
    panel2->setFrameShape(QFrame::Panel);
    panel2->setFrameShadow(QFrame::Sunken);
    btnHelpStandard = new QPushButton(QStringLiteral("&Rules"));
    btnHelpStandard->setEnabled(page.baseId >= 0);
    auto* rules = new QHBoxLayout(panel2);
    rules->addWidget(btnHelpStandard);
    rules->addWidget(new QLabel(QStringLiteral("Click this button to view ")));
    rules->addWidget(lblGameFrom2);
    rules->addStretch();

    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(from);
    layout->addWidget(panel1);
    layout->addWidget(panel2);
    layout->addLayout(buttons);
    fnCentreOnScreen(this);
    fnFixedDialog(this);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    const int baseId = page.baseId;
    connect(btnHelpStandard, &QPushButton::clicked, this,
            [this, baseId] { emit baseRulesRequested(baseId); });
}

void TfrmCustomHelp::done(int result) {
    // The table under the summary is painted again at once.
    hide();
    if (QWidget* table = parentWidget()) table->repaint();
    QDialog::done(result);
}

void fnShowCustomHelp(const CustomRulesPage& page, QWidget* owner) {
    TfrmCustomHelp dialog(page, owner);
    QObject::connect(&dialog, &TfrmCustomHelp::baseRulesRequested, &dialog,
                     [](int baseId) { fnShowHelpTopic(3000 + baseId, HelpWindow::Rules); });
    dialog.exec();
}

} // namespace kst
