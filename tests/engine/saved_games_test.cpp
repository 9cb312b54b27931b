#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <unistd.h>

#include "app/custom_games.h"
#include "app/game_def_words.h"
#include "app/game_selection.h"
#include "app/text_lines.h"
#include "app/text_utils.h"
#include "engine/deal_number.h"
#include "engine/game_choice.h"
#include "engine/game_clock.h"
#include "engine/game_life.h"
#include "engine/history.h"
#include "engine/move_log.h"
#include "engine/saved_games.h"
#include "engine/score.h"
#include "platform/file_system.h"
#include "support/ended_process.h"
#include "support/history_moves.h"
#include "support/killed_child.h"
#include "support/play_program.h"

using namespace kst;

namespace {

// The fixture: FreeCell, deal 0000000012345, three moves (the last with a counted-deal log
// code), score -52, second pass, one hour, two minutes and five seconds on the clock.
std::string fixture() {
    return fnReadWholeFile(KESTROVA_FIXTURES "/saved/freecell.gam").value_or("");
}

// Everything of a position and its history that a saved game must bring back.
struct Snapshot {
    std::vector<std::string> stock, foundations, tableau, reserves, cardTable;
    std::array<std::vector<std::string>, 4> undo;
    std::string undoLog, deal, score, player;
    int passes = 0;
    bool operator==(const Snapshot&) const = default;
};

// HOME names another folder while it lives.
class HomeFolder {
  public:
    explicit HomeFolder(const std::string& folder) {
        if (const char* home = std::getenv("HOME")) old_ = home;
        setenv("HOME", folder.c_str(), 1);
    }
    ~HomeFolder() {
        if (old_)
            setenv("HOME", old_->c_str(), 1);
        else
            unsetenv("HOME");
    }
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

  private:
    std::optional<std::string> old_;
};

struct SavedGames : ::testing::Test {
    test::PlayProgram p;

    void SetUp() override { ASSERT_TRUE(fnSelectGame(p.st, 1, "FreeCell", "Player 1", false)); }
    std::vector<std::string> dealt; // the tableau of the fixture's deal

    void setPref(int position, int width, const std::string& value) {
        fnSetPrefField(p.st.prefs, position, width, value);
    }
    // The fixture's game, played here.
    void playFixtureGame() {
        setPref(pref::DealNumber, pref::DealNumberW, "0000000012345");
        ASSERT_TRUE(fnStartNewGame(p.st, true, false, 1, false));
        dealt = p.st.TableauPiles;
        test::playMoves(p.st, 3);
        fnUndoLogSetLast(p.st, 2);
        setPref(pref::Score, pref::ScoreW, "-52");
        p.st.PlayState[ps::PassNumber] = 2;
        fnStartGameClock(p.st, 3'725'000);
    }
    Snapshot snapshot() {
        return {p.st.StockPiles,
                p.st.FoundationPiles,
                p.st.TableauPiles,
                p.st.ReservePiles,
                p.st.CardTable,
                p.st.UndoStacks,
                p.st.UndoLog,
                p.field(pref::DealNumber, pref::DealNumberW),
                p.field(pref::Score, pref::ScoreW),
                p.field(pref::UserDefault, pref::UserDefaultW),
                p.st.PlayState[ps::PassNumber]};
    }
    std::string save(const std::string& name = "game.gam") {
        std::string path = p.dir.file(name);
        EXPECT_TRUE(fnSaveGameTo(p.st, path));
        return path;
    }
};

} // namespace

TEST_F(SavedGames, TheFileIsWrittenByteForByte) {
    playFixtureGame();
    const std::string written = fnReadWholeFile(save()).value_or("");
    EXPECT_EQ(written, fixture());
    auto lines = fnSplitLines(written);
    ASSERT_GE(lines.size(), 68u);
    EXPECT_EQ(lines[0].size(), 95u);
    EXPECT_EQ(lines[0].substr(0, 12), "[S-0303]0001");
    EXPECT_EQ(lines[0].substr(75), "00372501-00052000002"); // time, mode, score, pass
    EXPECT_EQ(lines[1].size(), 98u);
    EXPECT_EQ(lines[1].substr(50, 16), "0000000012345   ");
    EXPECT_EQ(lines[67], "[UNDO - Stock]");
    EXPECT_EQ(lines.back(), ",,002,");
}

