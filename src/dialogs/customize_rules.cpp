#include "dialogs/customize_rules.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <string>

#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/gui/qt_text.h"
#include "platform/outside_text.h"
#include "window_kit/dialog_size.h"
#include "window_kit/window_placement.h"

namespace kst {

namespace {

constexpr int kKingOnlyBase = 91; // a customised "king only": one rank below the base card

int currentId(const SharedState& st) {
    const auto id = fnStrToInt(fnGetPrefField(st.prefs, pref::Game, pref::GameW));
    return id ? *id : -1;
}

// A label that checks its radio button when clicked.
class ClickLabel final : public QLabel {
  public:
    ClickLabel(const QString& text, QRadioButton* target) : QLabel(text), target_(target) {}

  protected:
    void mousePressEvent(QMouseEvent* event) override {
        if (isEnabled() && event->button() == Qt::LeftButton) {
            target_->click();
            target_->setFocus();
        }
    }

  private:
    QRadioButton* target_;
};

QSpinBox* numberBox(int low, int high) {
    auto* box = new QSpinBox;
    box->setRange(low, high);
    box->setWrapping(false);
    box->setFixedWidth(64);
    return box;
}

} // namespace

// ---- The name of the new game --------------------------------------------------------------

TfrmCustomizeRules2::TfrmCustomizeRules2(SharedState& state, QWidget* parent)
    : QDialog(parent), st(state) {
    setWindowTitle(QStringLiteral("Customize rules"));
    auto* lblName = new QLabel(QStringLiteral("E&nter a name for the new game:"));
    edtName = new QLineEdit;
    edtName->setMaxLength(50);
    lblName->setBuddy(edtName);
    auto* label2 = new QLabel(
        QStringLiteral("It is necessary to create a new game so to maintain statistics for "));
    label2->setWordWrap(true);
    lblGameName = new QLabel;
    auto* label1 =
        new QLabel(QStringLiteral("This game will be added to the folder 'Customized games'."));
    label1->setWordWrap(true);
    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"));
    btnHelp = new QPushButton(QStringLiteral("&?"));
    btnHelp->setFixedWidth(40);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblName);
    layout->addWidget(edtName);
    layout->addSpacing(6);
    layout->addWidget(label2);
    layout->addWidget(lblGameName);
    layout->addSpacing(6);
    layout->addWidget(label1);
    layout->addLayout(buttons);
    fnCentreOnScreen(this);
    fnFixedDialog(this, {236, 167});

