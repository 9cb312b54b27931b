/*
 * Measures titles by setting each on the group box and reading its size hint, then reserves a
 * width that later captions are elided to fit.
 */
#include "window_kit/caption_width.h"

#include <QGroupBox>
#include <algorithm>

namespace kst {

namespace {

// The least width the group asks for with that title.
int widthWithTitle(QGroupBox* group, const QString& title) {
    group->setTitle(title);
    return group->minimumSizeHint().width();
}

} // namespace

void fnFitCaptionWidth(QGroupBox* group, const QStringList& names, int maxWidth) {
    const QString kept = group->title();
    group->setMinimumWidth(0);
    const int content = widthWithTitle(group, QString());
    int widest = content;
    for (const QString& name : names)
        widest = std::max(widest, widthWithTitle(group, name));
    group->setTitle(kept);
    // For content 120, widest 300 and maxWidth 200 this gives 200; a maxWidth of 100 is lifted to
    // 120, since clamp needs ordered bounds.
    group->setMinimumWidth(std::clamp(widest, content, std::max(content, maxWidth)));
}

void fnSetCaption(QGroupBox* group, const QString& name) {
    const int over = widthWithTitle(group, name) - group->minimumWidth();
    if (group->minimumWidth() == 0 || over <= 0) return;
    const QFontMetrics fm(group->font());
    group->setTitle(
        fm.elidedText(name, Qt::ElideMiddle, std::max(0, fm.horizontalAdvance(name) - over)));
}

} // namespace kst
