// Trees and lists of names in the dialogs are as wide as the names they hold, or may come to
// hold.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QListWidget;
class QTreeWidget;

namespace kst {

// A name a tree may come to hold (a placeholder, a game of a folder not yet filled), with the
// number of folders above it.
struct TreeName {
    QString text;
    int depth = 0;
};

// The width of the widest row of the tree's names and of `mayHold`, each at its depth.
int fnTreeRowWidth(const QTreeWidget* tree, const std::vector<TreeName>& mayHold = {});
// The width at which the tree shows every name it holds, and every one of `mayHold`, whole at its
// depth and without scrolling sideways, beside the room of its vertical scroll bar.
int fnTreeWidthForNames(const QTreeWidget* tree, const std::vector<TreeName>& mayHold = {});

// The tree's one column spans the tree, and is never narrower than `rowWidth`: a tree too
// narrow for its longest name scrolls sideways rather than cutting it short.
void fnFitTreeColumn(QTreeWidget* tree, int rowWidth);

// Widens the tree so that every name shows whole at its depth, whether its folder is open or not,
// and so does every one of `mayHold`, up to maxWidth; a name longer than that scrolls the tree
// sideways rather than being cut short.
void fnFitTreeWidth(QTreeWidget* tree, int minWidth, int maxWidth,
                    const std::vector<TreeName>& mayHold = {});

// Widens the list so that every name it holds, and every one of `mayHold`, shows whole beside the
// room of its vertical scroll bar.
void fnFitListWidth(QListWidget* list, const QStringList& mayHold = {});

} // namespace kst