    connect(btnOK, &QPushButton::clicked, this, [this] { tryAccept(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this,
            [this] { st.ui->showHelp(1024, HelpWindow::Proc); });
}

std::string TfrmCustomizeRules2::name() const {
    // Blanks around the name would make a second name that looks like the first.
    return fnBytesText(edtName->text().trimmed());
}

void TfrmCustomizeRules2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    edtName->setFocus();
    edtName->selectAll();
}

void TfrmCustomizeRules2::tryAccept() {
    const std::string typed = name();
    const char* refusal = nullptr;
    if (typed.size() < 3)
        refusal = "Please enter at least 3 characters.";
    else if (fnGameNumberFromName(st, typed) != -1)
        refusal = "This game name already exists.";
    if (refusal) {
        st.ui->showInfo(refusal);
        edtName->setFocus();
        return;
    }
    accept();
}

// ---- The rules -----------------------------------------------------------------------------

TfrmCustomizeRules::TfrmCustomizeRules(SharedState& state, CustomizeRulesHost h, QWidget* parent)
    : QDialog(parent), st(state), host(std::move(h)) {
    fnCentreOnScreen(this);
    setWindowTitle(QStringLiteral("[Customize rules]"));
    notebook = new QTabWidget;

    // Stock
    lblCardsShuffeled = new QLabel(QStringLiteral("&Cards dealt by clicking on the stock:"));
    edtCardsShuffeled = numberBox(1, 104);
    lblCardsShuffeled->setBuddy(edtCardsShuffeled);
    grbRedeals = new QGroupBox(QStringLiteral("&Redeals of the stock: "));
    rbtRedealsUnlimited = new QRadioButton(QStringLiteral("&Unlimited"));
    rbtRedealsSpecified = new QRadioButton(QStringLiteral("Specified nu&mber:"));
    rbtRedealsSpecified->setChecked(true);
    // The stored number of deals has three characters: at most 998 redeals.
    edtRedealsNumber = numberBox(0, 998);
    // A game without a number of redeals offers one when the player chooses a number.
    edtRedealsNumber->setValue(1);
    rbtRedealsNone = new QRadioButton(QStringLiteral("No redeals (&only 1 deal)"));
    lblTotDeals = new QLabel;
    auto* redeals = new QGridLayout(grbRedeals);
    redeals->addWidget(rbtRedealsUnlimited, 0, 0, 1, 3);
    redeals->addWidget(rbtRedealsSpecified, 1, 0);
    redeals->addWidget(edtRedealsNumber, 1, 1);
    redeals->addWidget(lblTotDeals, 1, 2);
    redeals->addWidget(rbtRedealsNone, 2, 0, 1, 3);
    redeals->setColumnStretch(2, 1);
    auto* stock = new QWidget;
    auto* stockLayout = new QVBoxLayout(stock);
    auto* cardsRow = new QHBoxLayout;
    cardsRow->addWidget(lblCardsShuffeled);
    cardsRow->addWidget(edtCardsShuffeled);
    cardsRow->addStretch();
    stockLayout->addLayout(cardsRow);
    stockLayout->addWidget(grbRedeals);
    stockLayout->addStretch();
    notebook->addTab(stock, QStringLiteral(" &Stock "));

    // Tableau
    grbTableauFirst =
        new QGroupBox(QStringLiteral("Spaces in empty tableau piles can be filled with: "));
    rbKingOnly = new QRadioButton(QStringLiteral("&King only (or pile with a King at the top);"));
    rbKingOnly->setChecked(true);
    lblKingOnly = new ClickLabel(QStringLiteral("or 1 rank below the base card"), rbKingOnly);
    lblKingOnly->setContentsMargins(22, 0, 0, 0);
    rbAnyCard = new QRadioButton(QStringLiteral("&Any card (or legal sequence)"));
    rbNone = new QRadioButton(QStringLiteral("&None (spaces cannot be filled)"));
    auto* fill = new QVBoxLayout(grbTableauFirst);
    fill->addWidget(rbKingOnly);
    fill->addWidget(lblKingOnly);
    fill->addWidget(rbAnyCard);
    fill->addWidget(rbNone);
    auto* tableau = new QWidget;
    auto* tableauLayout = new QVBoxLayout(tableau);
    tableauLayout->addWidget(grbTableauFirst);
    tableauLayout->addStretch();
    notebook->addTab(tableau, QStringLiteral("&Tableau"));

    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"));
    btnHelp = new QPushButton(QStringLiteral("&?"));
    btnDelete = new QPushButton(QStringLiteral("De&lete"));
    auto* buttons = new QVBoxLayout;
    for (QPushButton* b : {btnOK, btnCancel, btnHelp, btnDelete})
        buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(notebook);
    layout->addLayout(buttons);
    fnFixedDialog(this, {364, 207});

    const auto changed = [this] { fnCustomRulesUpdateOk(); };
    connect(edtCardsShuffeled, &QSpinBox::textChanged, this, changed);
    connect(edtRedealsNumber, &QSpinBox::textChanged, this, [this] {
        fnCustomRulesDealsLabel();
        fnCustomRulesUpdateOk();
    });
    for (QRadioButton* r : {rbtRedealsUnlimited, rbtRedealsSpecified, rbtRedealsNone})
        connect(r, &QRadioButton::clicked, this, [this] { redealsClicked(); });
    for (QRadioButton* r : {rbKingOnly, rbAnyCard, rbNone})
        connect(r, &QRadioButton::clicked, this, changed);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this,
            [this] { st.ui->showHelp(1023, HelpWindow::Proc); });
    connect(btnDelete, &QPushButton::clicked, this, [this] { btnDefaultClick(); });