TEST_F(SavedGames, ReopeningRestoresPositionHistoryScorePassesAndClock) {
    playFixtureGame();
    test::playMoves(p.st, 10); // thirteen moves in all
    const Snapshot saved = snapshot();
    const std::string path = save();

    p.ui.answer = Answer::Ok;
    ASSERT_TRUE(fnStartNewGame(p.st, true, false, 2, false));
    p.nowMs += 50'000;
    ASSERT_TRUE(fnOpenSavedGame(p.st, path));
    EXPECT_EQ(snapshot(), saved);
    EXPECT_EQ(fnUndoSteps(p.st), 13);
    EXPECT_EQ(fnRedoSteps(p.st), 0);
    EXPECT_EQ(fnCurrentScore(p.st), -52);
    EXPECT_EQ(fnElapsedSecondsSinceStart(p.st), 3725);
    EXPECT_EQ(p.st.CountedEvents, 1);
    EXPECT_EQ(p.st.PlayState[ps::MovesSinceDeal], 2);
    EXPECT_TRUE(p.st.GameRunning);
    EXPECT_EQ(p.settings("Preference", "Dir_Save"), p.dir.path());
    // The game given up for the file was recorded.
    EXPECT_EQ(p.records.games.size(), 1u);
}

TEST_F(SavedGames, UndoWorksAfterReopening) {
    playFixtureGame();
    test::playMoves(p.st, 4);
    const std::string path = save();
    ASSERT_TRUE(fnOpenSavedGame(p.st, path));
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(fnUndoRedo(p.st, true, false)) << i;
    EXPECT_EQ(p.st.TableauPiles, dealt);
    EXPECT_EQ(p.st.PlayState[ps::MovesSinceDeal], 0);
    EXPECT_EQ(p.st.CountedEvents, 0); // the counted deal was taken back
    EXPECT_FALSE(fnUndoRedo(p.st, true, false));
    EXPECT_TRUE(fnUndoRedo(p.st, false, false));
}

TEST_F(SavedGames, ARedealMarkInTheLogIsSavedAndRead) {
    playFixtureGame();
    fnUndoLogAddCode(p.st, logev::PlainRedeal);
    const std::string path = save();
    ASSERT_TRUE(fnOpenSavedGame(p.st, path));
    EXPECT_EQ(p.st.UndoLog, ",,002004,");
    EXPECT_TRUE(fnUndoRedo(p.st, true, false));
    EXPECT_EQ(p.st.PlayState[ps::PassNumber], 1);
}

TEST_F(SavedGames, AGameOfAnotherIdSwitchesTheGameAndClearsTheRunCounters) {
    playFixtureGame();
    const std::string path = save();
    ASSERT_TRUE(fnSelectGame(p.st, 2, "Stock Game", "Player 1", false));
    fnSetPrefField(p.st.prefs, pref::GamesWon, pref::GamesWonW, "0005");
    ASSERT_TRUE(fnOpenSavedGame(p.st, path));
    EXPECT_EQ(p.field(pref::Game, pref::GameW), "1");
    EXPECT_EQ(p.field(pref::GameName, pref::GameNameW), "FreeCell");
    EXPECT_EQ(p.field(pref::GamesWon, pref::GamesWonW), "0000");
    EXPECT_EQ(p.st.GameDef[gd::TableauCount], 8);
}

TEST_F(SavedGames, ThePlayerOfTheFileOnlyWhenKnown) {
    playFixtureGame();
    fnSetPrefField(p.st.prefs, pref::UserDefault, pref::UserDefaultW, "Player 3");
    const std::string path = save();
    fnSetPrefField(p.st.prefs, pref::UserDefault, pref::UserDefaultW, "Player 2");
    ASSERT_TRUE(fnOpenSavedGame(p.st, path));
    EXPECT_EQ(p.field(pref::UserDefault, pref::UserDefaultW), "Player 3");

    fnSettingsFile(p.st).deleteKey("Users", "User003");
    ASSERT_TRUE(fnOpenSavedGame(p.st, path));
    EXPECT_EQ(p.field(pref::UserDefault, pref::UserDefaultW), "Player 3"); // unchanged
    fnSetPrefField(p.st.prefs, pref::UserDefault, pref::UserDefaultW, "Player 1");
    ASSERT_TRUE(fnOpenSavedGame(p.st, path));
    EXPECT_EQ(p.field(pref::UserDefault, pref::UserDefaultW), "Player 1");

    // Listed, but a name whose records would be read as those of "Player 1".
    fnSetPrefField(p.st.prefs, pref::UserDefault, pref::UserDefaultW, "Player 1=9");
    const std::string unusable = save("unusable.gam");
    fnSettingsFile(p.st).writeString("Users", "User004", "Player 1=9");
    fnSetPrefField(p.st.prefs, pref::UserDefault, pref::UserDefaultW, "Player 2");
    ASSERT_TRUE(fnOpenSavedGame(p.st, unusable));
    EXPECT_EQ(p.field(pref::UserDefault, pref::UserDefaultW), "Player 2");
}

