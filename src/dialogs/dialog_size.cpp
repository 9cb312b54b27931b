#include "dialogs/dialog_size.h"

#include <QDialog>
#include <QLayout>
#include <QScrollArea>
#include <QStyle>

#include "platform/gui/window_placement.h"

namespace kst {

namespace {

const char* const kBodyName = "kstScrollableBody";

QScrollArea* scrollableBodyOf(QDialog* dialog) {
    return dialog->findChild<QScrollArea*>(QLatin1String(kBodyName));
}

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

void fnFixDialogSize(QDialog* dialog, QSize designed, QSize needed) {
    QLayout* layout = dialog->layout();
    QScrollArea* area = scrollableBodyOf(dialog);
    // The size is the dialog's own: a layout left to set the least size would loosen it again
    // when the content changes.
    if (layout) layout->setSizeConstraint(QLayout::SetNoConstraint);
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
    dialog->setFixedSize(size);
}

} // namespace kst
