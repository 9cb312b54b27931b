// Captions of pictures that name what the picture shows (a group box's title above a preview):
// the caption's room is set once for every name it may show, so that choosing another one
// never moves what stands beside it.
#pragma once

#include <QStringList>

class QGroupBox;

namespace kst {

// Makes the group as wide as the longest of `names` needs as its title, but no wider than
// maxWidth (nor narrower than its content needs).
void fnFitCaptionWidth(QGroupBox* group, const QStringList& names, int maxWidth);

// Shows `name` as the group's title: whole where the group has room for it, else shortened in
// the middle.
void fnSetCaption(QGroupBox* group, const QString& name);

} // namespace kst