TEST_F(SavedGames, RestartReturnsToTheDealAndRecordsTheAbandonedGame) {
    playFixtureGame();
    p.ui.answer = Answer::Cancel;
    fnLoadOrRestartGame(p.st, false, false);
    EXPECT_EQ(p.ui.questions,
              std::vector<std::string>{"Restart this game?\rGame number: 0000000012345"});
    EXPECT_EQ(fnUndoSteps(p.st), 3); // refused: nothing changed
    EXPECT_TRUE(p.records.games.empty());

    p.ui.answer = Answer::Ok;
    p.nowMs += 5'000;
    fnLoadOrRestartGame(p.st, false, false);
    EXPECT_EQ(p.st.TableauPiles, dealt);
    EXPECT_EQ(fnUndoSteps(p.st), 0);
    EXPECT_TRUE(p.st.UndoLog.empty());
    EXPECT_EQ(p.st.PlayState[ps::PassNumber], 1);
    EXPECT_EQ(p.st.CountedEvents, 0);
    EXPECT_EQ(fnElapsedSecondsSinceStart(p.st), 0);
    EXPECT_TRUE(p.st.GameRunning);
    ASSERT_EQ(p.records.games.size(), 1u);
    EXPECT_FALSE(p.records.games[0].won);
    EXPECT_EQ(p.view.starting("sound Restart"), std::vector<std::string>{"sound Restart on"});

    // Without a move the deal stays; a won game is restarted without a question.
    p.ui.questions.clear();
    p.st.GameWonFlag = true;
    fnLoadOrRestartGame(p.st, false, false);
    EXPECT_TRUE(p.ui.questions.empty());
    EXPECT_EQ(p.st.TableauPiles, dealt);
}

TEST_F(SavedGames, TheOpenDialogStartsInTheHomeFolderWhileNoFolderIsRemembered) {
    const HomeFolder home(p.dir.file("home"));
    fnSettingsFile(p.st).writeString(kSectionPreference, "Dir_Save", "");
    fnLoadOrRestartGame(p.st, true, false);
    EXPECT_EQ(p.ui.fileDialogFolders, std::vector<std::string>{p.dir.file("home/")});
}

TEST_F(SavedGames, SavingAsksBeforeReplacingAFileAndRemembersTheFolder) {
    const HomeFolder home(p.dir.file("home"));
    playFixtureGame();
    p.dir.write("saves/old.gam", "old");
    const std::string old = p.dir.file("saves/old.gam"), fresh = p.dir.file("saves/new.gam");
    p.ui.fileAnswers = {old, fresh};
    p.ui.answers = {Answer::No};
    fnSaveGame(p.st);
    // No folder was remembered yet: the player's own.
    EXPECT_EQ(p.ui.fileDialogFolders, std::vector<std::string>(2, p.dir.file("home/")));
    EXPECT_EQ(p.dir.read("saves/old.gam"), "old");
    EXPECT_EQ(p.dir.read("saves/new.gam"), fixture());
    EXPECT_EQ(p.settings("Preference", "Dir_Save"), p.dir.file("saves/"));

    p.ui.fileAnswers = {old};
    p.ui.answers = {Answer::Cancel};
    fnSaveGame(p.st);
    EXPECT_EQ(p.dir.read("saves/old.gam"), "old");
    p.ui.fileAnswers = {old};
    p.ui.answers = {Answer::Yes};
    fnSaveGame(p.st);
    EXPECT_EQ(p.dir.read("saves/old.gam"), fixture());
}

namespace {

// The hidden temporary files of saves in a folder.
int leftoverSaves(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        count += entry.path().filename().string().rfind(".kst-write-", 0) == 0;
    return count;
}

} // namespace

