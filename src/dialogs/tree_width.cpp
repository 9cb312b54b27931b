#include "dialogs/tree_width.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

namespace kst {

void fnFitTreeWidth(QTreeWidget* tree, int minWidth, int maxWidth) {
    const QFontMetrics fm(tree->font());
    const int icon = tree->iconSize().isValid()
                         ? tree->iconSize().width()
                         : tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
    int widest = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        int depth = tree->rootIsDecorated() ? 1 : 0;
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        widest = std::max(widest, depth * tree->indentation() + icon +
                                      fm.horizontalAdvance((*it)->text(0)));
    }
    // The item's own margins on both sides of the icon and the text.
    constexpr int kMargins = 16;
    const int width = widest + kMargins +
                      tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree) +
                      2 * tree->frameWidth();
    tree->setFixedWidth(std::clamp(width, minWidth, maxWidth));
    // Names that fit leave the rows the tree's whole width; a longer one widens its column.
    const bool fits = width <= maxWidth;
    tree->setTextElideMode(Qt::ElideNone);
    tree->header()->setStretchLastSection(fits);
    tree->header()->setSectionResizeMode(0, fits ? QHeaderView::Interactive
                                                 : QHeaderView::ResizeToContents);
}

} // namespace kst
