#include "engine/game_choice.h"

#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "app/game_selection.h"
#include "app/player_changes.h"
#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "app/write_failures.h"
#include "engine/game_life.h"

namespace kst {

namespace {

int currentGameId(const SharedState& st) {
    return fnStrToInt(fnGetPrefField(st.prefs, pref::Game, pref::GameW)).value_or(-1);
}

} // namespace

bool fnSelectGame(SharedState& st, int id, const std::string& name, const std::string& player,
                  bool writePreferred) {
    const bool gameChanged = id != currentGameId(st);
    const bool playerChanged =
        player != fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW);
    if (!gameChanged && !playerChanged && st.GameRunning) return false;
    // A player another running copy deleted since the list was shown is no longer to be had.
    if (playerChanged && !fnIsListedPlayer(st, player)) {
        st.ui->showInfo(fnPlayerNotListedText(player));
        return false;
    }
    // The game is read before the running one is given up for it: one that cannot be played
    // leaves the running game, the records and the settings as they were.
    const bool load = gameChanged || st.GameDef[gd::CardCount] == 0;
    GameDefinition def;
    if (load) {
        if (const std::string why = fnReadGameDefinition(st, id, def); !why.empty()) {
            st.ui->showInfo(why);
            return false;
        }
    }
    if (!fnConfirmQuitGame(st, "")) return false;
    const PlayersAction choice(st);
    fnGameOver(st);
    if (gameChanged || playerChanged) fnClearPrefCounters(st.prefs);
    IniFile ini = fnSettingsFile(st);
    // The player, the game and the deal's number in one write of the file.
    const IniFile::Batch once = ini.batch();
    if (playerChanged && fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, player)) {
        fnPlayerChangesSeen(st);
        ini.writeString(kSectionPreference, "UserDefault", player);
        st.view->refreshCaption();
    }
    if (gameChanged || st.PlayState[ps::SmallScreenState] == 2)
        st.PlayState[ps::SmallScreenState] = 0;
    fnSetPrefField(st.prefs, pref::Game, pref::GameW, std::to_string(id));
    fnSetPrefField(st.prefs, pref::GameName, pref::GameNameW, name);
    st.view->gameControlsEnabled(true);
    if (load) fnPrepareTableWith(st, def);
    if (writePreferred) fnKeepAsPreferredGame(ini, id, name);
    fnStartNewGame(st, true, true, 2, false);
    return true;
}

void fnSelectNoGame(SharedState& st) {
    fnGameOver(st);
    fnSetPrefField(st.prefs, pref::Game, pref::GameW, "-1");
    fnSetPrefField(st.prefs, pref::GameName, pref::GameNameW, "");
    // No game, no deal: the caption names none.
    fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, "");
    st.view->refreshCaption();
    st.view->gameControlsEnabled(false);
    st.view->paintEmptyTable();
}

} // namespace kst
