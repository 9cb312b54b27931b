#include "engine/saved_games.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "app/custom_games.h"
#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "app/game_selection.h"
#include "app/player_changes.h"
#include "app/preference_keys.h"
#include "app/program_paths.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_lines.h"
#include "app/text_utils.h"
#include "app/write_failures.h"
#include "engine/deal_layout.h"
#include "engine/demo_replay.h"
#include "engine/game_clock.h"
#include "engine/game_life.h"
#include "engine/history.h"
#include "engine/move_log.h"
#include "engine/piles.h"
#include "engine/play_prefs.h"
#include "engine/score.h"
#include "platform/file_system.h"
#include "platform/orphaned_temp_files.h"
#include "platform/outside_file.h"
#include "platform/outside_text.h"
#include "platform/paths.h"

namespace kst {

namespace {

constexpr int kPairSumGameTypes[] = {3, 4};

int currentGameId(const SharedState& st) {
    return fnStrToInt(fnGetPrefField(st.prefs, pref::Game, pref::GameW)).value_or(-1);
}

// The folder of a file, with its trailing separator.
std::string folderOf(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::string text = folder.empty() ? std::string(".") : folder.string();
    if (text.back() != '/') text += '/';
    return text;
}

// Where the save and open dialogs start: where the player last saved or opened a game, at first
// the player's home folder (a program folder is no place for a player's files, and an installed
// one cannot be written).
std::string saveFolder(SharedState& st) {
    const std::string folder = fnSettingsFile(st).readString(kSectionPreference, "Dir_Save", "");
    return folder.empty() ? fnHomeFolder() : folder;
}

void rememberFolder(SharedState& st, const std::string& path) {
    fnSettingsFile(st).writeString(kSectionPreference, "Dir_Save", folderOf(path));
}

std::string savedGameBytes(const SharedState& st) {
    return fnJoinLines(fnSavedGameLines(st, fnElapsedSecondsSinceStart(st)));
}

// Why the file could not be opened again for its size, or "" when it could.
std::string tooLargeToSave(const std::string& bytes) {
    if (bytes.size() <= kMaxSavedGameBytes) return {};
    const auto megabytes = [](uint64_t n) {
        const uint64_t tenths = (n * 10 + (uint64_t(1) << 20) - 1) >> 20; // rounded up
        return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " MB";
    };
    return "its history is too long. Its file would take " + megabytes(bytes.size()) +
           ", and a saved game can have at most " + megabytes(kMaxSavedGameBytes);
}

// The file's bytes, or a message for the player.
std::optional<std::string> readSavedFile(const std::string& path, std::string& message) {
    auto bytes = fnReadOutsideFile(path, kMaxSavedGameBytes);
    if (bytes) return bytes;
    const int error = errno;
    const std::string file = fnOutsideText(path);
    if (error == ENOENT)
        message = "File not found: " + file;
    else if (error == EFBIG)
        message = "The file " + file + " is too large to be a saved game.";
    else
        message = "The file " + file + " cannot be read.\r" + fnReadFailureCause(error, path);
    return std::nullopt;
}

// Puts the checked file's game in place of the running one.
void installGame(SharedState& st, const SavedGame& game, bool demo) {
    const int previousId = currentGameId(st);
    fnSetPrefField(st.prefs, pref::ScoringMode, pref::ScoringModeW, game.scoringMode);
    fnSetPrefField(st.prefs, pref::Score, pref::ScoreW, std::to_string(game.score));
    st.PlayState[ps::PassNumber] = int16_t(game.passNumber);
    if (game.gameId != previousId) st.PlayState[ps::SmallScreenState] = 0;
    fnSetPrefField(st.prefs, pref::Game, pref::GameW, std::to_string(game.gameId));
    fnSetPrefField(st.prefs, pref::GameName, pref::GameNameW,
                   fnGameNameFromNumber(st, game.gameId));
    fnSetPrefField(st.prefs, pref::ShowTime, pref::ShowTimeW,
                   fnSettingsFile(st).readString(kSectionPreference, "Time", "Y"));
    // A player who is not (or no longer) among the players leaves the game to the current one.
    if (!demo && !game.player.empty() && fnIsListedPlayer(st, game.player)) {
        fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, game.player);
        fnPlayerChangesSeen(st);
    }
    fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, game.dealNumber);

    // The definition checked when the file was read; what its deal made of the rule words comes
    // back from the saved foundation bases, as the deal derived it.
    fnPrepareTableWith(st, game.definition);
    for (int i = 0; i < 16; ++i)
        st.GameDef[size_t(gd::FoundationBase + i)] = int16_t(game.foundationBases[size_t(i)]);
    fnDeriveTableauBases(st);

