// A picture that shows one frame of a horizontal strip and can step through the frames on a
// timer: frame f is the strip's columns f x width to (f + 1) x width - 1. The options dialog
// previews the animation setting with two of them.
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/colors.h"

namespace kst {

class C_TBitmapAnimated : public QWidget {
    Q_OBJECT
  public:
    explicit C_TBitmapAnimated(QWidget* owner = nullptr);
    ~C_TBitmapAnimated() override;

    // The strip becomes a copy of the picture; the control takes its height (30 when empty).
    void SetBitMap(const QImage& strip);
    const QImage& BitMap() const { return strip; }
    // A value of 0 or more is taken modulo the frame count; a negative value means the last
    // frame. A change calls OnChangeFrame and repaints.
    void SetFrame(int value);
    int Frame() const { return frame; }
    // At least 1.
    void SetFrameCount(int value);
    int FrameCount() const { return frameCount; }
    // Milliseconds between frames; the timer runs only while playing with a positive interval.
    void SetInterval(int value);
    int Interval() const { return interval; }
    void SetPlay(bool value);
    bool Play() const { return playing; }
    // Pixels of this colour show the control's own colour; -1 for none.
    void SetTransparentColor(TColor value);
    TColor TransparentColor() const { return transparent; }
    bool Loop = true;
    bool Reverse = false;
    std::function<void()> OnChangeFrame;

    // One step of the timer: the next frame (the previous with Reverse); at the strip's end
    // the animation stops unless it loops.
    void fnFrameStep();
    bool timerRunning() const { return timer != nullptr; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void startTimer();
    void stopTimer();
    void endOfStrip();

    QImage strip;
    int frameCount = 1;
    int frame = 0;
    std::unique_ptr<QTimer> timer;
    int interval = 0;
    bool playing = false;
    TColor transparent = -1;
};

} // namespace kst
