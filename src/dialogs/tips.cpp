#include "dialogs/tips.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <optional>

#include "app/settings_file.h"
#include "app/shared_state.h"
#include "platform/gui/logical_pixels.h"
#include "platform/gui/qt_text.h"
#include "window_kit/dialog_parts.h"
#include "window_kit/dialog_size.h"
#include "window_kit/window_placement.h"

namespace kst {

const std::array<const char*, kTipCount> kTips{
    "You can open one of the last games you have played by clicking the Open a saved game button "
    "in the Open a game dialog box.",
    "You can restart the current game by pressing Ctrl+F2.",
    "You can undo your last move by pressing Ctrl+Z. To undo more than one move, press the key "
    "again.",
    "You can press Ctrl+Z and Ctrl+Y to move to the next and previous move of the current game.",
    "You can press F4 to display the Statistics dialog box.",
    "You can press F9 to display the Hi-Scores dialog box.",
    "You can press F8 to display the Card counter.",
    "Kestrova displays the name of a toolbar button when you point to the button.",
    "You can press Ctrl+U to display the Customize dialog box.",
    "You can choose the Favorite games command from the Tools menu to add, edit or delete your "
    "favorite games.",
    "You can double click a face-up card to automatically move it to the first available legal "
    "pile.",
    "You can click the Autoplay button on the toolbar to automatically play cards to the "
    "foundations when possible.",
    "There are over nine trillion starting positions for each game! You can press F3 to select a "
    "game number. ",
    "You can choose from a dozen different card back designs by using the Customize dialog box.",
    "You can choose from a dozen different background designs by using the Customize dialog box.",
    "You can add, edit or delete a player by choosing the Player dialog box.",
    "You can turn the sounds on and off with the sounds options in the Customize dialog box.",
    "You can include your favorite games in the \"Favorite games\" folder by clicking the right "
    "mouse button in the Open a game dialog box.",
    "You can click the right mouse button on the visible part of a card in order to see it in "
    "full.",
    "You can randomly play a game by choosing the Random game command from the File menu.",
    "You can save the current game at any time by pressing Shift+Ctrl+F12.",
    "You can pause the current game at any time by pressing Ctrl+P.",
    "You can quit the current game at any time by pressing Ctrl+Q.",
    "You can speed up choosing one of your favorite games by clicking on the Favorite games "
    "command from the Game menu.",
    "You can customize the rules of the current game by choosing the Customize rules command  "
    "from the Tools menu, or by pressing Ctrl+R.",
};

namespace {

constexpr int kHelpContext = 4018;
// The window as drawn, its frame included.
constexpr QSize kDesignedFrame(407, 251);

// A light bulb beside the tip: drawn here, so the dialog needs no picture file.
QPixmap bulbPicture() {
    QPixmap pix = fnScreenPixmap(QSize(48, 64));
    pix.fill(Qt::transparent);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient glow(QPointF(24, 22), 22);
    glow.setColorAt(0, QColor(255, 250, 200));
    glow.setColorAt(1, QColor(250, 205, 40));
    p.setPen(QPen(QColor(150, 110, 0), 1.5));
    p.setBrush(glow);
    QPainterPath bulb;
    bulb.addEllipse(QRectF(8, 4, 32, 32));
    QPainterPath neck;
    neck.moveTo(16, 30);
    neck.lineTo(32, 30);
    neck.lineTo(30, 42);
    neck.lineTo(18, 42);
    neck.closeSubpath();
    p.drawPath(bulb.united(neck));
    p.setBrush(QColor(150, 150, 150));
    p.setPen(QPen(QColor(80, 80, 80), 1));
    for (int i = 0; i < 3; ++i)
        p.drawRoundedRect(QRectF(17, 43 + i * 5, 14, 4), 1.5, 1.5);
    p.setPen(QPen(QColor(200, 140, 0), 1.2));
    p.drawLine(QPointF(21, 30), QPointF(22, 20));
    p.drawLine(QPointF(27, 30), QPointF(26, 20));
    p.drawArc(QRectF(21, 16, 6, 6), 0, 180 * 16);
    return pix;
}

} // namespace

TfrmTips::TfrmTips(SharedState& state, QWidget* parent) : QDialog(parent), st(state) {
    fnCentreOnScreen(this);
    setWindowTitle("Tip of the Day");
    setWindowFlags(kDialogBorder);

    auto* frame = new QFrame;
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setAutoFillBackground(true);
    QPalette white = frame->palette();
    white.setColor(QPalette::Window, Qt::white);
    frame->setPalette(white);
    Image1 = new QLabel;
    Image1->setPixmap(bulbPicture());
    Image1->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    Notebook1 = new QStackedWidget;
    QFont arial("Arial");
    arial.setPixelSize(12);
    for (const char* tip : kTips) {
        auto* label = new QLabel(fnQtText(tip));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFont(arial);
        Notebook1->addWidget(label);
    }
    auto* inner = new QHBoxLayout(frame);
    inner->addWidget(Image1);
    inner->addWidget(Notebook1, 1);

    chkStartup = new QCheckBox("Show tips at startup");
    btnClose = fnDialogButton("&Close", true);
    btnPrevious = fnDialogButton("&Previous Tip");
    btnNext = fnDialogButton("&Next Tip");
    QHBoxLayout* buttons = fnButtonRow({btnPrevious, btnNext, btnClose});
    buttons->insertWidget(0, chkStartup);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame, 1);
    layout->addLayout(buttons);

    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnPrevious, &QPushButton::clicked, this,
            [this] { showPage(page() - 1 < 0 ? kTipCount - 1 : page() - 1); });
    connect(btnNext, &QPushButton::clicked, this,
            [this] { showPage(page() + 1 > kTipCount - 1 ? 0 : page() + 1); });

    const IniFile ini = fnSettingsFile(st);
    // A stored index outside the pages starts again at the first.
    const int stored = ini.readInteger(kSectionPreference, "Tips_Num", 0);
    showPage(stored >= -1 && stored < kTipCount - 1 ? stored + 1 : 0);
    const bool startUp = ini.readString(kSectionPreference, "Tips_StartUp", "N") == "Y";
    asRead_.note("Tips_StartUp", startUp ? "Y" : "N");
    chkStartup->setChecked(startUp);
    fnFixDialogSize(this, fnClientOfFrame(kDesignedFrame));
}

int TfrmTips::page() const {
    return Notebook1->currentIndex();
}

void TfrmTips::showPage(int index) {
    Notebook1->setCurrentIndex(index);
}

void TfrmTips::done(int result) {
    if (!saved_) {
        saved_ = true;
        IniFile ini = fnSettingsFile(st);
        // The switch is the player's choice, written only when turned: another copy's stays
        // otherwise. The tip reached is only kept for next time.
        const std::string startUp = chkStartup->isChecked() ? "Y" : "N";
        std::optional<PlayersAction> choice;
        if (asRead_.differs("Tips_StartUp", startUp)) choice.emplace(st);
        const IniFile::Batch once = ini.batch();
        ini.writeInteger(kSectionPreference, "Tips_Num", page());
        asRead_.write(ini, "Tips_StartUp", startUp);
    }
    QDialog::done(result);
    if (onClosed) onClosed();
}

} // namespace kst