    fnLaySavedPosition(st, game);
    fnStartGameClock(st, game.seconds * 1000);
}

// What loading and restarting share: the game runs again on the installed layout and history.
void restartMachinery(SharedState& st, bool gameChanged, bool animate, bool keepScreen) {
    if (gameChanged) fnClearPrefCounters(st.prefs);
    fnStartNewGame(st, false, animate, 1, keepScreen);
    st.PlayState[ps::MovesSinceDeal] = int16_t(fnUndoSteps(st) == 0 ? 0 : 2);
    st.CountedEvents = fnLogCountCode(st.UndoLog, logev::CountedDeal);
}

void restartGame(SharedState& st) {
    // Nothing dealt, nothing to restart: refused as every command is that has nothing to act
    // on; a game that cannot be loaded says why instead.
    if (st.GameDef[gd::CardCount] == 0) {
        if (currentGameId(st) < 0 || fnCanDealCurrentGame(st)) st.ui->beep(0);
        return;
    }
    if (st.GameRunning && !st.GameWonFlag) {
        const std::string question = "Restart this game?\rGame number: " +
                                     fnGetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW);
        if (st.ui->ask(question, "", Buttons::OkCancel) != Answer::Ok) {
            st.view->refreshWindow();
            return;
        }
    }
    if (st.DemoMode) fnLeaveDemo(st);
    st.view->refreshWindow();
    st.view->paintEmptyTable();
    fnGameOver(st);
    if (fnUndoSteps(st) > 0) {
        // The oldest step is the position right after the deal.
        std::array<std::vector<std::string>*, 4> lists = {&st.StockPiles, &st.FoundationPiles,
                                                          &st.TableauPiles, &st.ReservePiles};
        for (size_t g = 0; g < 4; ++g)
            for (size_t i = 0; i < lists[g]->size(); ++i)
                fnStringToPile(st, *lists[g], int(i), st.UndoStacks[g][i]);
    }
    for (auto& stack : st.UndoStacks)
        stack.clear();
    st.UndoLog.clear();
    fnResetGameClock(st);
    st.view->clockChanged();
    st.PlayState[ps::PassNumber] = 1;
    fnRecalcScore(st);
    st.view->playSound("Restart", fnSwitchYes(st, pref::SoundsRestart));
    restartMachinery(st, false, true, false);
}

} // namespace

void fnLaySavedPosition(SharedState& st, const SavedGame& game) {
    fnEnsurePileLists(st);
    std::array<std::vector<std::string>*, 4> lists = {&st.StockPiles, &st.FoundationPiles,
                                                      &st.TableauPiles, &st.ReservePiles};
    size_t line = 0;
    for (auto* list : lists)
        for (size_t i = 0; i < list->size(); ++i)
            fnStringToPile(st, *list, int(i), game.piles[line++]);
    st.UndoStacks = game.undo;
    st.UndoLog = game.undoLog;
    fnMarkUnmarkedRedeals(st);
}

std::string fnDemoFilePath(const SharedState& st, int gameId) {
    return fnProgramPath(st, "Demos\\G" + fnIntToZeroPadStr(gameId, 4) + ".GAM");
}

SavedGameRules fnSavedGameRules(SharedState& st, int gameId) {
    SavedGameRules rules;
    if (gameId < 0) return rules;
    // A game the files cannot describe is their fault, not the saved game's: the message names
    // the file at fault.
    if (std::string why = fnCheckGamesFile(st); !why.empty()) {
        rules.fault = std::move(why);
        return rules;
    }
    if (gameId >= kFirstCustomGameId) {
        GameDefinition def;
        if (std::string why = fnReadGameDefinition(st, gameId, def); !why.empty()) {
            rules.fault = std::move(why);
            return rules;
        }
    }
    if (fnGameNameFromNumber(st, gameId).empty()) return rules;
    int baseId = gameId;
    if (gameId >= kFirstCustomGameId) {
        std::string customRules;
        fnReadCustomGame(st, gameId, baseId, customRules);
    }
    const auto words = fnReadGamesSect2(st, baseId, {gd::CardCount, gd::PairSum, gd::GameType});
    rules.known = words[0] != kNoSect2Value;
    rules.cards = words[0];
    rules.pairing = words[1] != 0;
    for (int type : kPairSumGameTypes)
        if (words[2] == type) rules.pairing = true;
    return rules;
}

