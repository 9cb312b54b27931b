#include "window_kit/window_placement.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "window_kit/window_manager_frame.h"

namespace kst {

namespace {

// The window manager's title bar holds an icon and three buttons beside the caption.
constexpr int kTitleBarButtons = 130;

// What the placement keeps of one window: how it is placed, and the frame it was placed with.
class WindowPlace final : public QObject {
  public:
    enum Kind { OnMainWindow, OnScreen, Itself };
    explicit WindowPlace(QWidget* window) : QObject(window) {}
    Kind kind = OnMainWindow;
    // The frame's top-left corner for a frame of that size, where the window is given a place.
    std::function<QPointF(QSizeF)> frameAt;
    // The frame it was last placed with, in the program's own pixels.
    QMarginsF frame;
};

// The object of that class among the object's own children.
template <typename T> T* childOf(const QObject* object) {
    for (QObject* child : object->children())
        if (auto* found = dynamic_cast<T*>(child)) return found;
    return nullptr;
}

WindowPlace* placeOf(const QWidget* w) {
    return childOf<WindowPlace>(w);
}
WindowPlace& ownPlace(QWidget* w) {
    WindowPlace* p = placeOf(w);
    return p ? *p : *new WindowPlace(w);
}

// The frames the window manager put around the program's windows so far, for the size of the
// dialogs made before one is shown: one of a fixed size, and one the player may resize (which
// may have a grip along its bottom).
QMargins& lastFrame(bool sizable) {
    static QMargins fixed, resizable;
    return sizable ? resizable : fixed;
}

bool sizable(const QWidget* w) {
    return w->minimumSize() != w->maximumSize();
}

bool onX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Where the window's inside stands on the screen. On X11 the display is asked: a window manager
// may have told the toolkit another place (icewm tells it a place below the real one).
QPointF insideOf(const QWidget* w) {
    const QWindow* window = w->windowHandle();
    if (onX11() && window && window->handle())
        if (const std::optional<QPoint> at = fnWindowInsideOnScreen(w->winId()))
            return QPointF(*at) / window->devicePixelRatio();
    return QPointF(w->geometry().topLeft());
}

QMargins wholePixels(const QMarginsF& m) {
    return QMargins(int(std::ceil(m.left())), int(std::ceil(m.top())), int(std::ceil(m.right())),
                    int(std::ceil(m.bottom())));
}

// The frame's top-left corner nearest to `wanted` that keeps a frame of that size whole on
// `screen`, and not above `lowest` where it fits below.
QPointF keepOnScreen(QPointF wanted, QSizeF frame, const QRectF& screen, qreal lowest) {
    const qreal maxX = std::max(screen.left(), screen.right() - frame.width());
    const qreal maxY = std::max(screen.top(), screen.bottom() - frame.height());
    qreal y = wanted.y();
    if (y < lowest && lowest <= maxY) y = lowest;
    return {std::clamp(wanted.x(), screen.left(), maxX), std::clamp(y, screen.top(), maxY)};
}

class WindowPlacement final : public QObject {
  public:
    explicit WindowPlacement(QObject* parent) : QObject(parent) {}

    void setMainWindow(QWidget* main, std::function<QRect()> freeArea) {
        main_ = main;
        freeArea_ = std::move(freeArea);
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        // A window shown again by the window manager (restored from an icon) stays where it was.
        if (event->spontaneous() || !object->isWidgetType() || object == showing_) return false;
        auto* w = static_cast<QWidget*>(object);
        if (event->type() == QEvent::Hide && managed(w)) {
            closing(w);
            return false;
        }
        if (event->type() != QEvent::Show || !managed(w)) return false;
        // A window takes its size as it shows (a message box fits its text then, a dialog its
        // filled content): its own showing runs first, and the window is placed after it, before
        // it reaches the screen.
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
        if (shown && shown->isVisible()) place(w);
        return true;
    }

  private:
    bool managed(const QWidget* w) const {
        if (w == main_ || !w->isWindow()) return false;
        const Qt::WindowType type = w->windowType();
        return type == Qt::Window || type == Qt::Dialog || type == Qt::Tool || type == Qt::Sheet ||
               type == Qt::Drawer;
    }

