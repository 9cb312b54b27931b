// The splash window shown while the program starts: borderless, on top, centred. It shows its
// picture, a file of "Images" drawn at build time. A dialog or message box shown during the start
// (a missing or damaged file, a folder that cannot be written) hides it, as it would otherwise
// stay on top of the box the player must answer.
#pragma once

#include <QImage>
#include <QWidget>

namespace kst {

class TfrmSplashForm final : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmSplashForm(const QString& picture, QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QImage picture_;
};

} // namespace kst