bool fnSaveGameTo(SharedState& st, const std::string& path) {
    const std::string bytes = savedGameBytes(st);
    // A file that opening would refuse is never written: it would replace a good one for nothing.
    std::string refusal = tooLargeToSave(bytes);
    if (refusal.empty()) {
        SavedGame check;
        refusal = fnParseSavedGame(
            bytes, [&st](int id) { return fnSavedGameRules(st, id); }, check);
    }
    if (!refusal.empty()) {
        st.ui->showInfo("The game could not be saved: " + refusal + ".");
        return false;
    }
    // A save there that was cut short left a hidden copy of its game; no start-up looks there.
    fnRemoveOrphanedTempFiles(folderOf(path), TempFolder::Player);
    if (fnWriteFileAtomic(path, bytes)) return true;
    const std::string cause = fnWriteFailureCause(errno, path);
    st.ui->showInfo("The game could not be saved: unable to write to " + fnOutsideText(path) +
                    (cause.empty() ? "" : "\r" + cause));
    return false;
}

void fnSaveGame(SharedState& st) {
    // An ended game (or a demonstration's deal) is no game to go on with: its file would reopen
    // cards the table no longer plays, with their result already recorded. Nothing dealt yet is
    // refused the same way.
    if (!st.GameRunning || currentGameId(st) < 0 || st.GameDef[gd::CardCount] == 0) {
        st.ui->beep(0);
        return;
    }
    // Said before the player picks a file: no file can hold this game.
    if (std::string refusal = tooLargeToSave(savedGameBytes(st)); !refusal.empty()) {
        st.ui->showInfo("The game could not be saved: " + refusal + ".");
        return;
    }
    std::string path;
    for (;;) {
        path = st.ui->chooseSaveFile("Save game", saveFolder(st), "gam");
        if (path.empty()) return;
        if (!fnFileExists(path)) break;
        Answer answer =
            st.ui->ask(fnOutsideText(path) + "\rThis file already exists.\nReplace existing file?",
                       "", Buttons::YesNoCancel, BoxIcon::Warning);
        if (answer == Answer::Cancel) return;
        if (answer == Answer::Yes) break;
    }
    if (fnSaveGameTo(st, path)) rememberFolder(st, path);
}

bool fnReadSavedGame(SharedState& st, const std::string& path, bool demo, SavedGame& out) {
    std::string message;
    if (auto bytes = readSavedFile(path, message)) {
        std::string fault;
        const auto rules = [&st, &fault](int id) {
            SavedGameRules found = fnSavedGameRules(st, id);
            fault = found.fault;
            return found;
        };
        std::string error = fnParseSavedGame(*bytes, rules, out);
        if (!error.empty())
            message = "The file " + fnOutsideText(path) + " cannot be opened: " + error + "." +
                      (fault.empty() ? "" : "\r" + fault);
        else if (demo && out.gameId != currentGameId(st))
            message = "The file " + fnOutsideText(path) + " is the demonstration of another game.";
        else {
            // Read before anything is given up for it, and laid out as read.
            message = fnReadGameDefinition(st, out.gameId, out.definition);
        }
    }
    if (message.empty()) return true;
    st.ui->showInfo(message);
    st.view->refreshWindow();
    return false;
}

void fnInstallSavedGame(SharedState& st, const SavedGame& game, const std::string& path,
                        bool demo) {
    fnGameOver(st);
    const bool gameChanged = game.gameId != currentGameId(st);
    installGame(st, game, demo);
    if (!demo) {
        rememberFolder(st, path);
        // The saved game's game is the player's game from now on, also at the next start.
        const PlayersAction choice(st);
        IniFile ini = fnSettingsFile(st);
        fnKeepAsPreferredGame(
            ini, game.gameId,
            fnTrimRight(fnGetPrefField(st.prefs, pref::GameName, pref::GameNameW)));
    }
    restartMachinery(st, gameChanged, false, demo);
}

bool fnOpenSavedGame(SharedState& st, const std::string& path) {
    SavedGame game;
    if (!fnReadSavedGame(st, path, false, game)) return false;
    if (!fnConfirmQuitGame(st, "")) {
        st.view->refreshWindow();
        return false;
    }
    if (st.DemoMode) fnLeaveDemo(st);
    fnInstallSavedGame(st, game, path, false);
    return true;
}

void fnLoadOrRestartGame(SharedState& st, bool load, bool demo) {
    if (st.VictoryAnimationRunning) return;
    if (!load) {
        restartGame(st);
        return;
    }
    if (demo) {
        const std::string path = fnDemoFilePath(st, currentGameId(st));
        SavedGame game;
        if (fnReadSavedGame(st, path, true, game)) fnInstallSavedGame(st, game, path, true);
        return;
    }
    const std::string path = st.ui->chooseOpenFile("Open game", saveFolder(st), "GAM");
    if (path.empty()) {
        st.view->refreshWindow();
        return;
    }
    fnOpenSavedGame(st, path);
}

} // namespace kst
