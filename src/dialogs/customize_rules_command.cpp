// The main window's command "Customize rules": the dialog over the table, starting the new game,
// and what deleting a customised game asks of the window, the statistics and the hi-scores.
#include <QApplication>

#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "dialogs/customize_rules.h"
#include "engine/game_life.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "table/main_window.h"

namespace kst {

namespace {

class WindowDeletion final : public CustomGameDeletion {
  public:
    explicit WindowDeletion(TfrmMain& main) : main_(main) {}
    void selectNoGame() override {
        SharedState& st = main_.state();
        fnGameOver(st);
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, "-1");
        fnSetPrefField(st.prefs, pref::GameName, pref::GameNameW, "");
        main_.fnEnableGameControls(false);
        main_.fnPaintEmptyTable();
    }
    void clearStatistics(int gameId) override {
        fnClearStatistics(main_.state(), fnIntToZeroPadStr(gameId, 4), "", true, false);
    }
    void clearHiScores(int gameId, const std::string& scoringMode) override {
        fnClearGameHiScores(main_.state(), gameId, scoringMode);
    }
    void refreshGameLists() override { main_.fnBuildFavoriteGamesMenu(); }
    void showBusy(bool busy) override {
        if (busy)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }

  private:
    TfrmMain& main_;
};

} // namespace

void fnRunCustomizeRulesDialog(TfrmMain& main) {
    SharedState& st = main.state();
    WindowDeletion deletion(main);
    CustomizeRulesHost host;
    host.deletion = &deletion;
    host.refresh = [&main] { main.fnRefreshMainWindow(); };
    host.openChooser = [&main] { main.runCommand(Command::OpenGame); };
    host.startGame = [&st](int id, const std::string& name) {
        fnGameOver(st);
        fnClearPrefCounters(st.prefs);
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, fnIntToZeroPadStr(id, 4));
        fnSetPrefField(st.prefs, pref::GameName, pref::GameNameW, name);
        if (fnPrepareTableForGame(st)) fnStartNewGame(st, true, true, 2, false);
    };
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TfrmCustomizeRules dialog(st, std::move(host), &main);
    QApplication::restoreOverrideCursor();
    dialog.exec();
}

} // namespace kst
