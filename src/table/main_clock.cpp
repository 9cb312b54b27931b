// The game clock, the score label and the window caption.
#include <QLabel>

#include "app/settings_record.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/gui/qt_text.h"
#include "platform/ticks.h"
#include "table/game_clock.h"
#include "table/main_window.h"
#include "table/table_prefs.h"

namespace kst {

void TfrmMain::Timer1Timer() {
    if (!flags.ClockRunning || closed_) return;
    panels_.lblTempo->setText(QString::fromStdString(fnClockText(now() - st.GameClockStart)));
    if (prefText(st, pref::ShowPilesSize, pref::ShowPilesSizeW) == "Y" &&
        st.LastMouseMoveTick != -1 &&
        fnTicksElapsed(static_cast<uint32_t>(st.LastMouseMoveTick), fnGetTickCount()) >= 500 &&
        !panels_.pnlPilesSize->isVisible()) {
        st.LastMouseMoveTick = -1;
        fnShowPileSizeHint();
    }
}

void TfrmMain::fnRefreshClockAndPaint() {
    Timer1Timer();
    panels_.lblTempo->repaint();
}

void TfrmMain::fnShowScoreLabel(int score) {
    panels_.lblScore->setText(QString::number(score));
    panels_.lblScore->repaint();
}

void TfrmMain::fnUpdateMainCaption() {
    std::string caption = kProgramName;
    caption += " [" + prefText(st, pref::GameName, pref::GameNameW) + "]";
    caption += "  [" + prefText(st, pref::UserDefault, pref::UserDefaultW) + "]";
    const std::string deal = prefText(st, pref::DealNumber, pref::DealNumberW);
    if (!deal.empty()) caption += "  [" + deal + "]";
    const QString title = fnQtText(caption);
    if (windowTitle() != title) setWindowTitle(title);
}

} // namespace kst