// No start-up looks into a folder of the player's: the next save there clears what the saves of
// writers that have ended left, and nothing that may be another's.
TEST_F(SavedGames, ASaveClearsTheLeftoversOfEndedWritersInItsFolder) {
    playFixtureGame();
    const std::string dead =
        ".kst-write-" + std::to_string(kst::testing::fnEndedProcess()) + "-Ab12Cd";
    const std::vector<std::string> removed{"saves/" + dead};
    const std::vector<std::string> kept{
        "saves/.kst-write-" + std::to_string(::getppid()) + "-Ab12Cd", // its writer runs
        "saves/.kst-write-" + std::to_string(::getpid()) + "-Ab12Cd",  // this copy's own
        "saves/.kst-write-Xy34Zw",                                     // names no writer
        "saves/kst1A2F.TMP",
        "saves/old.gam",
        "elsewhere/" + dead};
    for (const auto& list : {removed, kept})
        for (const std::string& name : list)
            p.dir.write(name, "left over");
    save("saves/new.gam");
    for (const std::string& name : removed)
        EXPECT_FALSE(p.dir.exists(name)) << name;
    for (const std::string& name : kept)
        EXPECT_TRUE(p.dir.exists(name)) << name;
    EXPECT_EQ(p.dir.read("saves/new.gam"), fixture());
}

TEST_F(SavedGames, ASaveKilledAnywhereLeavesNothingOnceTheNextSaveThereIsDone) {
    using namespace kst::testing;
    if (!fnCanTraceChildren()) GTEST_SKIP() << "this machine does not let a test trace a child";
    playFixtureGame();
    p.dir.write("saves/old.gam", "old");
    const std::string folder = p.dir.file("saves"), path = p.dir.file("saves/game.gam");
    const TracedRun whole = fnRunAndKill([&] { fnSaveGameTo(p.st, path); }, {});
    ASSERT_TRUE(whole.finished);
    // Each save clears the copy the killed one before it left: there is never more than one.
    int killsThatLeftACopy = 0;
    for (int call = 0; call < int(whole.calls.size()); ++call) {
        ASSERT_TRUE(fnRunAndKill([&] { fnSaveGameTo(p.st, path); }, {call}).killed) << call;
        const int left = leftoverSaves(folder);
        EXPECT_LE(left, 1) << call;
        killsThatLeftACopy += left;
    }
    EXPECT_GT(killsThatLeftACopy, 0) << "no kill came between the write and the rename";
    save("saves/game.gam");
    EXPECT_EQ(leftoverSaves(folder), 0);
    EXPECT_EQ(p.dir.read("saves/game.gam"), fixture());
    EXPECT_EQ(p.dir.read("saves/old.gam"), "old");
}

// Saving refuses what opening would refuse, before anything is written: the file there stays.
TEST_F(SavedGames, AGameTooLongToOpenIsNotSaved) {
    playFixtureGame();
    p.dir.write("old.gam", "old");
    // Each entry of the log is one undo step's: a history far longer than a real game's.
    p.st.UndoLog.append(size_t(kMaxSavedGameBytes), ',');
    EXPECT_FALSE(fnSaveGameTo(p.st, p.dir.file("old.gam")));
    p.ui.fileAnswers = {p.dir.file("old.gam")};
    fnSaveGame(p.st); // refused before the file dialog
    EXPECT_EQ(p.ui.fileAnswers.size(), 1u);
    EXPECT_EQ(p.ui.infos, std::vector<std::string>(
                              2, "The game could not be saved: its history is too long. Its file "
                                 "would take 64.1 MB, and a saved game can have at most 64.0 MB."));
    EXPECT_EQ(p.dir.read("old.gam"), "old");
    EXPECT_TRUE(p.ui.questions.empty());
}

// The time field holds six digits: a game left running for longer is saved with the most it
// holds, and opens again.
TEST_F(SavedGames, AClockPastTheTimeFieldIsSavedAtItsLargestValue) {
    playFixtureGame();
    p.nowMs += 2'000'000'000;
    const std::string path = save();
    ASSERT_TRUE(fnOpenSavedGame(p.st, path));
    EXPECT_EQ(fnElapsedSecondsSinceStart(p.st), kMaxSavedSeconds);
}

TEST_F(SavedGames, AWriteErrorIsReported) {
    playFixtureGame();
    EXPECT_FALSE(fnSaveGameTo(p.st, p.dir.file("no such folder/game.gam")));
    ASSERT_EQ(p.ui.infos.size(), 1u);
    EXPECT_NE(p.ui.infos[0].find("could not be saved"), std::string::npos);
}

