// The game clock, the score label and the window caption.
#include <QLabel>

#include "app/settings_record.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "drawing/table_prefs.h"
#include "engine/game_clock.h"
#include "engine/game_life.h"
#include "main_window/clock_text.h"
#include "main_window/main_window.h"
#include "platform/gui/qt_text.h"
#include "platform/ticks.h"

namespace kst {

// Leaves the label as it is while the clock stands still or once the window is closed. The same
// tick also notices a mouse that has rested for at least 500 ms and then shows the pile size hint.
void TfrmMain::Timer1Timer() {
    if (!st.ClockRunning || closed_) return;
    panels_.lblTempo->setText(QString::fromStdString(fnClockText(fnGameClockMs(st))));
    if (prefText(st, pref::ShowPilesSize, pref::ShowPilesSizeW) == "Y" &&
        st.LastMouseMoveTick != -1 &&
        fnTicksElapsed(static_cast<uint32_t>(st.LastMouseMoveTick), fnGetTickCount()) >= 500 &&
        !panels_.pnlPilesSize->isVisible()) {
        // Cleared before the hint is shown, so later ticks do not show it again until a new mouse
        // move stores its tick.
        st.LastMouseMoveTick = -1;
        fnShowPileSizeHint();
    }
}

// Brings the label up to date at once, without waiting for the event loop.
void TfrmMain::fnRefreshClockAndPaint() {
    Timer1Timer();
    panels_.lblTempo->repaint();
}

void TfrmMain::fnShowScoreLabel(int score) {
    panels_.lblScore->setText(QString::number(score));
    panels_.lblScore->repaint();
}

void TfrmMain::fnUpdateMainCaption() {
    const QString title = fnQtText(fnMainCaption(st));
    if (windowTitle() != title) setWindowTitle(title);
}

} // namespace kst