    // What the platform adds around a window. On X11 what the window manager says it will add
    // (no frame without one); where it does not tell, the frame the program's windows had so
    // far, or the main window has. Other platforms know the frame once the window exists.
    QMarginsF frameFor(QWidget* w) const {
        if (!onX11()) {
            const QWindow* window = w->windowHandle();
            return window ? QMarginsF(window->frameMargins()) : QMarginsF();
        }
        const auto asked = [](const QWidget* of) -> std::optional<QMarginsF> {
            const std::optional<QMargins> frame = fnAskWindowManagerFrame(of->winId());
            if (!frame) return std::nullopt;
            const QWindow* window = of->windowHandle();
            return QMarginsF(*frame) /
                   (window ? window->devicePixelRatio() : of->devicePixelRatioF());
        };
        if (const std::optional<QMarginsF> frame = asked(w)) return *frame;
        for (bool kind : {sizable(w), !sizable(w)})
            if (!lastFrame(kind).isNull()) return QMarginsF(lastFrame(kind));
        if (!mainShown()) return {};
        return asked(main_).value_or(QMarginsF());
    }

    QScreen* screenOf(const QWidget* w) const {
        QScreen* screen = main_ ? main_->screen() : w->screen();
        return screen ? screen : QGuiApplication::primaryScreen();
    }
    QRect screenArea(const QWidget* w) const {
        QScreen* screen = screenOf(w);
        return screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
    }
    bool mainShown() const { return main_ && main_->isVisible() && !main_->isMinimized(); }

