// The statistics, hi-score, overall-score and players windows as the main window opens them,
// and the main window's commands those windows run in turn.
#include "app/game_selection.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "engine/game_choice.h"
#include "engine/game_life.h"
#include "main_window/main_window.h"
#include "record_windows/hi_score_window.h"
#include "record_windows/overall_windows.h"
#include "record_windows/players_dialog.h"
#include "record_windows/record_ui.h"
#include "record_windows/statistics_window.h"

namespace kst {

// Gathers the main window's actions into callbacks for one record window. The lambdas hold this
// window's pointer, so a host must not outlive the window. They do their work when called, but
// which of the optional ones exist is settled here, at the time of the call, so hosts are built
// anew for each window instead of being kept.
RecordWindowHost TfrmMain::recordHost() {
    RecordWindowHost host;
    host.parent = this;
    host.refreshMain = [this] { fnRefreshMainWindow(); };
    host.updateCaption = [this] { fnUpdateMainCaption(); };
    host.confirmQuitGame = [this](const std::string& text) { return fnConfirmQuitGame(st, text); };
    host.gameOver = [this] { fnGameOver(st); };
    host.openGameChooser = [this] { openGameChooser(); };
    host.newGame = [this] { runCommand(Command::NewGame); };
    // Set only while the command is available; otherwise the member keeps its default, and the
    // same goes for selectGameNumber below.
    if (commandAvailable(Command::RestartGame))
        host.restartGame = [this] { runCommand(Command::RestartGame); };
    if (commandAvailable(Command::SelectGameNumber))
        host.selectGameNumber = [this] { runCommand(Command::SelectGameNumber); };
    host.playGame = [this](int id, const std::string& name) {
        // The player is read at the moment of the choice, so a default player changed while the
        // window is open is the one used.
        const std::string player = fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW);
        return fnSelectGame(st, id, name, player, true);
    };
    host.paintEmptyTable = [this] { st.view->paintEmptyTable(); };
    return host;
}

// Returns true when the command was one of these, whatever happened in its window, and false to
// leave it to the caller.
bool TfrmMain::runRecordCommand(Command c) {
    switch (c) {
    case Command::GameStatistics:
        fnRunStatisticsCommand(st, recordHost(), StatisticsCommand::Window);
        return true;
    case Command::PlayersStatistics:
        fnRunStatisticsCommand(st, recordHost(), StatisticsCommand::PlayersStatistics);
        return true;
    case Command::AllGamesStatistics:
        fnRunStatisticsCommand(st, recordHost(), StatisticsCommand::AllGames);
        return true;
    case Command::LogStatistics:
        fnRunStatisticsCommand(st, recordHost(), StatisticsCommand::Log);
        return true;
    case Command::HiScores:
        fnShowHiScores(st, recordHost(), true, 0, "", -1);
        return true;
    case Command::OverallScore:
    // Both commands open the same window.
    case Command::PublishOverallScore:
        fnShowOverallScore(st, recordHost());
        return true;
    case Command::Players:
        fnShowPlayersDialog(st, recordHost());
        return true;
    default:
        return false;
    }
}

} // namespace kst
