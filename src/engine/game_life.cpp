#include "engine/game_life.h"

#include "app/custom_games.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "app/game_selection.h"
#include "app/player_changes.h"
#include "app/preference_keys.h"
#include "app/recent_deals.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "engine/autoplay.h"
#include "engine/deal_layout.h"
#include "engine/deal_number.h"
#include "engine/demo_replay.h"
#include "engine/game_clock.h"
#include "engine/game_records.h"
#include "engine/piles.h"
#include "engine/play_prefs.h"
#include "engine/score.h"
#include "engine/stock_actions.h"
#include "engine/win_test.h"
#include "platform/outside_text.h"

namespace kst {

namespace {

std::string prefText(const SharedState& st, int position, int width) {
    return fnGetPrefField(st.prefs, position, width);
}

// What became of the customised game in play, for the player: "" while its record still holds it.
std::string customGameTakenAway(SharedState& st) {
    if (st.CustomGameInPlay.empty()) return {};
    const int id = fnStrToInt(prefText(st, pref::Game, pref::GameW)).value_or(-1);
    const CustomGameRecord now = fnFindCustomGame(st, id);
    if (fnCustomGameRecordKey(now) == st.CustomGameInPlay) return {};
    const std::string name = st.CustomGameInPlay.substr(0, st.CustomGameInPlay.find('\n'));
    const std::string game = "The customized game \"" + fnOutsideText(name) + "\"";
    if (!now.found) return game + " was deleted by another running copy of the program.";
    if (now.name != name)
        return game + " was deleted by another running copy of the program, and its number " +
               std::to_string(id) + " now belongs to the customized game \"" +
               fnOutsideText(now.name) + "\".";
    return game + " was changed by another running copy of the program: its rules are no longer "
                  "those of the game played.";
}

// Leaves the program without a current game, as deleting the game does.
void forgetTakenGame(SharedState& st) {
    fnSetPrefField(st.prefs, pref::Game, pref::GameW, "-1");
    fnSetPrefField(st.prefs, pref::GameName, pref::GameNameW, "");
    fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, "");
    st.GameDef.fill(0);
    st.CustomGameInPlay.clear();
    st.view->refreshCaption();
    st.view->gameControlsEnabled(false);
    st.view->paintEmptyTable();
}

// The player a game is recorded for is among the players: one another copy renamed is followed,
// one it deleted is asked for. False when none was chosen: the game is recorded for nobody.
bool recordedPlayerListed(SharedState& st) {
    if (fnFollowCurrentPlayer(st)) return true;
    const std::string gone = prefText(st, pref::UserDefault, pref::UserDefaultW);
    const std::vector<std::string> players = fnReadPlayers(st);
    const std::string chosen =
        players.empty()
            ? std::string()
            : st.ui->choosePlayer(fnPlayerNotListedText(gone) + "\rWhose game was this?", players);
    if (chosen.empty() || !fnIsListedPlayer(st, chosen)) {
        st.ui->showInfo(fnGonePlayerNotRecordedText(st));
        return false;
    }
    fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, chosen);
    fnPlayerChangesSeen(st);
    fnSettingsFile(st).writeString(kSectionPreference, "UserDefault", chosen);
    st.view->refreshCaption();
    return true;
}

} // namespace

bool fnPrepareTableForGame(SharedState& st) {
    st.GameDef.fill(0);
    st.CustomGameInPlay.clear();
    bool loaded = fnLoadGameDef(st);
    st.view->prepareTable();
    return loaded;
}

void fnPrepareTableWith(SharedState& st, const GameDefinition& def) {
    fnInstallGameDef(st, def);
    st.view->prepareTable();
}

bool fnGameInPlayStillHeld(SharedState& st, std::string_view consequence) {
    const std::string taken = customGameTakenAway(st);
    if (taken.empty()) return true;
    st.ui->showInfo(taken + "\r" + std::string(consequence));
    forgetTakenGame(st);
    return false;
}

bool fnCanDealCurrentGame(SharedState& st) {
    if (st.GameDef[gd::CardCount] != 0) return true;
    const int id = fnStrToInt(prefText(st, pref::Game, pref::GameW)).value_or(-1);
    return id >= 0 && fnCheckGameLoads(st, id);
}

