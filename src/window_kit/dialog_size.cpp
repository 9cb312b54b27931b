#include "window_kit/dialog_size.h"

#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

#include "window_kit/dialog_parts.h"
#include "window_kit/window_placement.h"

namespace kst {

namespace {

const char* const kBodyName = "kstScrollableBody";

QScrollArea* scrollableBodyOf(QDialog* dialog) {
    return dialog->findChild<QScrollArea*>(QLatin1String(kBodyName));
}

// What the body needs to show whole.
QSize bodyNeedOf(const QScrollArea* area) {
    return area->widget()->minimumSizeHint().expandedTo(area->widget()->minimumSize());
}

// Fits a dialog again when its content asks for another layout, its caption changes or it shows;
// wide enough for the window manager to show the caption whole, where the screen has room.
class Refit final : public QObject {
  public:
    Refit(QDialog* dialog, QSize designed)
        : QObject(dialog), dialog_(dialog), designed_(designed) {}
    void fit() {
        fnFixDialogSize(dialog_, designed_);
        const int caption =
            std::min(fnWidthForCaption(dialog_->windowTitle()), fnRoomForDialog(dialog_).width());
        if (dialog_->width() < caption) dialog_->setFixedWidth(caption);
        // Words wrapped at that width may need more lines than the least size counted.
        QLayout* layout = dialog_->layout();
        if (layout && layout->hasHeightForWidth()) {
            const int tall = std::min(layout->totalHeightForWidth(dialog_->width()),
                                      fnRoomForDialog(dialog_).height());
            if (dialog_->height() < tall) dialog_->setFixedHeight(tall);
        }
        fitted_ = state();
    }
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        // Fitting asks for a new layout itself; only a change of content or caption counts. A
        // scrollable body's content asks its own view, not the dialog: both are watched.
        if ((type == QEvent::LayoutRequest || type == QEvent::WindowTitleChange ||
             type == QEvent::Show) &&
            !(state() == fitted_))
            fit();
        return false;
    }

  private:
    // What the fitted size follows: the content's need and the caption.
    struct State {
        QSize layout, body;
        QString caption;
        bool operator==(const State&) const = default;
    };
    State state() const {
        QScrollArea* area = scrollableBodyOf(dialog_);
        QLayout* layout = dialog_->layout();
        return {layout ? layout->minimumSize() : QSize(),
                area && area->widget() ? bodyNeedOf(area) : QSize(), dialog_->windowTitle()};
    }

    QDialog* dialog_;
    QSize designed_;
    State fitted_;
};

} // namespace

QScrollArea* fnScrollableBody(QWidget* body) {
    auto* area = new QScrollArea;
    area->setObjectName(QLatin1String(kBodyName));
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setWidget(body);
    return area;
}

QSize fnClientOfFrame(QSize frame) {
    return frame.shrunkBy(fnDialogFrame());
}

QSize fnFittedClientSize(QSize designed, QSize needed, QSize room) {
    return designed.expandedTo(needed).boundedTo(room);
}

namespace {

// The client size for that designed size and need, with a scrollable body's least size set to
// what the screen leaves it.
QSize fitBody(QDialog* dialog, QSize designed, QSize needed) {
    QLayout* layout = dialog->layout();
    QScrollArea* area = scrollableBodyOf(dialog);
    // The body whole first: the dialog's need with nothing scrolled.
    QSize bodyNeed;
    if (area && area->widget()) {
        bodyNeed = bodyNeedOf(area);
        area->setMinimumSize(bodyNeed);
    }
    if (layout) layout->activate();
    if (needed.isEmpty() && layout) needed = layout->minimumSize();
    const QSize room = fnRoomForDialog(dialog);
    QSize size = fnFittedClientSize(designed, needed, room);
    if (area) {
        // A body that scrolls one way needs the room of that scroll bar the other way, or it
        // scrolls both ways.
        const int bar = area->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area);
        if (size.height() < needed.height()) needed.rwidth() += bar;
        if (size.width() < needed.width()) needed.rheight() += bar;
        size = fnFittedClientSize(designed, needed, room);
        // What the screen lacks is taken from the body, which scrolls to show it.
        const QSize lacking = (needed - size).expandedTo(QSize(0, 0));
        area->setMinimumSize((bodyNeed - lacking).expandedTo(QSize(0, 0)));
    }
    return size;
}

} // namespace

void fnFixDialogSize(QDialog* dialog, QSize designed, QSize needed) {
    // The size is the dialog's own: a layout left to set the least size would loosen it again
    // when the content changes.
    if (QLayout* layout = dialog->layout()) layout->setSizeConstraint(QLayout::SetNoConstraint);
    dialog->setFixedSize(fitBody(dialog, designed, needed));
}

void fnFitSizableDialog(QDialog* dialog, QSize wanted) {
    const QSize size = fitBody(dialog, wanted, QSize());
    if (QLayout* layout = dialog->layout()) layout->activate();
    dialog->resize(size);
}

void fnFixedDialog(QDialog* dialog, QSize designed) {
    dialog->setWindowFlags(kDialogBorder);
    auto* refit = new Refit(dialog, designed);
    refit->fit();
    dialog->installEventFilter(refit);
    if (QScrollArea* area = scrollableBodyOf(dialog)) area->viewport()->installEventFilter(refit);
}

} // namespace kst
