#include "window_kit/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>

namespace kst {

namespace {

const char* const kPlacement = "kstPlacement";
const char* const kFramePlace = "kstFramePlace";
// The frame a window was placed for before the window manager had framed it.
const char* const kGuessedFrame = "kstGuessedFrame";

// The window manager's title bar holds an icon and three buttons beside the caption.
constexpr int kTitleBarButtons = 130;
// How long a window manager takes to frame a window that has just been shown, and how many
// times as long it may take when it is busy; a window still unframed then has no frame.
constexpr int kSettleMs = 100, kSettleTries = 10;

// The frame the window manager last put around a window in its normal state, one of a fixed
// size or one the player may resize (which may have a grip along its bottom).
QMargins& lastNormalFrame(bool sizable = false) {
    static QMargins fixed, resizable;
    return sizable ? resizable : fixed;
}

bool sizable(const QWidget* w) {
    return w->minimumSize() != w->maximumSize();
}

// What the window manager adds around the window; nothing while it is not framed.
QMargins marginsOf(const QWidget* w) {
    const QRect frame = w->frameGeometry(), inner = w->geometry();
    return QMargins(inner.left() - frame.left(), inner.top() - frame.top(),
                    frame.right() - inner.right(), frame.bottom() - inner.bottom());
}

class WindowPlacement final : public QObject {
  public:
    WindowPlacement(QWidget* main, std::function<QRect()> freeArea)
        : QObject(main), main_(main), freeArea_(std::move(freeArea)) {}

    bool eventFilter(QObject* object, QEvent* event) override {
        // A window shown again by the window manager (restored from an icon) stays where it was;
        // one resized by the window manager or the player is theirs.
        if (event->spontaneous() || !object->isWidgetType() || object == showing_) return false;
        auto* w = static_cast<QWidget*>(object);
        if (event->type() == QEvent::Resize) {
            if (managed(w)) refitted(w, static_cast<QResizeEvent*>(event)->oldSize());
            return false;
        }
        if (event->type() != QEvent::Show || !managed(w)) return false;
        // A window takes its size as it shows (a message box fits its text then, a dialog its
        // filled content): it is placed once its own showing has run, before it reaches the
        // screen, so that it opens where it stays from the first showing on.
        QPointer<QWidget> shown(w);
        {
            QPointer<QObject> outer(showing_);
            showing_ = w;
            QCoreApplication::sendEvent(w, event);
            showing_ = outer.data();
        }
        if (!shown || !shown->isVisible()) return true;
        // Content filled as it showed is laid out, and the window fitted to it, now.
        for (int round = 0; round < 2; ++round)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        if (!shown || !shown->isVisible()) return true;
        placeNew(w);
        // The window manager frames the window only as it shows: the window is fitted again
        // once it stands.
        settleLater(shown, w->size(), 0);
        return true;
    }

  private:
    bool managed(const QWidget* w) const {
        if (!main_ || w == main_ || !w->isWindow()) return false;
        const Qt::WindowType type = w->windowType();
        return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet ||
               type == Qt::Drawer;
    }

    // Before a window is framed: the frame the window manager last gave a window of its kind
    // (of fixed size, or sizable), else what it added around the program's other windows, or,
    // while none is framed (at the start), around a dialog.
    QMargins estimatedMargins(const QWidget* w) const {
        const QMargins seen = lastNormalFrame(sizable(w));
        return seen.isNull() ? fnDialogFrame() : seen;
    }
    static QRect asRect(const QMargins& m) {
        return QRect(QPoint(m.left(), m.top()), QPoint(m.right(), m.bottom()));
    }

    QRect screenArea() const {
        QScreen* screen = main_->screen();
        return screen ? screen->availableGeometry() : main_->frameGeometry();
    }

    // The first row below the main window's menu and toolbars.
    int freeTop() const {
        const QRect free = freeArea_ ? freeArea_() : QRect();
        return free.isValid() ? free.top() : screenArea().top();
    }

