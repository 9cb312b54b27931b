#include "demo_search.h"

#include <filesystem>

#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "app/text_lines.h"
#include "demo_judge.h"
#include "engine/headless_start.h"
#include "engine/history.h"
#include "engine/piles.h"
#include "engine/saved_game_file.h"
#include "engine/saved_games.h"
#include "engine/score.h"
#include "platform/file_system.h"

namespace kst {

namespace {

// The demo panel rewinds a demonstration and redoes its steps: both ways must lead through the
// same positions to the last one.
bool replaysBothWays(SharedState& st) {
    std::vector<std::string> end;
    fnPilesToStrings(st, end);
    const int steps = fnUndoSteps(st);
    while (fnUndoSteps(st) > 0)
        if (!fnUndoRedo(st, true, true)) return false;
    while (fnRedoSteps(st) > 0)
        if (!fnUndoRedo(st, false, true)) return false;
    std::vector<std::string> replayed;
    fnPilesToStrings(st, replayed);
    return fnUndoSteps(st) == steps && replayed == end;
}

} // namespace

bool fnSolveDeal(const std::string& programFolder, int gameId, const std::string& dealNumber,
                 const DemoSearchLimits& limits, solver::Solution& out, std::string& error,
                 const std::function<void(SharedState&)>& variant) {
    SharedState st;
    RecordingUi quiet;
    st.ui = &quiet;
    error.clear();
    if (!fnStartHeadlessGame(st, programFolder, gameId, dealNumber, error)) return false;
    if (variant) variant(st);
    solver::SolveLimits solve;
    solve.maxPositions = limits.maxPositions;
    out = solver::fnSolve(st, solve);
    error = out.error;
    return true;
}

DemoSearchResult fnRecordDemo(const std::string& programFolder, int gameId,
                              const std::string& dealNumber, const DemoSearchLimits& limits,
                              std::string& error) {
    DemoSearchResult result;
    SharedState st;
    RecordingUi quiet;
    st.ui = &quiet;
    error.clear();
    if (!fnStartHeadlessGame(st, programFolder, gameId, dealNumber, error)) return result;
    solver::SolveLimits solve;
    solve.maxPositions = limits.maxPositions;
    const solver::Solution solution = solver::fnSolve(st, solve);
    result.positions = solution.positions;
    result.exhausted = solution.exhausted;
    result.score = solution.score;
    if (!solution.won) {
        error = solution.error;
        return result;
    }
    if (!solver::fnReplaySolution(st, solution.actions, error) || !replaysBothWays(st)) {
        if (error.empty()) error = "the recorded history does not replay both ways";
        return result;
    }
    result.moves = fnUndoSteps(st);

    // A demonstration belongs to no player.
    fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, "");
    const std::string bytes = fnJoinLines(fnSavedGameLines(st, 0));
    SavedGame check;
    error = fnParseSavedGame(
        bytes, [&st](int id) { return fnSavedGameRules(st, id); }, check);
    if (!error.empty()) return result;
    // Kept only when a player playing its steps is declared the winner, as the catalogue's test
    // of the shipped demonstrations judges them.
    if (!fnDemoPlaysToTheWin(programFolder, bytes, error)) {
        error = "the demonstration is not won as it is played: " + error;
        return result;
    }
    const std::string path = fnDemoFilePath(st, gameId);
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    if (!fnWriteFileAtomic(path, bytes)) {
        error = "cannot write " + path;
        return result;
    }
    result.won = true;
    return result;
}

} // namespace kst
