#include "dialogs/custom_help.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/gui/qt_text.h"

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
    lblName1 = new QLabel(fnQtText(page.name));
    QFont bold = lblName1->font();
    bold.setBold(true);
    lblName1->setFont(bold);
    lblGameFrom = new QLabel(fnQtText(page.baseName));
    lblGameFrom2 = new QLabel(fnQtText(page.baseName + " rules"));
    lblName2 = new QLabel(fnQtText(page.name));

    pnlCardShuffeled1 = valueCell(page.cardsDealt[0], "-");
    pnlCardShuffeled2 = valueCell(page.cardsDealt[1], "-");
    pnlRedeals1 = valueCell(page.redeals[0], "-");
    pnlRedeals2 = valueCell(page.redeals[1], "-");
    pnlTableauFirstCard1 = valueCell(page.tableauSpaces[0], "-");
    pnlTableauFirstCard2 = valueCell(page.tableauSpaces[1], "-");

    auto* from = new QHBoxLayout;
    from->addWidget(new QLabel(QStringLiteral("A customised game based on")));
    from->addWidget(lblGameFrom);
    from->addStretch();

    auto* grid = new QGridLayout;
    grid->addWidget(lblName2, 0, 1, Qt::AlignCenter);
    grid->addWidget(lblGameFrom2, 0, 2, Qt::AlignCenter);
    grid->addWidget(new QLabel(QStringLiteral("Cards dealt from the stock")), 1, 0);
    grid->addWidget(pnlCardShuffeled1, 1, 1);
    grid->addWidget(pnlCardShuffeled2, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Redeals")), 2, 0);
    grid->addWidget(pnlRedeals1, 2, 1);
    grid->addWidget(pnlRedeals2, 2, 2);
    grid->addWidget(new QLabel(QStringLiteral("Spaces in the tableau")), 3, 0);
    grid->addWidget(pnlTableauFirstCard1, 3, 1);
    grid->addWidget(pnlTableauFirstCard2, 3, 2);

    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnHelpStandard = new QPushButton(fnQtText(page.baseName + " rules..."));
    btnHelpStandard->setEnabled(page.baseId >= 0);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnHelpStandard);
    buttons->addStretch();
    buttons->addWidget(btnOK);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblName1);
    layout->addLayout(from);
    layout->addSpacing(8);
    layout->addLayout(grid);
    layout->addSpacing(8);
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    const int baseId = page.baseId;
    connect(btnHelpStandard, &QPushButton::clicked, this,
            [this, baseId] { emit baseRulesRequested(baseId); });
}

} // namespace kst