    // The lowest top a window at that place may have: below the main window's menu and
    // toolbars, unless it lies beside the main window.
    int lowestTop(QPoint at, QSize frame) const {
        const QRect mainFrame = main_->frameGeometry();
        const bool beside =
            at.x() + frame.width() <= mainFrame.left() || at.x() > mainFrame.right();
        return beside ? screenArea().top() : freeTop();
    }

    // A window that may be resized and does not fit below the main window's toolbars (or is
    // wider than the screen) takes the room there is, down to its smallest size.
    void shrinkToFit(QWidget* w, const QMargins& m) const {
        const QRect available = screenArea();
        const QSize room(available.width() - m.left() - m.right(),
                         available.bottom() + 1 - freeTop() - m.top() - m.bottom());
        const QSize smallest = w->minimumSize().expandedTo(w->minimumSizeHint());
        const QSize fitted = w->size().boundedTo(room).expandedTo(smallest);
        if (fitted != w->size() && w->minimumSize() != w->maximumSize()) w->resize(fitted);
    }

    // Until the window manager has framed a window, its position is that of its inside.
    static bool framed(const QWidget* w) { return !marginsOf(w).isNull(); }
    QPoint frameTopLeft(const QWidget* w) const {
        if (framed(w)) return w->frameGeometry().topLeft();
        const QMargins m = estimatedMargins(w);
        return w->pos() - QPoint(m.left(), m.top());
    }
    void moveFrame(QWidget* w, QPoint topLeft) const {
        const QMargins m = framed(w) ? QMargins() : estimatedMargins(w);
        w->move(topLeft + QPoint(m.left(), m.top()));
    }

    // Where the window's frame goes: centred on the main window or the screen, or where the
    // window put itself.
    QPoint wantedPlace(const QWidget* w, QSize frame) const {
        const QVariant saved = w->property(kFramePlace);
        if (saved.isValid()) return saved.toPoint();
        const QString how = w->property(kPlacement).toString();
        if (how == QLatin1String("self")) return frameTopLeft(w);
        // Before the main window shows (a message of the start), its place is not yet the one
        // it will take, nor while it is still turning maximised: the screen stands for it, as
        // it does for a main window that fills it.
        const bool mainFillsScreen =
            main_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
        const QRect around =
            how == QLatin1String("screen") || !main_->isVisible() || mainFillsScreen
                ? screenArea()
                : main_->frameGeometry();
        return around.topLeft() +
               QPoint((around.width() - frame.width()) / 2, (around.height() - frame.height()) / 2);
    }

    void place(QWidget* w, QSize frame, bool keepPlace) {
        const QPoint at = keepPlace ? frameTopLeft(w) : wantedPlace(w, frame);
        const QPoint kept = fnKeepOnScreen(at, frame, screenArea(), lowestTop(at, frame));
        if (kept != frameTopLeft(w) || !keepPlace) moveFrame(w, kept);
    }

    void fitCaption(QWidget* w) const {
        const int wanted = fnWidthForCaption(w->windowTitle());
        if (w->width() < wanted && w->maximumWidth() >= wanted) w->resize(wanted, w->height());
        if (w->width() < wanted) {
            // A dialog of fixed size grows to show its caption.
            w->setMaximumWidth(wanted);
            w->setMinimumWidth(wanted);
        }
    }

    // A dialog of fixed size that the program fits again while it is open (to content it has
    // gained) keeps its centre where it was, and stays whole on the screen.
    void refitted(QWidget* w, QSize old) {
        if (!w->isVisible() || !old.isValid() || old == w->size() ||
            w->minimumSize() != w->maximumSize())
            return;
        const QSize grown = w->size() - old;
        const QPoint at = frameTopLeft(w) - QPoint(grown.width() / 2, grown.height() / 2);
        const QSize frame = w->size().grownBy(framed(w) ? marginsOf(w) : estimatedMargins(w));
        moveFrame(w, fnKeepOnScreen(at, frame, screenArea(), lowestTop(at, frame)));
    }

