#include "table/main_window.h"

#include <QCloseEvent>

#include "app/game_catalogue.h"
#include "app/housekeeping.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "dialogs/msg_advice.h"
#include "platform/gui/display.h"

namespace kst {

TfrmMain::TfrmMain(SharedState& state, QWidget* parent) : QMainWindow(parent), st(state) {
    setWindowTitle(QString::fromLatin1(kProgramName));
    resize(800, 600);
    fnInitProgram();
}

void TfrmMain::fnInitProgram() {
    st.PlayState[ps::DraggedCard] = 0;
    st.PlayState[ps::DraggedRunTop] = 0;
    st.LastMouseMoveTick = -1;

    fnEnsureDataFolder(st);
    PreferenceLoad load = fnLoadPreferences(st, fnColorCount(this));
    if (load.colourAdvice) fnShowAdvice(st, kColourAdviceText, kColourAdviceKey, 0, this);
    st.PlayState[ps::SmallScreenState] = 2;
    fnClearPrefCounters(st.prefs);
    if (!fnStartupReadCatalogue(st)) return;

    fnInstallationHousekeeping(st);
    st.PlayState[ps::SmallScreenNoticeShown] = 0;
    st.PlayState[ps::StockHintShown] = 0;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    fnGlobalsFree(st);
    event->accept();
}

} // namespace kst
