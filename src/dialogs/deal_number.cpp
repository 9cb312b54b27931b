#include "dialogs/deal_number.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/recent_deals.h"
#include "app/settings_record.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "engine/deal_number.h"
#include "platform/gui/qt_text.h"
#include "window_kit/dialog_parts.h"
#include "window_kit/dialog_size.h"
#include "window_kit/window_placement.h"

namespace kst {

namespace {

constexpr int kHelpContext = 1001;
constexpr int kDealDigits = 13;

} // namespace

std::optional<std::string> fnTypedDealNumber(const std::string& text) {
    if (text.empty()) return std::string();
    if (!fnIsAllDigits(text)) return std::nullopt;
    const std::string number = fnPadDealNumber(text);
    if (number == std::string(kDealDigits, '0')) return std::string();
    return number;
}

TfrmSelectGameNumber::TfrmSelectGameNumber(SharedState& state, QWidget* parent)
    : QDialog(parent), st(state) {
    fnCentreOnScreen(this);
    fnPrepareDialog(this, "Select a game number");
    auto* label1 = new QLabel("&Enter a game number:");
    cboNumber = new QComboBox;
    cboNumber->setEditable(true);
    cboNumber->setInsertPolicy(QComboBox::NoInsert);
    // The typed text is the number: a recent number that begins with it is offered in the list
    // only, never completed into the text, or "1010" would deal some longer number.
    cboNumber->setCompleter(nullptr);
    cboNumber->lineEdit()->setMaxLength(kDealDigits);
    cboNumber->setMinimumContentsLength(kDealDigits + 2);
    label1->setBuddy(cboNumber);
    auto* label2 = new QLabel("(from 1 to 9,999,999,999,999)");
    btnOk = fnDialogButton("OK", true);
    btnAnnulla = fnDialogButton("Cancel");
    btnAiuto = fnHelpButton(st, this, kHelpContext);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label1);
    layout->addWidget(cboNumber);
    layout->addWidget(label2);
    layout->addStretch(1);
    layout->addLayout(fnButtonRow({btnOk, btnAnnulla, btnAiuto}));

    connect(btnOk, &QPushButton::clicked, this, &TfrmSelectGameNumber::btnOkClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    fnFixedDialog(this, {241, 143});
}

void TfrmSelectGameNumber::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    cboNumber->clear();
    for (const std::string& number : fnReadRecentGameNumbers(st))
        if (!number.empty()) cboNumber->addItem(fnQtText(number));
    cboNumber->setEditText(
        fnQtText(fnTrimRight(fnGetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW))));
    cboNumber->lineEdit()->selectAll();
    cboNumber->setFocus();
}

void TfrmSelectGameNumber::btnOkClick() {
    const std::optional<std::string> number =
        fnTypedDealNumber(fnBytesText(cboNumber->currentText()));
    if (!number) {
        st.ui->showInfo("Numbers only are required.");
        cboNumber->setFocus();
        return;
    }
    if (number->empty()) return;
    hide();
    if (dealGame) dealGame(*number);
    accept();
}

void TfrmSelectGameNumber::done(int result) {
    QDialog::done(result);
    if (onClosed) onClosed();
}

} // namespace kst