    // What the main window covers on the screen. One maximised or full screen fills the screen's
    // free area, or will as soon as the window manager has made it so; without a window manager
    // it stays where it is.
    QRect mainFrame(const QWidget* w) const {
        if (!(main_->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            return main_->frameGeometry();
        if (onX11()) {
            const std::optional<QMargins> frame = fnAskWindowManagerFrame(main_->winId());
            if (frame && frame->isNull()) return main_->frameGeometry();
        }
        return screenArea(w);
    }

    // The lowest top a frame at that place may have: below the main window's menu and toolbars,
    // unless it lies beside the main window.
    qreal lowestTop(const QWidget* w, QPointF at, QSizeF frame) const {
        const QRect area = screenArea(w);
        if (!mainShown() || !freeArea_) return area.top();
        const QRect free = freeArea_();
        const QRect mainRect = main_->frameGeometry();
        const bool beside = at.x() + frame.width() <= mainRect.left() || at.x() > mainRect.right();
        return beside || !free.isValid() ? area.top() : free.top();
    }

    // A window that may be resized and does not fit below the main window's toolbars (or is
    // wider than the screen) takes the room there is, down to its smallest size.
    void shrinkToFit(QWidget* w, const QMargins& m) const {
        if (!sizable(w)) return;
        const QRect available = screenArea(w);
        const QRect free = mainShown() && freeArea_ ? freeArea_() : QRect();
        const int top = free.isValid() ? std::max(free.top(), available.top()) : available.top();
        const QSize room(available.width() - m.left() - m.right(),
                         available.bottom() + 1 - top - m.top() - m.bottom());
        const QSize smallest = w->minimumSize().expandedTo(w->minimumSizeHint());
        const QSize fitted = w->size().boundedTo(room).expandedTo(smallest);
        if (fitted != w->size()) w->resize(fitted);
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

    // Where the frame goes: where the window was given a place, else centred on the main window
    // or the screen. Before the main window shows (a message of the start) the screen stands for
    // it.
    QPointF wantedPlace(const QWidget* w, QSizeF frame) const {
        const WindowPlace* p = placeOf(w);
        if (p && p->frameAt) return p->frameAt(frame);
        if (p && p->kind == WindowPlace::Itself) return QPointF(w->pos());
        const bool onScreen = (p && p->kind == WindowPlace::OnScreen) || !mainShown();
        const QRectF around(onScreen ? screenArea(w) : mainFrame(w));
        return around.center() - QPointF(frame.width() / 2, frame.height() / 2);
    }

    // The window at its final size, with the frame the window manager will put around it: its
    // inside goes where that frame stands as it should, and the window manager adds the frame
    // around it there.
    void place(QWidget* w) {
        // The size is final before the window is placed: a layout that fixes it has its say.
        if (QLayout* layout = w->layout()) layout->activate();
        // A tool window's small title bar shows what its designed width lets it.
        if (w->windowType() != Qt::Tool) fitCaption(w);
        const QMarginsF m = frameFor(w);
        shrinkToFit(w, wholePixels(m));
        const QSizeF frame = QSizeF(w->size()).grownBy(m);
        QPointF at = wantedPlace(w, frame);
        at = keepOnScreen(at, frame, QRectF(screenArea(w)), lowestTop(w, at, frame));
        const QPoint inside = (at + QPointF(m.left(), m.top())).toPoint();
        ownPlace(w).frame = m;
        w->setGeometry(QRect(inside, w->size()));
        if (!m.isNull()) lastFrame(sizable(w)) = wholePixels(m);
    }

    // A window that closes: one that places itself opens again where it stood; the keyboard
    // focus it had goes back to the window that opened it (with no window manager nobody else
    // would give it).
    void closing(QWidget* w) {
        WindowPlace* p = placeOf(w);
        if (p && p->kind == WindowPlace::Itself) {
            // Exactly where it stood: a frame of half pixels (a scaled screen) rounded each time
            // would creep.
            const QPointF stood = insideOf(w) - QPointF(p->frame.left(), p->frame.top());
            p->frameAt = [stood](QSizeF) { return stood; };
        }
        // The toolkit lets go of the window that had the focus as it hides, but still names it
        // the focused one.
        const QWindow* window = w->windowHandle();
        if (QApplication::activeWindow() != w &&
            (!window || QGuiApplication::focusWindow() != window))
            return;
        QWidget* opener = w->parentWidget() ? w->parentWidget()->window() : main_.data();
        if (opener && opener != w && opener->isVisible()) opener->activateWindow();
    }

    QPointer<QWidget> main_;
    std::function<QRect()> freeArea_;
    // The window whose show event is being delivered through the placement.
    QObject* showing_ = nullptr;
};

WindowPlacement* installed() {
    return qApp ? childOf<WindowPlacement>(qApp) : nullptr;
}

} // namespace

void fnInstallWindowPlacement(QWidget* mainWindow, std::function<QRect()> freeArea) {
    WindowPlacement* placement = installed();
    if (!placement) {
        placement = new WindowPlacement(qApp);
        qApp->installEventFilter(placement);
    }
    placement->setMainWindow(mainWindow, std::move(freeArea));
}

void fnCentreOnScreen(QWidget* window) {
    ownPlace(window).kind = WindowPlace::OnScreen;
}

void fnPlacesItself(QWidget* window) {
    ownPlace(window).kind = WindowPlace::Itself;
}

void fnPlaceFrameAt(QWidget* window, QPoint frameTopLeft) {
    fnPlaceFrameBy(window, [frameTopLeft](QSize) { return frameTopLeft; });
}

void fnPlaceFrameBy(QWidget* window, std::function<QPoint(QSize)> place) {
    ownPlace(window).frameAt = [place = std::move(place)](QSizeF frame) {
        return QPointF(place(frame.toSize()));
    };
}

QPoint fnFramePlace(const QWidget* window) {
    const WindowPlace* p = placeOf(window);
    if (!p) return window->frameGeometry().topLeft();
    // Down to a whole pixel: placed there again, the inside comes back where it is.
    const QPointF frame = insideOf(window) - QPointF(p->frame.left(), p->frame.top());
    return QPoint(int(std::floor(frame.x())), int(std::floor(frame.y())));
}

QPoint fnKeepOnScreen(QPoint wanted, QSize frame, const QRect& screen, int lowest) {
    return keepOnScreen(QPointF(wanted), QSizeF(frame), QRectF(screen), lowest).toPoint();
}

QMargins fnDialogFrame() {
    // The frame of a dialog of fixed size placed so far; else the one the platform put around
    // another window shown (one the player may resize may have a grip along its bottom, a
    // maximised one may have lost its borders); before there is one, a title bar and thin
    // borders.
    if (!lastFrame(false).isNull()) return lastFrame(false);
    QMargins other;
    for (const QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowType() == Qt::SplashScreen ||
            (w->windowFlags() & Qt::FramelessWindowHint))
            continue;
        const QRect outer = w->frameGeometry(), inner = w->geometry();
        const QMargins m(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
        if (m.isNull()) continue;
        const bool normal = !(w->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen));
        if (normal && !sizable(w)) return m;
        if (other.isNull() || normal) other = m;
    }
    if (!other.isNull()) return other;
    if (!lastFrame(true).isNull()) return lastFrame(true);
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
