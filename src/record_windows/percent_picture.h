// The picture of the share of games won: a pie whose larger slice stands in front. The source
// pictures show the larger share in red over a maroon side and the smaller one in lime; where the
// games won are the larger share, red and lime change places and maroon becomes green.
#pragma once

#include <QImage>
#include <QString>

class QLabel;

namespace kst {

inline constexpr int kPercentPictureSteps = 21; // 50 % to 100 % in steps of 2.5 %

// The source picture of step 0 to 20 (50 % + step x 2.5 %), or the no-values picture for -1.
// Silver is its transparent colour.
const QImage& fnPercentSourcePicture(int step);
// The name of the source picture a value chooses ("imgGraph0650", "imgGraphNoValues").
QString fnPercentPictureName(int value);
// The picture of a share (the lost share 0 to 100, or -1 for no games) as it is shown: on the
// button-face colour, recoloured when the larger share is the won one.
QImage fnPercentPicture(int value, const QColor& background);
// Puts that picture into the label, centred.
void fnDrawPercentPicture(int value, QLabel* target);

} // namespace kst
