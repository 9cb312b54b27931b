#include "engine/demo_replay.h"

#include <algorithm>
#include <cstdlib>

#include "app/game_catalogue.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "engine/game_clock.h"
#include "engine/game_life.h"
#include "engine/history.h"
#include "engine/piles.h"
#include "engine/play_prefs.h"
#include "engine/position_moves.h"
#include "engine/saved_games.h"
#include "engine/score.h"
#include "platform/file_system.h"
#include "platform/outside_text.h"

namespace kst {

namespace {

int currentGameId(const SharedState& st) {
    return fnStrToInt(fnGetPrefField(st.prefs, pref::Game, pref::GameW)).value_or(-1);
}

void showPosition(SharedState& st) {
    st.view->demoPosition(fnDemoPosition(st), fnDemoLastPosition(st));
}

// The replay moved `steps` positions: a step of one is heard as an undo or redo, and the table,
// the score and the counter show where it stands.
void showReplayed(SharedState& st, bool undo, int steps) {
    if (steps == 1)
        st.view->playSound(undo ? "Undo" : "Redo",
                           fnSwitchYes(st, undo ? pref::SoundsUndo : pref::SoundsRedo));
    if (steps > 0) {
        fnRecalcScore(st);
        st.view->tableChanged();
        st.view->recountAllCards();
    }
    showPosition(st);
}

// The player's game gives way to the demonstration unrecorded: neither won nor lost.
void abandonGame(SharedState& st) {
    if (!st.GameRunning) return;
    st.GameRunning = false;
    st.GameWonFlag = false;
    fnStopGameClock(st);
    st.view->gameRunningChanged(false);
    st.view->clockChanged();
}

} // namespace

int fnDemoPosition(const SharedState& st) {
    return fnUndoSteps(st) + 1;
}

int fnDemoLastPosition(const SharedState& st) {
    return fnUndoSteps(st) + fnRedoSteps(st) + 1;
}

void fnLeaveDemo(SharedState& st) {
    if (!st.DemoMode) return;
    st.DemoMode = false;
    st.view->demoModeChanged(false);
}

void fnToggleDemo(SharedState& st) {
    SavedGame demo;
    if (!st.DemoMode) {
        const int id = currentGameId(st);
        const std::string path = fnDemoFilePath(st, id);
        if (id < 0 || !fnFileExists(path)) {
            st.ui->showInfo(
                "There is no demonstration of " +
                (id < 0 ? std::string("this game") : fnOutsideText(fnGameNameFromNumber(st, id))) +
                ".");
            return;
        }
        if (!fnReadSavedGame(st, path, true, demo)) return;
        if (!fnConfirmQuitGame(st, "")) return;
        abandonGame(st);
        st.DemoMode = true;
        st.view->demoModeChanged(true);
        fnInstallSavedGame(st, demo, path, true);
        st.GameRunning = false;
        st.GameWonFlag = false;
        fnStopGameClock(st);
        st.view->gameRunningChanged(false);
    } else {
        st.GameRunning = false;
        st.GameWonFlag = false;
        fnLeaveDemo(st);
    }
    while (fnUndoSteps(st) > 0)
        fnUndoRedo(st, true, true);
    st.PlayState[ps::ReplayTrackStart] = 0;
    // Switched off, the demonstration's deal stays on the table, with its number in the caption
    // and its score, though no game runs: a restart plays it.
    fnRecalcScore(st);
    showPosition(st);
    st.view->tableChanged();
}

void fnDemoGoto(SharedState& st, int from, int to) {
    (void)from; // the history knows where the replay stands
    // Only a demonstration replays its history; a late step of its panel finds none.
    if (!st.DemoMode) return;
    const int here = fnDemoPosition(st);
    to = std::clamp(to, 1, fnDemoLastPosition(st));
    const bool undo = to < here;
    const int steps = std::abs(to - here);
    for (int i = 0; i < steps; ++i)
        fnUndoRedo(st, undo, true);
    showReplayed(st, undo, steps);
}

bool fnDemoPlayNext(SharedState& st) {
    if (!st.DemoMode || fnRedoSteps(st) == 0) return false;
    std::vector<std::string> before, after;
    fnPilesToStrings(st, before);
    fnUndoRedo(st, false, true);
    fnPilesToStrings(st, after);
    fnShowMovesBetween(st, before, after);
    showReplayed(st, false, 1);
    return true;
}

} // namespace kst
