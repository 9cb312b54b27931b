// The main window's options command: the dialog over the table, and what its choices do to the
// table and the window.
#include <QApplication>

#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "dialogs/options_dialog.h"
#include "drawing/card_images.h"
#include "drawing/table_prefs.h"
#include "layout/table_setup.h"
#include "main_window/main_window.h"
#include "main_window/table_surface.h"
#include "platform/gui/display.h"
#include "platform/outside_text.h"
#include "record_windows/clear_dialogs.h"

namespace kst {

// The callbacks keep references to the window, its state and its card library, so the returned
// host must not outlive the window. fnRunOptionsDialog keeps to this by using it only for a dialog
// that ends within the call.
OptionsHost fnOptionsHost(TfrmMain& main) {
    SharedState& st = main.state();
    OptionsHost host;
    const CardLibrary& library = main.cardLibrary();
    host.picture = [&library](const std::string& name) { return library.bitmap(name); };
    host.pointer = [&main](int id) { return main.pointer(id); };
    host.highColour = fnColorCount(&main) > 256;
    // The picture loader is captured by copy, since the local host it comes from is gone once this
    // function returns. A null customPath leaves the table's own background callbacks in force.
    host.redrawTable = [&main, &st, picture = host.picture](const std::string* customPath) {
        TableGfx& g = main.gfx();
        // While a look is tried, the table paints the chosen picture of the player's without
        // the settings file being touched.
        const auto savedFile = g.customBackgroundFile;
        const auto savedMissing = g.customBackgroundMissing;
        if (customPath) {
            // The path is copied into the callback, which therefore doesn't depend on the caller's
            // string.
            g.customBackgroundFile = [path = *customPath] { return path; };
            g.customBackgroundMissing = [&st](const std::string& file) {
                st.ui->showInfo("Customized background image not found: " + fnOutsideText(file));
            };
        }
        fnSetFanSpacing(st);
        fnApplyCardSize(g, picture);
        main.fnRedrawTable();
        main.fnRefreshMainWindow();
        // The trial callbacks last for this one redraw; later draws use the table's own again.
        g.customBackgroundFile = savedFile;
        g.customBackgroundMissing = savedMissing;
    };
    host.clearValues = [&main, &st](QWidget* parent) {
        RecordWindowHost records = main.recordHost();
        records.parent = parent;
        fnShowClearValuesDialog(st, records, parent);
    };
    host.applyWindowOptions = [&main, &st](const OptionsValues& v) {
        // fnFlyMove also reads this offset: at 9, a card turned from the stock at (100, 50) starts
        // its flight at (91, 41).
        main.gfx().flags.ShadowOffset = v.shadowed ? 9 : 0;
        main.fnSetToolbarLarge(v.toolbarLarge, false);
        main.fnSetToolbarFlat(v.toolbarFlat, false);
        // Time and score come from the stored preferences, not from v, so new choices must be
        // stored before this call to show.
        main.fnShowTime(prefYes(st, pref::ShowTime, pref::ShowTimeW), false);
        main.fnShowScore(prefYes(st, pref::ShowScore, pref::ShowScoreW), false);
        main.table()->setCursor(main.pointer(v.cursor));
    };
    return host;
}

void fnRunOptionsDialog(TfrmMain& main) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmCustomize dialog(main.state(), fnOptionsHost(main), &main);
    // Restored before exec, or the wait pointer would cover the open dialog too.
    QApplication::restoreOverrideCursor();
    dialog.exec();
}

} // namespace kst