// A damaged file is refused with one message that names the damage, and the running game,
// the settings file and the records stay as they were.
TEST_F(SavedGames, DamagedFilesAreRefusedWithTheRunningGameIntact) {
    using Edit = std::function<void(std::vector<std::string>&)>;
    // Line 32 holds tableau pile 1; the first line after "[UNDO - Piles]" is its line in the
    // oldest undo step.
    constexpr size_t pile1 = 31;
    auto card = [](std::vector<std::string>& l, size_t line, size_t group, const char* text) {
        l[line].replace(group * 4, 4, text);
    };
    auto oldestPile1 = [](std::vector<std::string>& l) -> std::string& {
        return *(std::find(l.begin(), l.end(), "[UNDO - Piles]") + 1);
    };
    const std::vector<std::tuple<const char*, Edit, const char*>> cases = {
        {"short header", [](auto& l) { l[0].pop_back(); }, "line 1"},
        {"not a saved game", [](auto& l) { l[0] = "hello"; }, "not a saved game"},
        {"old format", [](auto& l) { l[0].replace(3, 4, "0300"); }, "old format 0300"},
        {"unknown format", [](auto& l) { l[0].replace(3, 4, "0999"); }, "format 0999"},
        {"bad card code", [&](auto& l) { card(l, pile1, 0, "0531"); }, "card code 053"},
        {"letters for a card", [&](auto& l) { card(l, pile1, 0, "0x81"); }, "no card code"},
        {"bad face flag", [&](auto& l) { card(l, pile1, 0, "0282"); }, "face flag"},
        {"duplicate card", [&](auto& l) { card(l, pile1, 0, "0051"); }, "005 lies twice"},
        {"duplicate card in an undo step", [&](auto& l) { oldestPile1(l).replace(0, 4, "0051"); },
         "undo step 1: card 005 lies twice"},
        {"missing card", [](auto& l) { l[pile1].resize(l[pile1].size() - 4); }, "is missing"},
        {"card cut short", [](auto& l) { l[pile1].pop_back(); }, "cut short"},
        {"undo step with a missing card", [&](auto& l) { oldestPile1(l).clear(); },
         "undo step 1: card"},
        {"torn undo section", [](auto& l) { l.erase(l.begin() + 69); }, "[UNDO - Stock] is torn"},
        {"log disagrees", [](auto& l) { l.back() = ",,"; }, "does not match"},
        {"log damaged", [](auto& l) { l.back() = ",,005,"; }, "undo log is damaged"},
        {"missing section", [](auto& l) { l.erase(l.end() - 2, l.end()); },
         "[UNDO - Log] is missing"},
        {"unknown game", [](auto& l) { l[0].replace(8, 4, "0777"); }, "game 0777"},
        {"hidden game's number is a text", [](auto& l) { l[0].replace(8, 4, "00x1"); },
         "game number"},
        {"over-long player name", [](auto& l) { l[1].replace(30, 5, "Ortiz"); }, "30 characters"},
        {"short deal number", [](auto& l) { l[1].replace(62, 1, " "); }, "13 digits"},
        {"score not a number", [](auto& l) { l[0].replace(83, 6, "-0005x"); }, "score"},
        {"pass count zero", [](auto& l) { l[0].replace(89, 6, "000000"); }, "pass count"},
        {"negative time", [](auto& l) { l[0].replace(75, 6, "-00001"); }, "playing time"},
        {"base not a number", [](auto& l) { l[1].replace(66, 2, "x1"); }, "foundation 1"},
        {"text between the lines", [](auto& l) { l[5] = "x"; }, "line 6"},
        {"cut before the position ends", [](auto& l) { l.resize(40); }, "ends before"},
    };
    playFixtureGame();
    test::playMoves(p.st, 2);
    const Snapshot running = snapshot();
    const std::string settings = p.dir.read("DATA/CFG.DAT");
    const auto good = fnSplitLines(fixture());
    ASSERT_EQ(good.size(), 238u);
    for (const auto& [name, edit, words] : cases) {
        SCOPED_TRACE(name);
        auto lines = good;
        edit(lines);
        p.dir.write("bad.gam", fnJoinLines(lines));
        p.ui.infos.clear();
        EXPECT_FALSE(fnOpenSavedGame(p.st, p.dir.file("bad.gam")));
        ASSERT_EQ(p.ui.infos.size(), 1u);
        EXPECT_NE(p.ui.infos[0].find(words), std::string::npos) << p.ui.infos[0];
        EXPECT_TRUE(p.ui.questions.empty());
        EXPECT_EQ(snapshot(), running);
        EXPECT_EQ(fnUndoSteps(p.st), 5);
        EXPECT_TRUE(p.st.GameRunning);
        EXPECT_TRUE(p.records.games.empty());
        EXPECT_EQ(p.dir.read("DATA/CFG.DAT"), settings);
    }
    // The sound file itself opens.
    p.dir.write("good.gam", fnJoinLines(good));
    EXPECT_TRUE(fnOpenSavedGame(p.st, p.dir.file("good.gam")));
}

