// The pile-size hint: once the pointer has rested over a pile, a small panel beside it tells
// how many cards the pile holds.
#include <QCursor>
#include <QLabel>

#include "app/shared_state.h"
#include "layout/hit_test.h"
#include "main_window/main_menu.h"
#include "main_window/main_window.h"
#include "main_window/table_surface.h"

namespace kst {

void TfrmMain::fnShowPileSizeHint() {
    const QPoint hover(st.PlayState[ps::HoverX], st.PlayState[ps::HoverY]);
    const PileHit hit = fnPileAtPoint(st, hover.x(), hover.y());
    const int count = hit.hit() ? fnCardsInPile(st, hit.pile) : -1;

    // The pointer must still rest where it stopped, over the table below the toolbar.
    const QPoint pointer = surface_->mapFromGlobal(QCursor::pos());
    const ToolbarPanel* bar = pnlTB_->isVisible()    ? pnlTB_
                              : pnlTB1_->isVisible() ? pnlTB1_
                                                     : nullptr;
    WindowFrame frame;
    frame.width = surface_->width();
    frame.height = frame.clientHeight = surface_->height();
    frame.toolbarBottom = bar ? bar->y() + bar->height() : 0;
    if (pointer != hover || count <= 0 || !fnMouseInTable(pointer.x(), pointer.y(), frame)) return;

    QWidget* panel = panels_.pnlPilesSize;
    panels_.lblPilesSize->setText(QString::number(count) + (count == 1 ? " card" : " cards"));
    panel->adjustSize();
    const int w = panel->width(), h = panel->height();
    // Beside the pointer, turned to its other side near the right and bottom edges.
    int left = hover.x(), top = hover.y() - h + 57;
    if (left + w > surface_->width() - 57) left = hover.x() - w - 2;
    if (top + h > surface_->height() - 57) top = hover.y() - h - 2;
    panel->move(left, top);
    panel->show();
    panel->raise();
    panel->update();
}

} // namespace kst
