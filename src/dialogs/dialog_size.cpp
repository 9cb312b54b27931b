#include "dialogs/dialog_size.h"

#include <QDialog>
#include <QEvent>
#include <QLayout>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

#include "dialogs/dialog_parts.h"
#include "platform/gui/window_placement.h"

namespace kst {

namespace {

const char* const kBodyName = "kstScrollableBody";

QScrollArea* scrollableBodyOf(QDialog* dialog) {
    return dialog->findChild<QScrollArea*>(QLatin1String(kBodyName));
}

// Fits a dialog again when its content asks for another layout or its caption changes; wide
// enough for the window manager to show the caption whole, where the screen has room.
class Refit final : public QObject {
  public:
    Refit(QDialog* dialog, QSize designed)
        : QObject(dialog), dialog_(dialog), designed_(designed) {}
    void fit() {
        fitting_ = true;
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
        // Fitting asks for a new layout itself; that request, delivered before this call, is
        // not a change of content.
        QMetaObject::invokeMethod(
            this, [this] { fitting_ = false; }, Qt::QueuedConnection);
    }
    bool eventFilter(QObject* object, QEvent* event) override {
        if (object == dialog_ && !fitting_ &&
            (event->type() == QEvent::LayoutRequest || event->type() == QEvent::WindowTitleChange))
            fit();
        return false;
    }

  private:
    QDialog* dialog_;
    QSize designed_;
    bool fitting_ = false;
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
        bodyNeed = area->widget()->minimumSizeHint().expandedTo(area->widget()->minimumSize());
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
}

} // namespace kst
