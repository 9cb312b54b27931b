#include "platform/gui/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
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
// How long a window manager takes to frame a window that has just been shown.
constexpr int kSettleMs = 100;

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
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            auto* w = static_cast<QWidget*>(object);
            if (managed(w)) {
                placeNew(w);
                // The window manager frames the window only as it shows, and a message box
                // takes its size only then: the window is fitted again once it stands.
                QPointer<QWidget> shown(w);
                const QSize before = w->size();
                QTimer::singleShot(kSettleMs, this, [this, shown, before] {
                    if (shown && shown->isVisible()) settle(shown, shown->size() != before);
                });
            }
        }
        return false;
    }

  private:
    bool managed(const QWidget* w) const {
        if (!main_ || w == main_ || !w->isWindow()) return false;
        const Qt::WindowType type = w->windowType();
        return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet ||
               type == Qt::Drawer;
    }

    // Before a window is framed: what the window manager adds around the main window, or, while
    // that is not framed either (at the start), around a dialog.
    QMargins estimatedMargins() const {
        const QMargins m = marginsOf(main_);
        return m.isNull() ? fnDialogFrame() : m;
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
        const QMargins m = estimatedMargins();
        return w->pos() - QPoint(m.left(), m.top());
    }
    void moveFrame(QWidget* w, QPoint topLeft) const {
        const QMargins m = framed(w) ? QMargins() : estimatedMargins();
        w->move(topLeft + QPoint(m.left(), m.top()));
    }

    // Where the window's frame goes: centred on the main window or the screen, or where the
    // window put itself.
    QPoint wantedPlace(const QWidget* w, QSize frame) const {
        const QVariant saved = w->property(kFramePlace);
        if (saved.isValid()) return saved.toPoint();
        const QString how = w->property(kPlacement).toString();
        if (how == QLatin1String("self")) return frameTopLeft(w);
        const QRect around = how == QLatin1String("screen") ? screenArea() : main_->frameGeometry();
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

    // The window as shown, with its real frame: fitted to the room, kept on the screen and off
    // the toolbars; placed afresh when it took another size as it showed, or got another frame
    // than the one it was placed for.
    // A saved place is taken exactly once the real frame is known.
    void settle(QWidget* w, bool resized) {
        const QMargins m = marginsOf(w);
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
        shrinkToFit(w, estimatedMargins());
        if (!framed(w)) w->setProperty(kGuessedFrame, asRect(estimatedMargins()));
        place(w, w->size().grownBy(framed(w) ? marginsOf(w) : estimatedMargins()), false);
    }

    QPointer<QWidget> main_;
    std::function<QRect()> freeArea_;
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
    // The frame of a window already framed on this desktop; before there is one, a title bar
    // and thin borders.
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() != Qt::SplashScreen &&
            !(w->windowFlags() & Qt::FramelessWindowHint)) {
            if (const QMargins m = marginsOf(w); !m.isNull()) return m;
        }
    return QMargins(4, 26, 4, 4);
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