    void settleLater(const QPointer<QWidget>& shown, QSize before, int tries) {
        QTimer::singleShot(kSettleMs, this, [this, shown, before, tries] {
            if (!shown || !shown->isVisible()) return;
            // Placed for a frame it does not have yet, it would be placed afresh for none.
            if (!framed(shown) && tries + 1 < kSettleTries)
                return settleLater(shown, before, tries + 1);
            settle(shown, shown->size() != before);
        });
    }

    // The window as shown, with its real frame: fitted to the room, kept on the screen and off
    // the toolbars; placed afresh when it took another size as it showed, or got another frame
    // than the one it was placed for.
    // A saved place is taken exactly once the real frame is known.
    void settle(QWidget* w, bool resized) {
        const QMargins m = marginsOf(w);
        if (!m.isNull() && !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            lastNormalFrame(sizable(w)) = m;
        shrinkToFit(w, m);
        const bool saved = w->property(kFramePlace).isValid();
        const QVariant guessed = w->property(kGuessedFrame);
        const bool misjudged = guessed.isValid() && guessed.toRect() != asRect(m);
        place(w, w->size().grownBy(m), !resized && !saved && !misjudged);
        w->setProperty(kFramePlace, QVariant());
        w->setProperty(kGuessedFrame, QVariant());
    }

    void placeNew(QWidget* w) {
        fitCaption(w);
        shrinkToFit(w, estimatedMargins(w));
        if (!framed(w)) w->setProperty(kGuessedFrame, asRect(estimatedMargins(w)));
        place(w, w->size().grownBy(framed(w) ? marginsOf(w) : estimatedMargins(w)), false);
    }

    QPointer<QWidget> main_;
    std::function<QRect()> freeArea_;
    // The window whose show event is being delivered through the placement.
    QObject* showing_ = nullptr;
};

} // namespace

void fnInstallWindowPlacement(QWidget* mainWindow, std::function<QRect()> freeArea) {
    qApp->installEventFilter(new WindowPlacement(mainWindow, std::move(freeArea)));
}

void fnCentreOnScreen(QWidget* window) {
    window->setProperty(kPlacement, QStringLiteral("screen"));
}

void fnPlacesItself(QWidget* window) {
    window->setProperty(kPlacement, QStringLiteral("self"));
}

void fnPlaceFrameAt(QWidget* window, QPoint frameTopLeft) {
    window->setProperty(kFramePlace, frameTopLeft);
    // Without the placement (a window of its own), the platform takes the place as the frame's.
    if (!window->isVisible()) window->move(frameTopLeft);
}

QPoint fnKeepOnScreen(QPoint wanted, QSize frame, const QRect& screen, int lowest) {
    const int maxX = std::max(screen.left(), screen.right() + 1 - frame.width());
    const int maxY = std::max(screen.top(), screen.bottom() + 1 - frame.height());
    int y = wanted.y();
    if (y < lowest) y = std::min(lowest, maxY);
    return {std::clamp(wanted.x(), screen.left(), maxX), std::clamp(y, screen.top(), maxY)};
}

QMargins fnDialogFrame() {
    // The frame of a dialog of fixed size already framed on this desktop, or the last one seen;
    // else that of another window (one the player may resize may have a grip along its bottom,
    // a maximised one may have lost its borders); before there is one, a title bar and thin
    // borders.
    QMargins other;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::SplashScreen ||
            (w->windowFlags() & Qt::FramelessWindowHint))
            continue;
        const QMargins m = marginsOf(w);
        if (m.isNull()) continue;
        const bool normal = !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
        if (normal && !sizable(w)) return lastNormalFrame() = m;
        if (normal) lastNormalFrame(true) = m;
        if (other.isNull() || normal) other = m;
    }
    if (!lastNormalFrame().isNull()) return lastNormalFrame();
    return other.isNull() ? QMargins(4, 26, 4, 4) : other;
}

QSize fnRoomForDialog(const QWidget* dialog) {
    const QMargins frame = fnDialogFrame();
    QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : dialog->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    return area.size().shrunkBy(frame).expandedTo(QSize(1, 1));
}

int fnWidthForCaption(const QString& caption) {
    QFont bold = QApplication::font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(caption) + kTitleBarButtons;
}

} // namespace kst
