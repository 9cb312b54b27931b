/*
 * Creates the panels around the card table and places the time, score and replay panels under or
 * beside the toolbar in use. fnCreateMainPanels builds them once, fnSizeTimeAndScore sets the
 * heights for the toolbar size, and fnLayoutStatusPanel then works out positions and visibility
 * from those sizes. DemoPanel steers a replay: its scroll bar holds the current position, and its
 * buttons, thumb and play timer ask the owner through callbacks to move the cards. Programmatic
 * moves during play must block the scroll bar's signals, because a reported change of value ends
 * the play.
 */
#include "main_window/main_panels.h"

#include <QButtonGroup>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "main_window/main_menu.h"

namespace kst {

namespace {

// A replay that plays by itself rests so long between two positions, and looks again so often
// whether the window is free when it was not.
constexpr int kPlayPauseMs = 300, kPlayRetryMs = 100;

// The pile-size hint: it gives way as soon as the pointer comes over it.
class PileSizeHint final : public QFrame {
  public:
    explicit PileSizeHint(QWidget* parent) : QFrame(parent) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
    }

  protected:
    void enterEvent(QEnterEvent*) override { hide(); }
};

// Returned as a plain widget but created as a label, which fnCreateMainPanels depends on when it
// casts the two status bar fields back to QLabel.
QWidget* sunkenPanel(QWidget* parent, const char* name) {
    auto* w = new QLabel(parent);
    w->setObjectName(name);
    w->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    w->setAutoFillBackground(true);
    return w;
}

QLabel* label(QWidget* parent, const char* name, const QString& text) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    return l;
}

// A panel with a caption and a value, as the time and score panels are.
QWidget* valuePanel(QWidget* parent, const char* name, const char* captionName,
                    const QString& caption, const char* valueName, QLabel** captionOut,
                    QLabel** valueOut) {
    // The two labels are left without a layout; the caller gives them fixed places.
    QWidget* panel = sunkenPanel(parent, name);
    *captionOut = label(panel, captionName, caption);
    *valueOut = label(panel, valueName, "");
    QFont bold = (*valueOut)->font();
    bold.setBold(true);
    (*valueOut)->setFont(bold);
    return panel;
}

} // namespace