TEST_F(SavedGames, AFileThatIsNotThereIsNamed) {
    fnOpenSavedGame(p.st, p.dir.file("gone.gam"));
    EXPECT_EQ(p.ui.infos, std::vector<std::string>{"File not found: " + p.dir.file("gone.gam")});
    EXPECT_TRUE(p.st.GameRunning);
}

// A game the game files cannot describe is their fault, not the saved game's: the message names
// the file at fault. A customised game's save names its record's file.
TEST_F(SavedGames, AFaultOfTheGameFilesNamesThatFile) {
    const std::string games = p.dir.read("GAMES.DAT");
    auto withoutSelected = fnSplitLines(games);
    withoutSelected.resize(test::sectionStart(withoutSelected, "[SectS]"));
    playFixtureGame();
    const std::string game = save();
    p.dir.write("Demos/G0001.GAM", "");
    ASSERT_TRUE(fnSaveGameTo(p.st, p.dir.file("Demos/G0001.GAM")));
    ASSERT_EQ(fnAddCustomGame(p.st, "Quick Cell", 3, -1, 0), 8000);
    ASSERT_TRUE(fnSelectGame(p.st, 8000, "Quick Cell", "Player 1", false));
    const std::string custom = save("custom.gam");

    struct Case {
        const char* name;
        std::function<void()> damage;
        std::function<bool()> open;
        std::string named;
    };
    const std::string gamesPath = p.dir.file("GAMES.DAT");
    const std::string customPath = p.dir.file("DATA/GAM_CUST.DAT");
    const Case cases[] = {
        {"a saved game, GAMES.DAT without a section",
         [&] { p.dir.write("GAMES.DAT", fnJoinLines(withoutSelected)); },
         [&] { return fnOpenSavedGame(p.st, game); }, gamesPath + " has no section \"[SectS]\""},
        {"a demonstration, GAMES.DAT without a section",
         [&] { p.dir.write("GAMES.DAT", fnJoinLines(withoutSelected)); },
         [&] {
             SavedGame demo;
             return fnReadSavedGame(p.st, p.dir.file("Demos/G0001.GAM"), true, demo);
         },
         gamesPath + " has no section \"[SectS]\""},
        {"a customised game whose record is gone",
         [&] { p.dir.write("DATA/GAM_CUST.DAT", "[R-0301]\r\n"); },
         [&] { return fnOpenSavedGame(p.st, custom); }, "no record in " + customPath},
    };
    const std::string customGames = p.dir.read("DATA/GAM_CUST.DAT");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        p.dir.write("GAMES.DAT", games);
        p.dir.write("DATA/GAM_CUST.DAT", customGames);
        fnSelectGame(p.st, 1, "FreeCell", "Player 1", false);
        c.damage();
        p.ui.infos.clear();
        EXPECT_FALSE(c.open());
        ASSERT_EQ(p.ui.infos.size(), 1u);
        EXPECT_NE(p.ui.infos[0].find(c.named), std::string::npos) << p.ui.infos[0];
        EXPECT_EQ(p.ui.infos[0].find("is not a game of this program"), std::string::npos);
    }
}

// What opening lays out is the definition it checked, not one read again after the running game
// was given up.
TEST_F(SavedGames, OpeningLaysOutTheDefinitionItChecked) {
    playFixtureGame();
    const std::string path = save();
    SavedGame game;
    ASSERT_TRUE(fnReadSavedGame(p.st, path, false, game));
    p.dir.write("GAMES.DAT", "");
    fnInstallSavedGame(p.st, game, path, false);
    EXPECT_TRUE(p.ui.infos.empty());
    EXPECT_TRUE(p.st.GameRunning);
    EXPECT_EQ(p.st.GameDef[gd::CardCount], 52);
    EXPECT_EQ(fnUndoSteps(p.st), 3);
}
