// The main window's dialogs of games and help: the game chooser, the favourites, the deal number,
// the tip of the day, the About window and the newsletter invitation.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <optional>

#include "app/custom_games.h"
#include "app/game_catalogue.h"
#include "app/game_selection.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "dialogs/about.h"
#include "dialogs/deal_number.h"
#include "dialogs/favourites.h"
#include "dialogs/game_chooser.h"
#include "dialogs/tips.h"
#include "drawing/table_drawing.h"
#include "drawing/table_prefs.h"
#include "engine/game_choice.h"
#include "engine/game_life.h"
#include "engine/saved_games.h"
#include "main_window/game_deletion.h"
#include "main_window/main_window.h"
#include "platform/gui/qt_text.h"
#include "record_windows/record_ui.h"
#include "record_windows/statistics_window.h"

namespace kst {

namespace {

// The invitation is considered from this run count on, so the first four runs start without it.
constexpr int kNewsletterFromRun = 5;

} // namespace

// Built on first use and kept as a child of the main window, where findChild finds it next time;
// so there is one chooser, and its services may hold this window's pointer.
TfrmOpenGame* TfrmMain::gameChooser() {
    if (auto* chooser = findChild<TfrmOpenGame*>()) return chooser;
    ChooserServices services;
    services.selectGame = [this](int id, const std::string& name, const std::string& player) {
        fnSelectGame(st, id, name, player, false);
    };
    services.openSavedGame = [this] {
        fnLoadOrRestartGame(st, true, false);
        // The chooser learns from this result whether a game is running after the load.
        return st.GameRunning;
    };
    services.showStatistics = [this](int id, const std::string& player) {
        // The wait cursor covers the building and filling of the window and must be taken back
        // before the modal loop, or the player would keep it while using the statistics.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TfrmStatistics window(st, recordHost(), findChild<TfrmOpenGame*>());
        const std::string game = fnTrimRight(fnGameNameFromNumber(st, id));
        // Names are compared with trailing blanks cut from both sides. When no line matches, -1
        // leaves the list with nothing selected.
        const auto lineOf = [](QComboBox* list, const std::string& text) {
            for (int i = 0; i < list->count(); ++i)
                if (fnTrimRight(fnBytesText(list->itemText(i))) == fnTrimRight(text)) return i;
            return -1;
        };
        window.cboGames->setCurrentIndex(lineOf(window.cboGames, game));
        window.cboPlayers->setCurrentIndex(lineOf(window.cboPlayers, player));
        QApplication::restoreOverrideCursor();
        fnRunModal(window);
    };
    // Takes the same road as the menu command, so saving the favourites there also refreshes the
    // chooser's own lists.
    services.editFavourites = [this] { runDialogCommand(Command::FavoriteGames); };
    services.refreshMainWindow = [this] { fnRefreshMainWindow(); };
    services.noGameChosen = [this] { fnEnableGameControls(false); };
    services.redrawSelection = [this] { redrawPairSelection(); };
    auto* chooser = new TfrmOpenGame(st, library_, std::move(services), this);
    chooser->setObjectName("frmOpenGame");
    // The chooser owns the deletion services, built after it.
    chooser->setDeletionServices(new MainWindowDeletion(*this, chooser));
    return chooser;
}

void TfrmMain::refreshGameLists() {
    // Only looks for a chooser and never builds one: if it has not been opened yet there is
    // nothing to refresh in it. The favourites menu is rebuilt either way.
    if (auto* chooser = findChild<TfrmOpenGame*>()) {
        chooser->fnRefreshCustomizedNode();
        chooser->fnRefreshFavoritesNode();
    }
    fnBuildFavoriteGamesMenu();
}

void TfrmMain::redrawPairSelection() {
    // The table buffer keeps the selection highlighted as it was drawn: the window shows it as
    // it stands, nothing drawn again over it.
    fnPaintTableFromBuffer(gfx_);
}

// Each dialog lives on the stack and exec blocks until it closes, so the callbacks that capture
// this and the local refresh stay valid for as long as they can be called.
void TfrmMain::runDialogCommand(Command c) {
    const auto refresh = [this] { fnRefreshMainWindow(); };
    switch (c) {
    case Command::FavoriteGames: {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        TfrmFavorite dialog(st, this);
        QApplication::restoreOverrideCursor();
        dialog.onSaved = [this] { refreshGameLists(); };
        dialog.onClosed = refresh;
        dialog.exec();
        return;
    }
    case Command::SelectGameNumber: {
        TfrmSelectGameNumber dialog(st, this);
        dialog.dealGame = [this](const std::string& number) {
            // As with a new game, a refusal leaves everything untouched. The number is stored only
            // after the old game is over and before the new one starts, and the start is given 1
            // where the plain new game gives 2.
            if (!fnCanDealCurrentGame(st) || !fnConfirmQuitGame(st, "")) return;
            fnGameOver(st);
            fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, number);
            fnUpdateMainCaption();
            fnStartNewGame(st, true, true, 1, false);
        };
        dialog.onClosed = refresh;
        dialog.exec();
        return;
    }
    case Command::TipOfTheDay: {
        TfrmTips dialog(st, this);
        dialog.onClosed = refresh;
        dialog.exec();
        update();
        return;
    }
    case Command::About: {
        TfrmAbout dialog(st, this);
        dialog.onClosed = [this] {
            fnRefreshMainWindow();
            redrawPairSelection();
        };
        dialog.exec();
        return;
    }
    case Command::Newsletter: {
        TfrmNews dialog(st, this);
        dialog.refreshMainWindow = refresh;
        // The box is read only by fnStartupDialogs, so it has no effect when the player opens this
        // window from the menu.
        dialog.chkNotDisplay->hide();
        dialog.exec();
        return;
    }
    default:
        return;
    }
}

void TfrmMain::fnStartupDialogs() {
    IniFile ini = fnSettingsFile(st);
    // A missing "News_Question" counts as yes, so the invitation keeps appearing until the player
    // ticks the box.
    if (fnGetRunCount(st) >= kNewsletterFromRun &&
        ini.readString(kSectionPreference, "News_Question", "Y") != "N") {
        TfrmNews dialog(st, this);
        dialog.refreshMainWindow = [this] { fnRefreshMainWindow(); };
        // The first invitation never offers to silence the next ones.
        if (ini.readString(kSectionPreference, "News_First_Display", "Y") == "Y")
            dialog.chkNotDisplay->hide();
        dialog.exec();
        // Made only if the box was ticked, and declared ahead of the batch so that it outlives it:
        // both writes and the end of the batch fall within the player's action.
        std::optional<PlayersAction> choice;
        if (dialog.chkNotDisplay->isChecked()) choice.emplace(st);
        const IniFile::Batch once = ini.batch();
        if (dialog.chkNotDisplay->isChecked())
            ini.writeString(kSectionPreference, "News_Question", "N");
        // Written whatever the answer was, so from the second invitation on the box is offered.
        ini.writeString(kSectionPreference, "News_First_Display", "N");
        update();
    }
    // Tips are off unless the settings turn them on: a missing key reads as "N". They come after
    // the invitation has closed, so the two windows never show together.
    if (ini.readString(kSectionPreference, "Tips_StartUp", "N") != "N")
        runDialogCommand(Command::TipOfTheDay);
}

void TfrmMain::openGameChooser() {
    gameChooser()->run();
}

} // namespace kst
