// The pause: the table hides behind a green screen with two pictures, one of them swinging
// sideways, and the game clock stands still until a key or a mouse button ends it.
#include <QAction>
#include <QApplication>
#include <QPainter>

#include "app/shared_state.h"
#include "drawing/table_drawing.h"
#include "engine/game_clock.h"
#include "main_window/input_filter.h"
#include "main_window/main_window.h"
#include "main_window/table_surface.h"
#include "platform/colors.h"
#include "platform/gui/logical_pixels.h"
#include "platform/gui/waits.h"

namespace kst {

namespace {

const QColor kPauseGreen(0, 128, 0);

// A library picture whose pure pause green is see-through.
QImage pausePicture(const CardLibrary& library, const char* name) {
    QImage pic = library.bitmap(name);
    if (pic.isNull()) return pic;
    pic = pic.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = kPauseGreen.rgb();
    for (int y = 0; y < pic.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(pic.scanLine(y));
        for (int x = 0; x < pic.width(); ++x)
            if ((line[x] & 0xFFFFFF) == (key & 0xFFFFFF)) line[x] = 0;
    }
    return pic;
}

} // namespace

bool TfrmMain::paused() const {
    return pauseOn_;
}

void TfrmMain::fnSetPause(bool on) {
    QAction* item = menu_[Command::Pause];
    if (!on) {
        if (!pauseOn_) return;
        pauseOn_ = false;
        item->setChecked(false);
        fnRefreshMainWindow();
        fnRefreshClockAndPaint();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        fnRedrawTable();
        // The paused span does not count.
        if (st.GameRunning) fnResumeGameClock(st);
        filter_->restore();
        QApplication::restoreOverrideCursor();
        return;
    }
    if (pauseOn_ || closed_) return;
    pauseOn_ = true;
    item->setChecked(true);
    fnRefreshMainWindow();
    fnRefreshClockAndPaint();
    fnStopGameClock(st);
    filter_->setMode(InputFilterMode::EndPause);

    // The table hides behind a green screen of its own, whatever the player's background.
    const int W = surface_->width(), H = surface_->height();
    const QRect screen(0, 0, W + 1, H + 1);
    fnPaintPauseScreen(gfx_, QSize(W, H));

    const QImage pic1 = pausePicture(library_, "BMP_PAUSE_1");
    const QImage pic2 = pausePicture(library_, "BMP_PAUSE_2");
    const QSize size1 = fnLogicalSize(pic1), size2 = fnLogicalSize(pic2);
    const int x1 = std::max(5, (W - size1.width()) / 2);
    const int y1 = std::max(100, (H - size1.height() - 45 - size2.height()) / 2);
    const int x2 = std::max(5, (W - size2.width()) / 2);
    const int y2 = y1 + size1.height() + 15;
    const int shift = gfx_.scrollShift(Canvas::Table);
    {
        QPainter p(&gfx_.canvas(Canvas::Table));
        if (!pic1.isNull()) p.drawImage(x1, y1 + shift, pic1);
        if (!pic2.isNull()) p.drawImage(x2, y2 + shift, pic2);
    }
    const int r = x1 - x2 + 2;
    const QRect swing(QPoint(x1 - r, y1), QPoint(x1 + size1.width() + r, y2 + size2.height()));
    fnCopyTableToWindow(gfx_, screen);

    // The picture swings over the background: each step puts the background back where it was
    // and draws it at its next place.
    RunningLoop loop(*this);
    int x = x1, step = 3;
    while (pauseOn_ && !closed_) {
        if (!pic1.isNull()) {
            int next = x + step;
            if (step > 0 && next > x1 + r) {
                next = x;
                step = -3;
            } else if (step < 0 && next < x1 - r) {
                next = x;
                step = 3;
            }
            if (next != x) {
                fnCopyBackgroundRect(gfx_, Canvas::Table, QRect(QPoint(x, y1), size1));
                {
                    QPainter p(&gfx_.canvas(Canvas::Table));
                    p.drawImage(next, y1 + shift, pic1);
                }
                x = next;
                fnCopyTableToWindow(gfx_, swing);
            }
        }
        fnDelayProcessMessages(80);
    }
    fnRefreshMainWindow();
}

} // namespace kst
