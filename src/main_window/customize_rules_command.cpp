// The main window's command "Customize rules": the dialog over the table, starting the new game,
// and what deleting a customised game asks of the window, the statistics and the hi-scores.
#include <QApplication>

#include "app/game_def_file.h"
#include "app/game_selection.h"
#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "dialogs/customize_rules.h"
#include "engine/game_life.h"
#include "main_window/game_deletion.h"
#include "main_window/main_window.h"

namespace kst {

void fnRunCustomizeRulesDialog(TfrmMain& main) {
    SharedState& st = main.state();
    MainWindowDeletion deletion(main);
    CustomizeRulesHost host;
    host.deletion = &deletion;
    host.refresh = [&main] { main.fnRefreshMainWindow(); };
    host.openChooser = [&main] { main.runCommand(Command::OpenGame); };
    host.startGame = [&st](int id, const std::string& name) {
        // Read before the running game is given up for it.
        GameDefinition def;
        if (const std::string why = fnReadGameDefinition(st, id, def); !why.empty()) {
            st.ui->showInfo(why);
            return;
        }
        fnGameOver(st);
        fnClearPrefCounters(st.prefs);
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, fnIntToZeroPadStr(id, 4));
        fnSetPrefField(st.prefs, pref::GameName, pref::GameNameW, name);
        // The new game is the player's game from now on, also at the next start: written with
        // its deal's number in one write of the file.
        const PlayersAction choice(st);
        IniFile ini = fnSettingsFile(st);
        const IniFile::Batch once = ini.batch();
        fnKeepAsPreferredGame(ini, id, name);
        fnPrepareTableWith(st, def);
        fnStartNewGame(st, true, true, 2, false);
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmCustomizeRules dialog(st, std::move(host), &main);
    QApplication::restoreOverrideCursor();
    dialog.exec();
    // The chooser shows the customised games as they now are.
    main.refreshGameLists();
}

} // namespace kst
