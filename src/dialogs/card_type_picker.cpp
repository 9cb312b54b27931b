#include "dialogs/card_type_picker.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace kst {

namespace {

// The designed places of the pictures by type: two columns of large cards, the small card
// centred in the last cell.
constexpr QRect kPlaces[6] = {{9, 9, 71, 96},    {86, 9, 71, 96},  {9, 226, 71, 96},
                              {86, 117, 71, 96}, {9, 117, 71, 96}, {92, 234, 59, 80}};
// The type shown in each cell, left to right and top to bottom, for the arrow keys.
constexpr int kGrid[3][2] = {{1, 2}, {5, 4}, {3, 6}};

} // namespace

CardTypePicker::CardTypePicker(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setFixedSize(sizeHint());
    setAccessibleName(QStringLiteral("Card types"));
}

void CardTypePicker::setThumbnail(int type, const QImage& picture) {
    if (type < 1 || type > 6) return;
    thumbs[size_t(type - 1)] = picture;
    update();
}

void CardTypePicker::setSelected(int type) {
    selected_ = type >= 1 && type <= 6 ? type : 0;
    update();
}

QRect CardTypePicker::pictureRect(int type) const {
    return type >= 1 && type <= 6 ? kPlaces[type - 1] : QRect();
}

QRect CardTypePicker::frameRect(int type) const {
    const QRect r = pictureRect(type);
    return r.isNull() ? r : r.adjusted(-5, -5, 5, 5);
}

void CardTypePicker::paintEvent(QPaintEvent*) {
    QPainter p(this);
    for (int type = 1; type <= 6; ++type) {
        const QImage& pic = thumbs[size_t(type - 1)];
        if (!pic.isNull()) p.drawImage(pictureRect(type).topLeft(), pic);
    }
    if (selected_ == 0) return;
    const QRect f = frameRect(selected_);
    p.setPen(QPen(QColor(0, 0, 128), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f.adjusted(2, 2, -2, -2));
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRect(f.adjusted(-2, -2, 1, 1));
    }
}

void CardTypePicker::mousePressEvent(QMouseEvent* event) {
    for (int type = 1; type <= 6; ++type)
        if (frameRect(type).contains(event->position().toPoint())) return choose(type);
}

void CardTypePicker::keyPressEvent(QKeyEvent* event) {
    int row = 0, col = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 2; ++c)
            if (kGrid[r][c] == selected_) row = r, col = c;
    switch (event->key()) {
    case Qt::Key_Left:
        col = 0;
        break;
    case Qt::Key_Right:
        col = 1;
        break;
    case Qt::Key_Up:
        row = std::max(0, row - 1);
        break;
    case Qt::Key_Down:
        row = std::min(2, row + 1);
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    choose(kGrid[row][col]);
}

void CardTypePicker::choose(int type) {
    setSelected(type);
    if (onChosen) onChosen(type);
}

} // namespace kst