    askName = [](TfrmCustomizeRules2& d) {
        return d.exec() == QDialog::Accepted ? d.name() : std::string();
    };

    // What opening the dialog shows.
    gameId = currentId(st);
    gameName = fnTrimRight(fnGetPrefField(st.prefs, pref::GameName, pref::GameNameW));
    btnDelete->setEnabled(gameId >= kFirstCustomGameId);
    fnCustomRulesLoad();
    setWindowTitle(fnQtText("Customize rules [" + gameName + "]"));
    fnCustomRulesRead(initial, false);
    loaded = true;
    fnCustomRulesUpdateOk();
    fnCustomRulesDealsLabel();
}

void TfrmCustomizeRules::fnCustomRulesLoad() {
    flags = fnGameOptionFlags(st, gameId);
    int baseId = gameId;
    if (gameId >= kFirstCustomGameId) {
        std::string rules;
        fnReadCustomGame(st, gameId, baseId, rules);
    }
    const int baseFirstTableau = fnReadGamesSect2(st, baseId, {gd::TableauBase})[0];

    edtCardsShuffeled->setValue(st.GameDef[gd::CardsPerClick]);
    const int passes = st.GameDef[gd::Passes];
    rbtRedealsUnlimited->setChecked(passes == -1);
    rbtRedealsNone->setChecked(passes == 0);
    rbtRedealsSpecified->setChecked(passes != -1 && passes != 0);
    if (passes != -1 && passes != 0) edtRedealsNumber->setValue(passes - 1);
    edtRedealsNumber->setEnabled(passes != -1 && passes != 0);

    // A customised "king only" is stored as its own base value; show it as king only too.
    const int firstBase = st.GameDef[gd::TableauBase];
    if (firstBase == 13 || firstBase == kKingOnlyBase || baseFirstTableau == kKingOnlyBase)
        rbKingOnly->setChecked(true);
    else if (firstBase == 0)
        rbNone->setChecked(true);
    else
        rbAnyCard->setChecked(true);

    if (!flags.stockClick) {
        lblCardsShuffeled->setEnabled(false);
        edtCardsShuffeled->setEnabled(false);
    }
    if (!flags.deals) {
        for (QWidget* w :
             std::initializer_list<QWidget*>{rbtRedealsUnlimited, rbtRedealsSpecified,
                                             rbtRedealsNone, edtRedealsNumber, lblTotDeals})
            w->setEnabled(false);
    }
    if (!flags.tableauFill) {
        for (QWidget* w : std::initializer_list<QWidget*>{grbTableauFirst, lblKingOnly, rbKingOnly,
                                                          rbAnyCard, rbNone})
            w->setEnabled(false);
        for (QRadioButton* r : {rbKingOnly, rbAnyCard, rbNone}) {
            r->setAutoExclusive(false);
            r->setChecked(false);
            r->setAutoExclusive(true);
        }
    }
}

bool TfrmCustomizeRules::numberBoxOk(QSpinBox* box, bool showErrors) {
    const std::string text = fnBytesText(box->cleanText());
    if (text.empty() || fnIsAllDigits(text)) return true;
    if (showErrors) {
        st.ui->showInfo("Numbers only are required.");
        notebook->setCurrentIndex(0);
        box->setFocus();
    }
    return false;
}

