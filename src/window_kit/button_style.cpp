/*
 * Wraps the application's style in a proxy that raises the width of captioned push buttons to a
 * floor and passes other sizes through.
 */
#include "window_kit/button_style.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace kst {

namespace {

class RoomyButtons final : public QProxyStyle {
  public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        // With 8 pixels a side, contents 60 wide need at least 76: a base width of 70 grows to 76,
        // one of 90 stays.
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // A button of a caption; one of a picture alone keeps its own size.
        if (type == CT_PushButton && button && !button->text.isEmpty())
            size.setWidth(std::max(size.width(), contents.width() + 2 * kButtonCaptionRoom));
        return size;
    }
};

} // namespace

void fnUseRoomyButtons() {
    if (dynamic_cast<RoomyButtons*>(QApplication::style())) return;
    QApplication::setStyle(new RoomyButtons);
}

} // namespace kst
