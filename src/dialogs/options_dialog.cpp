// The options dialog: its tabs of check boxes, loading them from the settings, OK, Apply and
// closing. The pictures of the tabs are in options_previews.cpp, the sound list in
// options_sounds.cpp.
#include "dialogs/options_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include "app/preference_keys.h"
#include "app/settings_record.h"
#include "app/shared_state.h"
#include "dialogs/card_type_picker.h"
#include "dialogs/options_small_dialogs.h"
#include "platform/gui/bitmap_animated.h"
#include "window_kit/dialog_parts.h"
#include "window_kit/dialog_size.h"
#include "window_kit/window_placement.h"

namespace kst {

namespace {

QCheckBox* box(const char* caption) {
    return new QCheckBox(QString::fromLatin1(caption));
}

QGroupBox* group(const char* caption, std::initializer_list<QWidget*> widgets) {
    auto* g = new QGroupBox(QString::fromLatin1(caption));
    auto* l = new QVBoxLayout(g);
    for (QWidget* w : widgets)
        l->addWidget(w);
    return g;
}

constexpr QSize kDesignedClient(420, 351);

} // namespace

TfrmCustomize::TfrmCustomize(SharedState& state, OptionsHost h, QWidget* parent)
    : QDialog(parent), st(state), host(std::move(h)) {
    fnCentreOnScreen(this);
    fnPrepareDialog(this, "Customize");
    notebook = new QTabWidget;
    notebook->addTab(buildGeneralTab(), QStringLiteral("&General"));
    notebook->addTab(buildCardsTab(), QStringLiteral("  &Cards  "));
    notebook->addTab(buildDecksTab(), QStringLiteral(" Dec&ks  "));
    notebook->addTab(buildBackgroundsTab(), QStringLiteral("&Backgrounds"));
    notebook->addTab(buildAnimationsTab(), QStringLiteral("Anima&tions"));
    notebook->addTab(buildSoundsTab(), QStringLiteral(" &Sounds "));

    btnOK = new QPushButton(QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnCancel = new QPushButton(QStringLiteral("Cancel"));
    btnApply = new QPushButton(QStringLiteral("Appl&y"));
    btnHelp = new QPushButton(QStringLiteral("&?"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {btnOK, btnCancel, btnApply, btnHelp})
        buttons->addWidget(b);
    btnHelp->setFixedWidth(40);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fnScrollableBody(notebook));
    layout->addLayout(buttons);

    connect(btnOK, &QPushButton::clicked, this, [this] { okClicked(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        restoreOnClose = true;
        reject();
    });
    connect(btnApply, &QPushButton::clicked, this, [this] { apply(); });
    connect(btnHelp, &QPushButton::clicked, this,
            [this] { st.ui->showHelp(1019, HelpWindow::Proc); });
    connect(notebook, &QTabWidget::currentChanged, this, [this](int i) { tabChanged(i); });

    choosePicture = [this](const QString& folder) {
        return QFileDialog::getOpenFileName(this, QString(), folder,
                                            QStringLiteral("Bitmaps (*.bmp *.BMP)"));
    };

    QApplication::setOverrideCursor(Qt::WaitCursor);
    loadControls();
    QApplication::restoreOverrideCursor();
    // Fitted again when a background of a longer name is added.
    fnFixedDialog(this, kDesignedClient);
}

TfrmCustomize::~TfrmCustomize() = default;

QWidget* TfrmCustomize::buildGeneralTab() {
    chkLargeButtons = box("&Large buttons");
    chkFlatButtons = box("&Flat buttons");
    chkShowTime = box("Show tim&e");
    chkShowScore = box("S&how score");
    chkShowToolTips = box("Sho&w ToolTips");
    chkVertScrollBar = box("Vertic&al Scroll bar");
    chkPilesSize = box("P&iles size after the pointer");
    chkRightFoundations = box("&Move cards to the foundations");
    chkRightTableaus = box("M&ove cards to the tableau piles");
    chkDoubleFoundations = box("Move cards to the fou&ndations");
    chkDoubleTableaus = box("Move cards to the tablea&u piles");
    btnPointers = new QPushButton(QStringLiteral("  &Pointers..."));
    btnAdvanced = new QPushButton(QStringLiteral("A&dvanced..."));
    btnClearValues = new QPushButton(QStringLiteral("Clear &values..."));
    btnClearValues->setEnabled(bool(host.clearValues));

    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(group("Toolbar ", {chkLargeButtons, chkFlatButtons}), 0, 0);
    grid->addWidget(group("Show ", {chkShowTime, chkShowScore, chkShowToolTips, chkVertScrollBar,
                                    chkPilesSize}),
                    1, 0, 2, 1);
    grid->addWidget(group("Right click ", {chkRightFoundations, chkRightTableaus}), 0, 1);
    grid->addWidget(group("Double click ", {chkDoubleFoundations, chkDoubleTableaus}), 1, 1);
    auto* more = new QVBoxLayout;
    more->addWidget(btnPointers);
    more->addWidget(btnAdvanced);
    more->addWidget(btnClearValues);
    more->addStretch();
    grid->addLayout(more, 2, 1);
    grid->setRowStretch(3, 1);

    connect(btnPointers, &QPushButton::clicked, this, [this] { pickPointer(); });
    connect(btnAdvanced, &QPushButton::clicked, this, [this] { editAdvanced(); });
    connect(btnClearValues, &QPushButton::clicked, this, [this] {
        if (host.clearValues) host.clearValues(this);
    });
    return page;
}

QWidget* TfrmCustomize::buildAnimationsTab() {
    speed = new QSlider(Qt::Horizontal);
    speed->setRange(1, 5);
    speed->setPageStep(1);
    speed->setTickPosition(QSlider::TicksBelow);
    speed->setAccessibleName(QStringLiteral("Speed"));
    auto* speedBox = new QGroupBox(QStringLiteral("Speed "));
    auto* speedLayout = new QGridLayout(speedBox);
    speedLayout->addWidget(speed, 0, 0, 1, 2);
    speedLayout->addWidget(new QLabel(QStringLiteral("Slow")), 1, 0, Qt::AlignLeft);
    speedLayout->addWidget(new QLabel(QStringLiteral("Fast")), 1, 1, Qt::AlignRight);

    chkAutomaticFaceUp = box("&Automatic face up tableau cards");
    chkRedealAnimation = box("&Redeal animation");
    chkDealAnimation = box("D&eal animation");
    chkWinningAnimation = box("&Winning animation");
    chkShadowed = box("S&hadowed");
    chkIrregularPiles = box("&Irregular piles");
    chkAnimated = box("A&nimated");

    effects = new QStackedWidget;
    effects->setFixedSize(140, 116);
    imgShadowed = new QLabel;
    imgShadowed->setAlignment(Qt::AlignCenter);
    auto* animations = new QWidget;
    animatedNo = new C_TBitmapAnimated(animations);
    animatedYes = new C_TBitmapAnimated(animations);
    imgPiles = new QLabel;
    imgPiles->setAlignment(Qt::AlignCenter);
    effects->addWidget(imgShadowed);
    effects->addWidget(animations);
    effects->addWidget(imgPiles);
    const auto strip = [this](C_TBitmapAnimated* a, const char* name, int frames, int ms) {
        a->SetBitMap(host.picture ? host.picture(name) : QImage());
        a->SetFrameCount(frames);
        a->SetInterval(ms);
        a->SetTransparentColor(0xC0C0C0);
        const int w = a->BitMap().width() / frames;
        a->setGeometry((140 - w) / 2, (116 - a->height()) / 2, w, a->height());
    };
    strip(animatedNo, "Animated_No", 2, 500);
    strip(animatedYes, "Animated_Yes", 12, 100);

    auto* cards = group("Cards ", {chkShadowed, chkAnimated, chkIrregularPiles});
    auto* cardsRow = new QHBoxLayout;
    cardsRow->addWidget(cards);
    cardsRow->addWidget(effects);

    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(speedBox);
    layout->addWidget(group(
        "Play ", {chkAutomaticFaceUp, chkDealAnimation, chkRedealAnimation, chkWinningAnimation}));
    layout->addLayout(cardsRow);
    layout->addStretch();

    const std::pair<QCheckBox*, int> pages[] = {
        {chkShadowed, 0}, {chkAnimated, 1}, {chkIrregularPiles, 2}};
    for (auto [check, index] : pages) {
        const int shown = index;
        connect(check, &QCheckBox::clicked, this, [this, shown] { fnShowEffectPreview(shown); });
        check->installEventFilter(this);
    }
    connect(speed, &QSlider::valueChanged, this, [this](int p) { v.speed = fnSpeedOfPosition(p); });
    return page;
}

bool TfrmCustomize::eventFilter(QObject* watched, QEvent* event) {
    if (watched == trvBackGround && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
        deleteCustomizedBackground();
        return true;
    }
    if (watched == lstSounds && event->type() == QEvent::FocusIn) fnUpdateSoundButtons();
    if (event->type() == QEvent::FocusIn) {
        if (watched == chkShadowed) fnShowEffectPreview(0);
        if (watched == chkAnimated) fnShowEffectPreview(1);
        if (watched == chkIrregularPiles) fnShowEffectPreview(2);
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmCustomize::loadControls() {
    v = fnLoadOptions(st);
    chkLargeButtons->setChecked(v.toolbarLarge);
    chkFlatButtons->setChecked(v.toolbarFlat);
    chkShowToolTips->setChecked(v.showToolTips);
    chkWinningAnimation->setChecked(v.winningAnimation);
    chkVertScrollBar->setChecked(v.vertScrollBar);
    chkPilesSize->setChecked(v.pilesSize);
    chkShowTime->setChecked(v.showTime);
    chkShowScore->setChecked(v.showScore);
    chkRightFoundations->setChecked(v.rightClickFoundations);
    chkRightTableaus->setChecked(v.rightClickTableaus);
    chkDoubleFoundations->setChecked(v.doubleClickFoundations);
    chkDoubleTableaus->setChecked(v.doubleClickTableaus);

    restoreOnClose = true;
    saved = fnTakeAppearanceSnapshot(st);

    chkFade->setChecked(v.fade);
    selectCardType(v.cardType == "003M" ? 6
                   : v.cardType.size() == 4 && v.cardType[3] != 'M' &&
                           v.cardType.compare(0, 2, "00") == 0 && v.cardType[2] >= '1' &&
                           v.cardType[2] <= '5'
                       ? v.cardType[2] - '0'
                       : 0);
    for (QTreeWidgetItemIterator it(trvCardBack); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == v.backCode) {
            trvCardBack->setCurrentItem(*it);
            break;
        }

    fnBuildCustomizedBackgroundsTree();
    selectInitialBackground();

    chkRandomBackgrounds->setChecked(v.randomBackgrounds);
    chkRandomCards->setChecked(v.randomCards);
    chkRandomDecks->setChecked(v.randomDecks);
    chkDisableSounds->setChecked(v.soundsDisabled);
    for (int i = 0; i < kSoundItemCount; ++i)
        setSoundItem(i, v.soundOn[size_t(i)]);
    fnEnableSoundControls(!v.soundsDisabled);
    fnUpdateSoundButtons();

    chkShadowed->setChecked(v.shadowed);
    chkAnimated->setChecked(v.animated);
    chkIrregularPiles->setChecked(v.irregularPiles);
    chkAutomaticFaceUp->setChecked(v.automaticFaceUp);
    chkDealAnimation->setChecked(v.dealAnimation);
    chkRedealAnimation->setChecked(v.redealAnimation);
    fnShowEffectPreview(0);
    {
        // A stored speed the slider has no place for is kept until the slider moves.
        const int stored = v.speed;
        speed->setValue(fnPositionOfSpeed(stored));
        v.speed = stored;
    }
    notebook->setCurrentIndex(0);
    syncFolderIcons();
    // What OK compares with, as the controls hold the values now: a stored value no control can
    // show (a back or background no node stands for) stays as it is unless the player chooses.
    readControls();
    opened = v;
}

void TfrmCustomize::readControls() {
    v.toolbarLarge = chkLargeButtons->isChecked();
    v.toolbarFlat = chkFlatButtons->isChecked();
    v.showTime = chkShowTime->isChecked();
    v.showScore = chkShowScore->isChecked();
    v.showToolTips = chkShowToolTips->isChecked();
    v.vertScrollBar = chkVertScrollBar->isChecked();
    v.pilesSize = chkPilesSize->isChecked();
    v.rightClickFoundations = chkRightFoundations->isChecked();
    v.rightClickTableaus = chkRightTableaus->isChecked();
    v.doubleClickFoundations = chkDoubleFoundations->isChecked();
    v.doubleClickTableaus = chkDoubleTableaus->isChecked();
    v.randomCards = chkRandomCards->isChecked();
    v.randomDecks = chkRandomDecks->isChecked();
    v.randomBackgrounds = chkRandomBackgrounds->isChecked();
    v.fade = chkFade->isChecked();
    QTreeWidgetItem* back = trvCardBack->currentItem();
    v.backCode = back ? back->data(0, Qt::UserRole).toInt() : 0;
    bool any = false;
    const int code = selectedBackgroundCode(&any);
    v.backgroundCode = any ? std::optional<int>(code) : std::nullopt;
    v.automaticFaceUp = chkAutomaticFaceUp->isChecked();
    v.redealAnimation = chkRedealAnimation->isChecked();
    v.dealAnimation = chkDealAnimation->isChecked();
    v.winningAnimation = chkWinningAnimation->isChecked();
    v.shadowed = chkShadowed->isChecked();
    v.irregularPiles = chkIrregularPiles->isChecked();
    v.animated = chkAnimated->isChecked();
    v.soundsDisabled = chkDisableSounds->isChecked();
    for (int i = 0; i < kSoundItemCount; ++i)
        v.soundOn[size_t(i)] = soundItemOn(i);
}

void TfrmCustomize::okClicked() {
    if (v.cardType.size() == 4 && v.cardType[3] == 'M' && saved.fields[0] != "M" &&
        st.ui->ask("You have selected the small sized cards.\rYou will play using a predefined "
                   "deck set.",
                   "", Buttons::OkCancel, BoxIcon::Information) == Answer::Cancel)
        return;
    okRunning = true;
    restoreOnClose = false;
    readControls();
    fnSaveOptions(st, v, opened);
    if (host.applyWindowOptions) host.applyWindowOptions(v);
    accept();
    okRunning = false;
}

void TfrmCustomize::apply() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    restoreOnClose = false;
    appearanceStep();
    restoreOnClose = true;
    QApplication::restoreOverrideCursor();
}

void TfrmCustomize::appearanceStep() {
    std::string path;
    if (!restoreOnClose) {
        readControls();
        fnSetAppearanceRecords(st, v);
        path = fnChosenCustomPath(v);
    }
    if (host.redrawTable) host.redrawTable(restoreOnClose ? nullptr : &path);
}

void TfrmCustomize::done(int result) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    hide();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (parentWidget()) parentWidget()->repaint();
    if (animatedYes) animatedYes->SetPlay(false);
    if (animatedNo) animatedNo->SetPlay(false);
    if (restoreOnClose) fnRestoreAppearanceSnapshot(st, saved);
    appearanceStep();
    QApplication::restoreOverrideCursor();
    QDialog::done(result);
}

void TfrmCustomize::pickPointer() {
    int value = v.cursor;
    if (fnPickPointer(st, host.pointer, value, this)) v.cursor = value;
}

void TfrmCustomize::editAdvanced() {
    AdvancedOptions a{v.confirmQuit, v.confirmQuitGame, v.confirmHiScores, v.tipsStartUp, v.undo};
    if (!fnEditAdvancedOptions(st, a, this)) return;
    v.confirmQuit = a.confirmQuit;
    v.confirmQuitGame = a.confirmQuitGame;
    v.confirmHiScores = a.confirmHiScores;
    v.tipsStartUp = a.tipsStartUp;
    v.undo = a.undo;
}

} // namespace kst
