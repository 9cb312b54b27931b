// The demonstrations the build records for the shipped games: each one, opened as the Demo
// command opens it, replays from the deal to a won table; and each one, played step by step as a
// player plays, is declared won after its last step.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "app/game_catalogue.h"
#include "app/game_selection.h"
#include "demo_judge.h"
#include "engine/demo_replay.h"
#include "engine/game_choice.h"
#include "engine/win_test.h"
#include "platform/file_system.h"
#include "support/play_program.h"

using namespace kst;
namespace fs = std::filesystem;

TEST(CatalogueDemos, EveryShippedDemonstrationReplaysToTheWin) {
    test::PlayProgram p;
    p.dir.write("GAMES.DAT", fnReadWholeFile(KESTROVA_PROGRAM_DIR "/GAMES.DAT").value_or(""));
    fnLoadGameCatalogue(p.st);

    int demos = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(KESTROVA_PROGRAM_DIR) / "Demos")) {
        const std::string file = entry.path().filename().string();
        SCOPED_TRACE(file);
        ASSERT_EQ(file.size(), 9u); // G<id>.GAM
        const int id = std::stoi(file.substr(1, 4));
        p.dir.write("Demos/" + file, fnReadWholeFile(entry.path().string()).value_or(""));

        ASSERT_TRUE(fnSelectGame(p.st, id, fnGameNameFromNumber(p.st, id), "Player 1", false));
        fnToggleDemo(p.st);
        ASSERT_TRUE(p.st.DemoMode);
        EXPECT_FALSE(fnIsGameWon(p.st));
        fnDemoGoto(p.st, 1, fnDemoLastPosition(p.st));
        EXPECT_TRUE(fnIsGameWon(p.st)) << fnGameNameFromNumber(p.st, id);
        fnLeaveDemo(p.st);
        ++demos;
    }
    EXPECT_GT(demos, 0);
    EXPECT_TRUE(p.ui.infos.empty());
    EXPECT_EQ(p.ui.beeps, 0);
}

// The player's own moves (with their follow-ups and automatic play) make every step and declare
// the win at the end: a move that completes a win unannounced fails here for its game.
TEST(CatalogueDemos, EveryShippedDemonstrationPlayedAsAPlayerPlaysItIsDeclaredWon) {
    int demos = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(KESTROVA_PROGRAM_DIR) / "Demos")) {
        SCOPED_TRACE(entry.path().filename().string());
        std::string error;
        EXPECT_TRUE(fnDemoPlaysToTheWin(KESTROVA_PROGRAM_DIR "/",
                                        fnReadWholeFile(entry.path().string()).value_or(""), error))
            << error;
        ++demos;
    }
    EXPECT_GT(demos, 0);
}

// Every shipped game has a demonstration, but for the few the README names (no deal the solver
// wins within the build's budget); a game missing from here is a game Demo cannot show.
TEST(CatalogueDemos, EveryShippedGameHasADemonstration) {
    const std::set<int> without = {147}; // Sly Fox
    test::PlayProgram p;
    p.dir.write("GAMES.DAT", fnReadWholeFile(KESTROVA_PROGRAM_DIR "/GAMES.DAT").value_or(""));
    fnLoadGameCatalogue(p.st);
    for (const std::string& line : p.st.GameCatalogue) {
        const int id = fnCatalogueLineId(line);
        char name[16];
        std::snprintf(name, sizeof name, "Demos/G%04d.GAM", id);
        EXPECT_EQ(fs::exists(fs::path(KESTROVA_PROGRAM_DIR) / name), !without.count(id))
            << fnCatalogueLineName(line);
    }
}