bool TfrmCustomizeRules::fnCustomRulesRead(CustomRules& out, bool showErrors) {
    // A rule the game does not let the player change keeps the game's own value, so the copy
    // plays like the game it comes from.
    out.cards = st.GameDef[gd::CardsPerClick];
    if (out.cards < 1 || out.cards > 104) out.cards = 1;
    if (edtCardsShuffeled->isEnabled() && !edtCardsShuffeled->cleanText().isEmpty()) {
        if (!numberBoxOk(edtCardsShuffeled, showErrors)) return false;
        out.cards = std::clamp(edtCardsShuffeled->cleanText().toInt(), 1, 104);
    }
    out.deals = st.GameDef[gd::Passes];
    if (out.deals < -1 || out.deals > 999) out.deals = 1;
    if (rbtRedealsUnlimited->isEnabled()) {
        if (rbtRedealsUnlimited->isChecked())
            out.deals = -1;
        else if (rbtRedealsNone->isChecked())
            out.deals = 0;
        else if (edtRedealsNumber->cleanText().isEmpty())
            out.deals = 1;
        else if (!numberBoxOk(edtRedealsNumber, showErrors))
            return false;
        else
            out.deals = std::clamp(edtRedealsNumber->cleanText().toInt(), 0, 998) + 1;
    }
    out.fill = 0;
    if (rbKingOnly->isEnabled() && rbAnyCard->isEnabled() && rbNone->isEnabled())
        out.fill = rbKingOnly->isChecked()  ? 1
                   : rbAnyCard->isChecked() ? 2
                   : rbNone->isChecked()    ? 3
                                            : 0;
    return true;
}

void TfrmCustomizeRules::fnCustomRulesUpdateOk() {
    if (!loaded) return;
    CustomRules now;
    const bool ok = fnCustomRulesRead(now, false);
    btnOK->setEnabled(ok && !(now == initial));
}

void TfrmCustomizeRules::fnCustomRulesDealsLabel() {
    const std::string number = fnBytesText(edtRedealsNumber->cleanText());
    if (rbtRedealsUnlimited->isChecked()) {
        lblTotDeals->hide();
    } else if (rbtRedealsNone->isChecked()) {
        lblTotDeals->setText(QStringLiteral("(1 deal in all)"));
        lblTotDeals->show();
    } else if (!number.empty() && fnIsAllDigits(number)) {
        lblTotDeals->setText(QString("(%1 deals in all)").arg(std::stoi(number) + 1));
        lblTotDeals->show();
    } else {
        lblTotDeals->hide();
    }
}

void TfrmCustomizeRules::redealsClicked() {
    edtRedealsNumber->setEnabled(rbtRedealsSpecified->isChecked());
    fnCustomRulesDealsLabel();
    fnCustomRulesUpdateOk();
}

void TfrmCustomizeRules::btnOKClick() {
    if (!numberBoxOk(edtCardsShuffeled, true)) return;
    if (rbtRedealsSpecified->isChecked() && !numberBoxOk(edtRedealsNumber, true)) return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmCustomizeRules2 nameDialog(st, this);
    nameDialog.setWindowTitle(windowTitle());
    nameDialog.edtName->setText(fnQtText(gameName));
    nameDialog.lblGameName->setText(fnQtText(gameName + "."));
    QApplication::restoreOverrideCursor();
    const std::string name = askName ? askName(nameDialog) : std::string();
    if (host.refresh) host.refresh();
    if (name.empty()) return;

    CustomRules rules;
    if (!fnCustomRulesRead(rules, true)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int id = fnAddCustomGame(st, name, rules.cards, rules.deals, rules.fill);
    QApplication::restoreOverrideCursor();
    if (id < 0) return;
    storedId = id;
    hide();
    if (host.refresh) host.refresh();
    // A new game that cannot be played is said so before the running one is offered for it.
    if (st.GameRunning && !st.GameWonFlag && fnCheckGameLoads(st, id) &&
        st.ui->ask("Do you want to start the new game\r" + fnOutsideText(name) + "\r" +
                       "now and quit the current game?",
                   kProgramName, Buttons::YesNo, BoxIcon::Warning) == Answer::Yes &&
        host.startGame)
        host.startGame(id, name);
    accept();
}

void TfrmCustomizeRules::btnDefaultClick() {
    if (!host.deletion) return;
    if (!fnDeleteCustomGame(st, gameId, 2, gameName, *host.deletion)) return;
    reject();
    if (host.openChooser) host.openChooser();
}

void TfrmCustomizeRules::done(int result) {
    hide();
    if (host.refresh) host.refresh();
    QDialog::done(result);
}

} // namespace kst
