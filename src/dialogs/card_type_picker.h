// The six card types of the options as pictures (the queen of hearts of each), the chosen one
// framed. A click or the arrow keys choose; the frame follows the focus.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>
#include <array>
#include <functional>

namespace kst {

class CardTypePicker final : public QWidget {
  public:
    explicit CardTypePicker(QWidget* parent = nullptr);

    // Types 1 to 5 are the large face sets 001 to 005, type 6 the small set 003.
    void setThumbnail(int type, const QImage& picture);
    void setSelected(int type);
    int selected() const { return selected_; }
    // Where the type's picture lies, and its frame (5 pixels around it).
    QRect pictureRect(int type) const;
    QRect frameRect(int type) const;
    std::function<void(int type)> onChosen;

    QSize sizeHint() const override { return {184, 332}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void choose(int type);
    std::array<QImage, 6> thumbs;
    int selected_ = 0;
};

} // namespace kst
