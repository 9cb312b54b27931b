// Trees of names in the dialogs are as wide as the names they hold.
#pragma once

class QTreeWidget;

namespace kst {

// Widens the tree so that every name shows whole at its depth, whether its folder is open or not,
// up to maxWidth; a name longer than that scrolls the tree sideways rather than being cut short.
void fnFitTreeWidth(QTreeWidget* tree, int minWidth, int maxWidth);

} // namespace kst
