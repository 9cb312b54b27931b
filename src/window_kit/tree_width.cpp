#include "window_kit/tree_width.h"

#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>

namespace kst {

namespace {

// What a row adds to its name: the icon, the gaps and the margins the tree's items draw.
int rowBesidesName(const QTreeWidget* tree) {
    const QFontMetrics fm(tree->font());
    if (QTreeWidgetItem* first = tree->topLevelItem(0)) {
        const QModelIndex index = tree->indexFromItem(first);
        return tree->sizeHintForIndex(index).width() - fm.horizontalAdvance(first->text(0));
    }
    // An empty tree: an icon and the usual margins around it and the name.
    constexpr int kMargins = 16;
    return tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree) + kMargins;
}

} // namespace

int fnTreeRowWidth(const QTreeWidget* tree, const std::vector<TreeName>& mayHold) {
    const QFontMetrics fm(tree->font());
    const int besides = rowBesidesName(tree);
    // The branch lines of the top level take one step when the tree draws them.
    const int rootStep = tree->rootIsDecorated() ? 1 : 0;
    // The items lay their names out to the whole pixel above; the font's advance rounds.
    constexpr int kRounding = 1;
    const auto rowWidth = [&](const QString& text, int depth) {
        return (depth + rootStep) * tree->indentation() + besides + fm.horizontalAdvance(text) +
               kRounding;
    };
    int widest = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        widest = std::max(widest, rowWidth((*it)->text(0), depth));
    }
    for (const TreeName& name : mayHold)
        widest = std::max(widest, rowWidth(name.text, name.depth));
    return widest;
}

int fnTreeWidthForNames(const QTreeWidget* tree, const std::vector<TreeName>& mayHold) {
    return fnTreeRowWidth(tree, mayHold) +
           tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, tree) +
           2 * tree->frameWidth();
}

void fnFitListWidth(QListWidget* list, const QStringList& mayHold) {
    int widest = list->sizeHintForColumn(0);
    if (!mayHold.isEmpty()) {
        const QFontMetrics fm(list->font());
        // What an item adds to its name, as the first one shows; the usual margins without one.
        constexpr int kMargins = 8, kRounding = 1;
        int besides = kMargins;
        if (QListWidgetItem* first = list->item(0))
            besides = list->sizeHintForIndex(list->indexFromItem(first)).width() -
                      fm.horizontalAdvance(first->text());
        for (const QString& name : mayHold)
            widest = std::max(widest, besides + fm.horizontalAdvance(name) + kRounding);
    }
    list->setMinimumWidth(widest +
                          list->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) +
                          2 * list->frameWidth());
}

void fnFitTreeColumn(QTreeWidget* tree, int rowWidth) {
    tree->setTextElideMode(Qt::ElideNone);
    QHeaderView* header = tree->header();
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    header->setStretchLastSection(true);
    header->setMinimumSectionSize(rowWidth);
}

void fnFitTreeWidth(QTreeWidget* tree, int minWidth, int maxWidth,
                    const std::vector<TreeName>& mayHold) {
    tree->setFixedWidth(std::clamp(fnTreeWidthForNames(tree, mayHold), minWidth, maxWidth));
    fnFitTreeColumn(tree, fnTreeRowWidth(tree, mayHold));
}

} // namespace kst
