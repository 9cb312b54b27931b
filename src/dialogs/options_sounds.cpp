// The options' sound list: one item per event sound, switched on while it shows the loudspeaker.
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "app/shared_state.h"
#include "app/sound_service.h"
#include "dialogs/options_dialog.h"

namespace kst {

namespace {
constexpr int kItemRole = Qt::UserRole; // the item's index in kSoundItems
}

QWidget* TfrmCustomize::buildSoundsTab() {
    soundIcon = host.picture ? host.picture("SOUND_ENABLED") : QImage();
    chkDisableSounds = new QCheckBox(QStringLiteral("&Disable all sounds"));
    lstSounds = new QListWidget;
    lstSounds->setViewMode(QListView::ListMode);
    lstSounds->setSelectionMode(QAbstractItemView::SingleSelection);
    lstSounds->setAccessibleName(QStringLiteral("Sounds"));
    lstSounds->setIconSize(QSize(16, 16));
    lstSounds->setFixedWidth(200);
    lstSounds->setMinimumHeight(330);
    for (int i = 0; i < kSoundItemCount; ++i) {
        auto* item = new QListWidgetItem(QString::fromLatin1(kSoundItems[size_t(i)].caption));
        item->setData(kItemRole, i);
        lstSounds->addItem(item);
    }
    lstSounds->sortItems();
    btnEnableSound = new QPushButton(QStringLiteral("E&nable"));
    btnDisableSound = new QPushButton(QStringLiteral("D&isable"));
    btnPlaySound = new QToolButton;
    btnPlaySound->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    btnPlaySound->setToolTip(QStringLiteral("Play sound"));
    btnPlaySound->setAccessibleName(QStringLiteral("Play sound"));
    btnStopSound = new QToolButton;
    btnStopSound->setIcon(style()->standardIcon(QStyle::SP_MediaStop));
    btnStopSound->setToolTip(QStringLiteral("Stop sound"));
    btnStopSound->setAccessibleName(QStringLiteral("Stop sound"));

    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->addWidget(chkDisableSounds, 0, 0, 1, 2);
    grid->addWidget(lstSounds, 1, 0, 5, 1);
    grid->addWidget(btnEnableSound, 1, 1);
    grid->addWidget(btnDisableSound, 2, 1);
    grid->addWidget(new QLabel(QStringLiteral("Preview:")), 3, 1, Qt::AlignBottom);
    auto* play = new QHBoxLayout;
    play->addWidget(btnPlaySound);
    play->addWidget(btnStopSound);
    play->addStretch();
    grid->addLayout(play, 4, 1);
    grid->setRowStretch(5, 1);

    connect(chkDisableSounds, &QCheckBox::clicked, this,
            [this](bool checked) { fnEnableSoundControls(!checked); });
    connect(lstSounds, &QListWidget::itemSelectionChanged, this,
            [this] { fnUpdateSoundButtons(); });
    lstSounds->installEventFilter(this);
    connect(btnEnableSound, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = lstSounds->currentItem())
            setSoundItem(item->data(kItemRole).toInt(), true);
        fnUpdateSoundButtons();
    });
    connect(btnDisableSound, &QPushButton::clicked, this, [this] {
        if (QListWidgetItem* item = lstSounds->currentItem())
            setSoundItem(item->data(kItemRole).toInt(), false);
        fnUpdateSoundButtons();
    });
    connect(btnPlaySound, &QToolButton::clicked, this, [this] {
        const QList<QListWidgetItem*> chosen = lstSounds->selectedItems();
        // Heard only while sounds are on in the settings as they were when the dialog opened.
        fnPlaySound(st,
                    chosen.isEmpty()
                        ? ""
                        : kSoundItems[size_t(chosen.front()->data(kItemRole).toInt())].sound,
                    true);
    });
    connect(btnStopSound, &QToolButton::clicked, this, [this] { fnStopSound(st); });
    return page;
}

void TfrmCustomize::setSoundItem(int index, bool on) {
    for (int row = 0; row < lstSounds->count(); ++row) {
        QListWidgetItem* item = lstSounds->item(row);
        if (item->data(kItemRole).toInt() != index) continue;
        QPixmap icon = QPixmap::fromImage(soundIcon);
        if (!icon.isNull()) icon.setMask(icon.createMaskFromColor(QColor(0, 255, 0)));
        item->setIcon(on ? QIcon(icon) : QIcon());
        // The switch itself, for the tests and for screen readers, beside the picture.
        item->setData(Qt::UserRole + 1, on);
        item->setData(Qt::AccessibleDescriptionRole,
                      on ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    }
}

bool TfrmCustomize::soundItemOn(int index) const {
    for (int row = 0; row < lstSounds->count(); ++row)
        if (lstSounds->item(row)->data(kItemRole).toInt() == index)
            return lstSounds->item(row)->data(Qt::UserRole + 1).toBool();
    return false;
}

void TfrmCustomize::fnEnableSoundControls(bool enabled) {
    lstSounds->setEnabled(enabled);
    if (enabled) return;
    for (QWidget* w : std::initializer_list<QWidget*>{btnEnableSound, btnDisableSound, btnPlaySound,
                                                      btnStopSound})
        w->setEnabled(false);
}

void TfrmCustomize::fnUpdateSoundButtons() {
    const QList<QListWidgetItem*> chosen = lstSounds->selectedItems();
    if (chosen.isEmpty() || !lstSounds->isEnabled()) {
        for (QWidget* w : std::initializer_list<QWidget*>{btnEnableSound, btnDisableSound,
                                                          btnPlaySound, btnStopSound})
            w->setEnabled(false);
        return;
    }
    const bool on = chosen.front()->data(Qt::UserRole + 1).toBool();
    btnEnableSound->setEnabled(!on);
    btnDisableSound->setEnabled(on);
    btnPlaySound->setEnabled(true);
    btnStopSound->setEnabled(true);
}

} // namespace kst