// Builds the controls from left to right, since each button joins the row as it is made. Icons are
// only noted here and set when the panel is first shown.
DemoPanel::DemoPanel(QWidget* parent) : QWidget(parent) {
    setObjectName("pnlDemo");
    setAutoFillBackground(true);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 4, 2);
    row->setSpacing(2);
    const auto button = [&](const char* name, const char* hint, QStyle::StandardPixmap icon) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setToolTip(hint);
        icons_.emplace_back(b, icon);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        row->addWidget(b);
        return b;
    };
    btnDemoPlay = button("btnDemoPlay", "Play", QStyle::SP_MediaPlay);
    btnDemoStop = button("btnDemoStop", "Stop", QStyle::SP_MediaStop);
    btnDemoPlay->setCheckable(true);
    btnDemoStop->setCheckable(true);
    // The group makes Play and Stop exclude each other: pressing Stop lifts Play, whose toggled
    // signal then stops the timer.
    playStop = new QButtonGroup(this);
    playStop->addButton(btnDemoPlay);
    playStop->addButton(btnDemoStop);
    playStop->setExclusive(true);
    // Driven from the event loop, one position a tick: nothing waits inside a loop of its own
    // that a close, the demo switch or a second Play could enter.
    play_ = new QTimer(this);
    // A tick starts the next one only after its own move has ended, so a slow animation cannot be
    // overtaken by the timer.
    play_->setSingleShot(true);
    connect(play_, &QTimer::timeout, this, [this] { playTick(); });
    connect(btnDemoPlay, &QToolButton::toggled, this, [this](bool down) {
        // A delay of 0 still goes through the event loop, so the first move starts after the click
        // has been dealt with.
        if (down)
            play_->start(0);
        else
            play_->stop();
    });
    btnDemoFirst = button("btnDemoFirst", "First", QStyle::SP_MediaSkipBackward);
    btnDemoPrior = button("btnDemoPrior", "Previous 3 moves", QStyle::SP_MediaSeekBackward);
    scbDemoMove = new QScrollBar(Qt::Horizontal, this);
    scbDemoMove->setObjectName("scbDemoMove");
    scbDemoMove->setToolTip("Previous/Next move");
    // Positions count from 1, which leaves 0 free to mean that no drag is under way.
    scbDemoMove->setMinimum(1);
    scbDemoMove->setValue(1);
    // One position a click, also in the groove; the thumb stays small on a short replay.
    scbDemoMove->setPageStep(1);
    scbDemoMove->setFocusPolicy(Qt::NoFocus);
    scbDemoMove->setMinimumWidth(160);
    row->addWidget(scbDemoMove, 1);
    btnDemoNext = button("btnDemoNext", "Next 3 moves", QStyle::SP_MediaSeekForward);
    btnDemoLast = button("btnDemoLast", "Last", QStyle::SP_MediaSkipForward);
    pnlDemoCount = new QLabel("1/30", this);
    pnlDemoCount->setObjectName("pnlDemoCount");
    pnlDemoCount->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlDemoCount->setMinimumWidth(60);
    pnlDemoCount->setAlignment(Qt::AlignCenter);
    row->addWidget(pnlDemoCount);
    btnDemoClose = button("btnDemoClose", "Close", QStyle::SP_DialogCloseButton);

    const auto go = [this](int to) { step(to); };
    connect(btnDemoFirst, &QToolButton::clicked, this, [=, this] { go(scbDemoMove->minimum()); });
    connect(btnDemoLast, &QToolButton::clicked, this, [=, this] { go(scbDemoMove->maximum()); });
    // Steps of three stop at the end: with a maximum of 30, position 10 goes to 13 and position 29
    // to 30.
    connect(btnDemoNext, &QToolButton::clicked, this,
            [=, this] { go(std::min(scbDemoMove->value() + 3, scbDemoMove->maximum())); });
    // The same towards the start: position 2 goes to 1, not to -1.
    connect(btnDemoPrior, &QToolButton::clicked, this,
            [=, this] { go(std::max(scbDemoMove->value() - 3, scbDemoMove->minimum())); });
    connect(btnDemoClose, &QToolButton::clicked, this, [this] {
        if (toggleDemo) toggleDemo();
    });
    // Connected after the count label exists, as the handler writes to it. Any reported change of
    // position ends the automatic play, which is why showDemoPosition blocks the bar's signals
    // while it moves the thumb.
    connect(scbDemoMove, &QScrollBar::valueChanged, this, [this] {
        fnDemoReleasePlayStop();
        showCount();
    });
    // Dragging the thumb replays once, from where the drag began to where it ended.
    connect(scbDemoMove, &QScrollBar::sliderPressed, this, [this] {
        // Only the first press of a drag sets the start, so it is kept until the release.
        if (trackStart_ == 0) trackStart_ = scbDemoMove->value();
    });
    connect(scbDemoMove, &QScrollBar::sliderReleased, this, [this] {
        const int from = trackStart_ != 0 ? trackStart_ : scbDemoMove->value();
        // Cleared before the replay starts, so that whatever happens during it no longer counts as
        // part of the drag. A drag from 5 to 12 ends in one call, demoGoto(5, 12).
        trackStart_ = 0;
        if (demoGoto) demoGoto(from, scbDemoMove->value());
    });
    connect(scbDemoMove, &QScrollBar::actionTriggered, this, [this](int action) {
        // Thumb moves are left to the release handler above; without this test a drag would be
        // replayed twice.
        if (action == QAbstractSlider::SliderMove || trackStart_ != 0) return;
        const int from = scbDemoMove->value();
        // The action has not moved the value yet; replay to where it will land.
        QMetaObject::invokeMethod(
            this,
            [this, from] {
                // Runs once the bar has taken its new value: a click on the arrow at 5 gives
                // demoGoto(5, 6). At either end the value stays as it was and nothing is replayed.
                if (demoGoto && from != scbDemoMove->value()) demoGoto(from, scbDemoMove->value());
            },
            Qt::QueuedConnection);
    });
}

void DemoPanel::showEvent(QShowEvent* event) {
    // The panel shows only with a demonstration: its icons are made then, not at start-up.
    for (auto [b, icon] : icons_)
        b->setIcon(style()->standardIcon(icon));
    // Emptied after use, so later shows find nothing left to do.
    icons_.clear();
    QWidget::showEvent(event);
}

// Ends automatic play first, then replays from the old position and moves the thumb last. The
// start has to be read before the callback, which may move the bar itself.
void DemoPanel::step(int to) {
    fnDemoReleasePlayStop();
    const int from = scbDemoMove->value();
    if (demoGoto) demoGoto(from, to);
    scbDemoMove->setValue(to);
}

