// The splash window shown while the program starts: borderless, on top, centred.
#pragma once

#include <QWidget>

namespace kst {

class TfrmSplashForm final : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmSplashForm(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kst
