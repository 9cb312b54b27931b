// Colours on the screen: the program's $00BBGGRR values as Qt colours, the vertical gradient of
// the table background and the previews, and the colour count of the display.
#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <cstdint>

#include "platform/colors.h"

class QWidget;

namespace kst {

// System colours become their RGB value first.
QColor fnQColor(TColor c);

// A vertical gradient in 256 bands over the rectangle (its right and bottom edges exclusive):
// band 0 at the bottom in the bottom colour, band 255 at the top within one step of the top
// colour. The top colour may be a system colour; the bottom colour is taken as RGB.
void fnGradientFill(QPainter& painter, const QRect& r, TColor top, TColor bottom);

// The number of colours of the display the widget is on (fnColorCountFor of its depth).
int64_t fnColorCount(const QWidget* widget);

} // namespace kst