// Plays one position and decides whether another follows. If the window is not free it tries again
// after 100 ms without moving; with no canPlayNow set, it counts as free.
void DemoPanel::playTick() {
    if (!btnDemoPlay->isChecked()) return;
    if (canPlayNow && !canPlayNow()) {
        play_->start(kPlayRetryMs);
        return;
    }
    const bool played = playNext && playNext();
    // What the player did while the cards flew has been handed on: it may have stopped the play.
    if (!btnDemoPlay->isChecked()) return;
    // Another tick follows only after a successful move and short of the end. With a maximum of
    // 30, the move that reaches 30 releases both buttons instead.
    if (played && scbDemoMove->value() < scbDemoMove->maximum())
        play_->start(kPlayPauseMs);
    else
        fnDemoReleasePlayStop();
}

void DemoPanel::fnDemoReleasePlayStop() {
    // An exclusive group keeps one button down; it lets go of both only while it is not exclusive.
    playStop->setExclusive(false);
    // Lifting Play sends its toggled signal, which stops the timer; this is how every caller of
    // this method ends the play.
    btnDemoPlay->setChecked(false);
    btnDemoStop->setChecked(false);
    playStop->setExclusive(true);
}

void DemoPanel::showCount() {
    pnlDemoCount->setText(QString("%1/%2").arg(scbDemoMove->value()).arg(scbDemoMove->maximum()));
}

// Every panel becomes a child of the surface, which owns and deletes it; the returned struct only
// holds pointers. Lines and panels get their final places later, from fnLayoutStatusPanel.
MainPanels fnCreateMainPanels(QWidget* surface) {
    MainPanels p;
    p.pnlTempo = valuePanel(surface, "pnlTempo", "lblTempo2", "Time:", "lblTempo", &p.lblTempo2,
                            &p.lblTempo);
    p.pnlTempo->resize(106, 24);
    p.pnlScore = valuePanel(surface, "pnlScore", "lblScore2", "Score:", "lblScore", &p.lblScore2,
                            &p.lblScore);
    p.pnlScore->resize(106, 24);
    // Both panels share one arrangement: the caption takes 38 pixels from x 5, and the value
    // starts at 46, clear of its end at 43.
    for (auto [caption, value] :
         {std::pair{p.lblTempo2, p.lblTempo}, std::pair{p.lblScore2, p.lblScore}}) {
        caption->move(5, 4);
        value->setGeometry(46, 4, 56, 16);
        caption->resize(38, 16);
    }
    p.pnlLineaGrigia = new QWidget(surface);
    p.pnlLineaGrigia->setObjectName("pnlLineaGrigia");
    p.pnlLineaGrigia->setAutoFillBackground(true);
    p.pnlLineaGrigia->setStyleSheet("background: rgb(128,128,128)");
    p.pnlLineaNera = new QWidget(surface);
    p.pnlLineaNera->setObjectName("pnlLineaNera");
    p.pnlLineaNera->setStyleSheet("background: black");

    p.pnlStatusBar = new QWidget(surface);
    p.pnlStatusBar->setObjectName("pnlStatusBar");
    p.pnlStatusBar->setAutoFillBackground(true);
    auto* bar = new QHBoxLayout(p.pnlStatusBar);
    bar->setContentsMargins(2, 2, 2, 2);
    p.pnl_sb_giocatori = static_cast<QLabel*>(sunkenPanel(p.pnlStatusBar, "pnl_sb_giocatori"));
    p.pnl_sb_livello = static_cast<QLabel*>(sunkenPanel(p.pnlStatusBar, "pnl_sb_livello"));
    // Equal stretch gives the two fields the same share of the bar.
    bar->addWidget(p.pnl_sb_giocatori, 1);
    bar->addWidget(p.pnl_sb_livello, 1);
    p.pnlStatusBar->resize(400, 22);

    p.pnlPilesSize = new PileSizeHint(surface);
    p.pnlPilesSize->setObjectName("pnlPilesSize");
    // Works on a copy of the palette and puts it back, so only the hint and its children take the
    // tooltip colours.
    QPalette tip = p.pnlPilesSize->palette();
    tip.setColor(QPalette::Window, tip.color(QPalette::ToolTipBase));
    tip.setColor(QPalette::WindowText, tip.color(QPalette::ToolTipText));
    p.pnlPilesSize->setPalette(tip);
    p.pnlPilesSize->setAutoFillBackground(true);
    auto* hint = new QVBoxLayout(p.pnlPilesSize);
    hint->setContentsMargins(6, 3, 6, 3);
    hint->setSpacing(0);
    p.lblPilesSize = label(p.pnlPilesSize, "lblPilesSize", "");
    QFont bold = p.lblPilesSize->font();
    bold.setBold(true);
    p.lblPilesSize->setFont(bold);
    hint->addWidget(p.lblPilesSize, 0, Qt::AlignHCenter);
    hint->addWidget(label(p.pnlPilesSize, "Label2", "in this pile"), 0, Qt::AlignHCenter);
    p.pnlPilesSize->hide();

    p.pnlLineUpDemo = new QWidget(surface);
    p.pnlLineUpDemo->setObjectName("pnlLineUpDemo");
    p.pnlLineUpDemo->setStyleSheet("background: rgb(128,128,128)");
    p.pnlLineUpDemo->hide();
    p.pnlDemo = new DemoPanel(surface);
    p.pnlDemo->hide();

    p.scrBarMain = new QScrollBar(Qt::Vertical, surface);
    p.scrBarMain->setObjectName("scrBarMain");
    p.scrBarMain->setFixedWidth(13);
    p.scrBarMain->setSingleStep(2);
    p.scrBarMain->setPageStep(50);
    p.scrBarMain->setRange(0, 100);
    p.scrBarMain->hide();
    return p;
}

