#include "main_window/input_filter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace kst {

namespace {

bool isSystemKey(const QKeyEvent* e) {
    // What the desktop calls a system key: anything typed with Alt held, Alt itself, and F10.
    return (e->modifiers() & Qt::AltModifier) || e->key() == Qt::Key_Alt || e->key() == Qt::Key_F10;
}

enum class Input { None, Key, SystemKey, Left, Right, Middle, FrameLeft };

Input classify(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
        return isSystemKey(static_cast<QKeyEvent*>(event)) ? Input::SystemKey : Input::Key;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        switch (static_cast<QMouseEvent*>(event)->button()) {
        case Qt::LeftButton:
            return Input::Left;
        case Qt::RightButton:
            return Input::Right;
        case Qt::MiddleButton:
            return Input::Middle;
        default:
            return Input::None;
        }
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton ? Input::FrameLeft
                                                                            : Input::None;
    default:
        return Input::None;
    }
}

// The input a busy window holds back: buttons, moves, the wheel and keys.
bool heldKind(const QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

InputFilter::InputFilter(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

InputFilter::~InputFilter() {
    if (auto* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void InputFilter::runBlocked(const std::function<void()>& stretch) {
    mode_ = InputFilterMode::BlockInput;
    stretch();
    // The waits inside the stretch held user input back; let it reach the filter now.
    QCoreApplication::processEvents();
    restore();
}

bool InputFilter::meantForHeldWindow(QObject* watched) const {
    if (!heldWindow_) return false;
    if (watched->isWidgetType()) return static_cast<QWidget*>(watched)->window() == heldWindow_;
    return watched->isWindowType() && watched == heldWindow_->windowHandle();
}

void InputFilter::release() {
    if (holds_ == 0 || --holds_ > 0) return;
    // Handed on in the order it came; what a handed-on event starts holds input of its own.
    auto held = std::move(held_);
    held_.clear();
    for (auto& [receiver, event] : held)
        if (receiver) QCoreApplication::sendEvent(receiver, event.get());
}

int InputFilter::suspendHolds() {
    const int holds = holds_;
    holds_ = 0;
    held_.clear();
    return holds;
}

bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
    const bool holdable = mode_ == InputFilterMode::Pass || mode_ == InputFilterMode::BlockInput;
    if (holds_ > 0 && holdable && meantForHeldWindow(watched)) {
        // No menu shortcut fires while the window is busy; the key press itself is held.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        const bool blocked = mode_ == InputFilterMode::BlockInput && classify(event) != Input::None;
        if (heldKind(event) && !blocked) {
            held_.emplace_back(watched, event->clone());
            return true;
        }
    }
    if (mode_ == InputFilterMode::Pass) return QObject::eventFilter(watched, event);
    const Input input = classify(event);
    if (input == Input::None) return false;
    // A shortcut is asked for before its key press arrives: claim the key so that no menu
    // shortcut fires, and let the key press itself do what the mode says.
    const bool shortcut = event->type() == QEvent::ShortcutOverride;
    switch (mode_) {
    case InputFilterMode::StopAnimation:
        if (shortcut) {
            event->accept();
            return true;
        }
        if (onStopAnimation) onStopAnimation();
        return true;
    case InputFilterMode::EndPause:
        if (input == Input::SystemKey) return false;
        if (shortcut) {
            event->accept();
            return true;
        }
        if (onEndPause) onEndPause();
        return true;
    case InputFilterMode::BlockInput:
        if (input == Input::Key || input == Input::SystemKey) {
            if (shortcut) event->accept();
            return true;
        }
        return input == Input::Left || input == Input::Right;
    case InputFilterMode::Pass:
        break;
    }
    return false;
}

} // namespace kst
