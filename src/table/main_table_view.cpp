#include "table/main_table_view.h"

#include "table/main_window.h"

namespace kst {

void MainTableView::paintEmptyTable() {
    w_.fnPaintEmptyTable();
}

void MainTableView::showScore(int score) {
    w_.fnShowScoreLabel(score);
}

void MainTableView::refreshCaption() {
    w_.fnUpdateMainCaption();
}

} // namespace kst