// Should run before fnLayoutStatusPanel when the toolbar size changes, since that centres the
// panels by their height. The labels end up at y 3 in a 24 pixel panel and at y 2 in a 20 pixel
// one.
void fnSizeTimeAndScore(MainPanels& p, bool largeToolbar) {
    const int height = largeToolbar ? 24 : 20, labelTop = largeToolbar ? 4 : 3;
    for (QWidget* panel : {p.pnlTempo, p.pnlScore})
        panel->resize(panel->width(), height);
    for (QLabel* l : {p.lblTempo2, p.lblTempo, p.lblScore2, p.lblScore})
        l->move(l->x(), labelTop - 1);
}

void fnLayoutStatusPanel(MainPanels& p, const ToolbarPanel* large, const ToolbarPanel* small,
                         int windowWidth, bool demoMode, bool showTime, bool showScore) {
    const int W = windowWidth;
    // Hidden while they are moved; the last two lines show them again if there is room.
    p.pnlTempo->hide();
    p.pnlScore->hide();
    // Placed from the right edge: in a window 800 wide the time panel, 106 wide, goes to 679 and
    // the score to 568. Without the time, the score takes 679.
    p.pnlTempo->move(W - p.pnlTempo->width() - 15, p.pnlTempo->y());
    p.pnlScore->move(showTime ? p.pnlTempo->x() - p.pnlScore->width() - 5
                              : W - p.pnlScore->width() - 15,
                     p.pnlScore->y());
    // Shown or not as the window will show them: this also runs before the window is shown.
    const ToolbarPanel* bar = large && !large->isHidden()   ? large
                              : small && !small->isHidden() ? small
                                                            : nullptr;
    // With no toolbar the panels sit at the top of the table and the lines under them.
    const int barTop = bar ? bar->y() : 0;
    const int barHeight = bar ? bar->height() : 0;
    const int barWidth = bar ? bar->width() : W;
    // Centred on the toolbar and then 2 pixels lower: a bar 44 high and a panel 24 high give 12.
    const int panelTop = bar ? (barHeight - p.pnlTempo->height()) / 2 + 2 : 2;
    p.pnlTempo->move(p.pnlTempo->x(), barTop + panelTop);
    p.pnlScore->move(p.pnlScore->x(), barTop + panelTop);
    const int buttonsEnd = bar ? bar->lastButton()->x() + bar->lastButton()->width() : 0;
    // The height at which the next strip starts; the replay panel pushes it down, and the two
    // lines follow it.
    int below = barTop + barHeight;
    if (demoMode) {
        p.pnlLineUpDemo->setGeometry(0, below, barWidth, 1);
        p.pnlLineUpDemo->show();
        // The height comes from the layout's own hint, and the panel starts one pixel down to
        // leave the line above it visible.
        p.pnlDemo->setGeometry(0, below + 1, barWidth, p.pnlDemo->sizeHint().height());
        p.pnlDemo->show();
        below = p.pnlDemo->y() + p.pnlDemo->height();
    } else {
        p.pnlLineUpDemo->hide();
        p.pnlDemo->hide();
    }
    p.pnlLineaGrigia->setGeometry(0, below, barWidth, 1);
    p.pnlLineaNera->setGeometry(0, below + 1, barWidth, 1);
    // A panel shows only if it starts more than 3 pixels after the last button: with buttons
    // ending at 500, x must be at least 504. When both are wanted, the score stands further left
    // and so disappears first as the window narrows.
    p.pnlScore->setVisible(p.pnlScore->x() > buttonsEnd + 3 && showScore);
    p.pnlTempo->setVisible(p.pnlTempo->x() > buttonsEnd + 3 && showTime);
}

} // namespace kst