bool fnStartNewGame(SharedState& st, bool newDeal, bool animate, int dealMode, bool keepScreen) {
    // A current player another copy renamed is shown, and plays, under its new name.
    fnFollowCurrentPlayer(st);
    st.view->refreshWindow();
    st.view->refreshCaption();
    st.PlayState[ps::MovesSinceDeal] = 0;
    st.PlayState[ps::StockHintShown] = 0;
    st.CountedEvents = 0;
    fnClearTable(st, false, newDeal);
    fnSetPrefField(st.prefs, pref::UndoUsed, pref::UndoUsedW, "0");
    fnSetPrefField(st.prefs, pref::RedoUsed, pref::RedoUsedW, "0");
    if (newDeal) {
        // A new deal is the player's own game: it ends a demonstration.
        fnLeaveDemo(st);
        // Dealt again, the game read when it was laid out must still be the one its number
        // names: another copy may have deleted it.
        if (st.GameDef[gd::CardCount] != 0 &&
            !fnGameInPlayStillHeld(st, "It can no longer be played."))
            return false;
        if (st.GameDef[gd::CardCount] == 0)
            fnPrepareTableForGame(st);
        else
            fnSaveRestorePileRules(st, true);
        // A game whose definition cannot be read is not dealt: there would be no cards.
        if (st.GameDef[gd::CardCount] == 0) return false;
        fnResetGameClock(st);
        st.view->clockChanged();
        st.PlayState[ps::PassNumber] = 1;
        fnSetPrefField(st.prefs, pref::Score, pref::ScoreW, "0");
        if (dealMode == 2) fnNewDealNumber(st);
        fnDealNewGame(st);
    }
    // The deals of demonstrations are not the player's.
    if (!st.DemoMode) fnAddRecentGameNumber(st, fnDealDigits(st));
    // What the action that deals changed of the settings, with the deal's number, is on disk
    // before the deal is shown and played.
    fnSettingsFile(st).writePending();
    st.GameRunning = true;
    st.GameWonFlag = false;
    st.view->showScore(fnCurrentScore(st));
    st.view->clockChanged();
    if (!keepScreen) st.view->showNewDeal(animate && fnSwitchNotNo(st, pref::DealAnimation));
    if (!st.ClockRunning) {
        fnStartGameClock(st);
        st.view->clockChanged();
    }
    st.view->recountAllCards();
    // A demonstration plays only its recorded moves.
    if (st.AutoplayOn && !st.DemoMode) {
        st.view->delay(800);
        fnAutoplay(st);
        do {
            fnAutoFillEmptyTableaus(st);
        } while (fnAutoplay(st));
    }
    st.view->gameRunningChanged(true);
    return true;
}

bool fnConfirmQuitGame(SharedState& st, const std::string& text) {
    if (st.VictoryAnimationRunning) return false;
    if (prefText(st, pref::ConfirmQuitGame, pref::ConfirmQuitGameW) == "N") return true;
    bool allowed = true;
    if (st.GameRunning && !st.GameWonFlag)
        allowed = st.ui->ask(text.empty() ? "Quit this game?" : text, "", Buttons::OkCancel) ==
                  Answer::Ok;
    st.view->refreshWindow();
    return allowed;
}

void fnGameOver(SharedState& st) {
    if (!st.GameRunning) return;
    st.view->gameRunningChanged(false);
    if (st.GameDef[gd::GameType] == kPokerGridGameType)
        st.GameWonFlag = fnCurrentScore(st) >= kPokerGridWinningScore;
    const bool won = st.GameWonFlag;
    // The time comes from the clock itself, never from what a label shows.
    const int64_t seconds = fnElapsedSecondsSinceStart(st);
    fnStopGameClock(st);

    const GameResult result{won, seconds, fnLocalNow()};
    // A game whose customised game was deleted meanwhile is recorded under no game: its number
    // may be another game's now.
    const bool held = fnGameInPlayStillHeld(st, "This game was not recorded.");
    if (held && recordedPlayerListed(st)) {
        const GameRecordOutcome outcome =
            st.records ? st.records->recordGame(st, result) : fnRecordGameResult(st, result);
        if (outcome.showHiScores)
            st.view->showHiScores(outcome.hiScoreRank, outcome.congratulation);
    }

    st.PlayState[ps::DraggedCard] = 0;
    st.PlayState[ps::DraggedRunTop] = 0;
    st.view->clockChanged();
    st.GameWonFlag = false;
    st.GameRunning = false;
    st.AutoplayStop = true;
    st.PlayState[ps::ExitRequested] = 0;
    if (!won || !held) return;

    st.VictoryAnimationRunning = true;
    const int style = std::uniform_int_distribution<int>(1, 2)(st.Random);
    st.view->celebrateWin(style, fnSwitchYes(st, pref::SoundsGameWon));
    st.VictoryAnimationRunning = false;
    if (st.PlayState[ps::ExitRequested] == 1)
        st.view->closeWindow();
    else if (!st.GameRunning)
        st.view->showGameWon();
}

void fnQuitGame(SharedState& st) {
    fnGameOver(st);
    st.view->paintEmptyTable();
    st.view->openGameChooser();
}

std::string fnMainCaption(const SharedState& st) {
    std::string caption = kProgramName;
    caption += " [" + prefText(st, pref::GameName, pref::GameNameW) + "]";
    caption += "  [" + prefText(st, pref::UserDefault, pref::UserDefaultW) + "]";
    const std::string deal = prefText(st, pref::DealNumber, pref::DealNumberW);
    if (!deal.empty()) caption += "  [" + deal + "]";
    return caption;
}

} // namespace kst
