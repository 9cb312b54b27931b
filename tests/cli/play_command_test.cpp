// The headless driver as people and scripts use it: the built kestrova-cli, fed commands.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <sys/wait.h>

#include "support/temp_dir.h"

namespace {

struct CliRun {
    int exitCode = -1;
    std::vector<std::string> lines;
};

CliRun play(const std::string& args, const std::string& input) {
    kst::test::TempDir dir;
    dir.write("input.txt", input);
    std::string command = std::string(KESTROVA_PROGRAM_DIR) + "/kestrova-cli play " + args + " < " +
                          dir.file("input.txt") + " 2>" + dir.file("err.txt");
    CliRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::string text;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe))
        text.append(buffer, n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream in(text + dir.read("err.txt"));
    for (std::string line; std::getline(in, line);)
        run.lines.push_back(line);
    return run;
}

// The result block: 55 pile lines and four counters.
std::vector<std::string> lastLines(const CliRun& r, size_t n = 59) {
    return r.lines.size() < n ? r.lines
                              : std::vector<std::string>(r.lines.end() - long(n), r.lines.end());
}

} // namespace

TEST(CliPlay, PrintsThePositionAndTheCounters) {
    CliRun r = play("2 1234", "");
    ASSERT_EQ(r.exitCode, 0);
    ASSERT_EQ(r.lines.size(), 59u);
    EXPECT_EQ(r.lines[0].size(), 24u * 4); // Klondike's stock
    EXPECT_EQ(std::vector<std::string>(r.lines.end() - 4, r.lines.end()),
              (std::vector<std::string>{"score -52", "passes 1", "moves 0", "won no"}));
}

TEST(CliPlay, RefusalsChangeNothingAndUndoReturnsExactly) {
    CliRun dealt = play("2 1234", "");
    CliRun r = play("2 1234", "undo\n"
                              "stock\n"
                              "undo\n"
                              "redo\n"
                              "redo\n"
                              "undo\n"
                              "fly away\n"
                              "move 999 Fila1\n"
                              "move 1 Fila9\n"
                              "stock now\n");
    ASSERT_EQ(r.exitCode, 0);
    std::vector<std::string> refusals(r.lines.begin(), r.lines.end() - 59);
    EXPECT_EQ(refusals, (std::vector<std::string>{
                            "refused: nothing to undo", "refused: nothing to redo",
                            "refused: unknown command fly", "refused: no card 999 on the table",
                            "refused: no pile Fila9 here", "refused: stock takes no words"}));
    std::vector<std::string> position = lastLines(r);
    EXPECT_EQ(std::vector<std::string>(position.begin(), position.begin() + 55),
              std::vector<std::string>(dealt.lines.begin(), dealt.lines.begin() + 55));
    EXPECT_EQ(position[58 - 1], "moves 0");
}

TEST(CliPlay, AStockClickDealsOneCardFaceUp) {
    CliRun r = play("2 1234", "stock\n");
    ASSERT_EQ(r.lines.size(), 59u);
    EXPECT_EQ(r.lines[0].size(), 23u * 4);
    EXPECT_EQ(r.lines[1].size(), 4u);
    EXPECT_EQ(r.lines[1].back(), '1');
    EXPECT_EQ(r.lines[57], "moves 1");
}

TEST(CliPlay, BadArgumentsAreReported) {
    for (const char* args : {"9999 1", "2 12345678901234", "two 1", "2"}) {
        SCOPED_TRACE(args);
        CliRun r = play(args, "");
        EXPECT_NE(r.exitCode, 0);
        ASSERT_FALSE(r.lines.empty());
        EXPECT_EQ(r.lines[0].rfind("kestrova-cli", 0) == 0 || r.lines[0].rfind("usage", 0) == 0,
                  true);
    }
}

// A press on a selected card takes it out of the selection again: two cards that make no pair
// are chosen and let go, and the position is then as if only the pair had been pressed.
TEST(CliPlay, APressTakesACardOutOfTheSelection) {
    struct Case {
        const char* game;
        const char* unpaired[2];
        const char* pair[2];
    };
    // Pyramid: 2 and ace, then 8 and 5 add up to 13. Elevens: 6 and 8, then 4 and 7 make 11.
    for (Case c : {Case{"90 2", {"041", "014"}, {"008", "044"}},
                   Case{"99 5", {"045", "008"}, {"043", "020"}}}) {
        SCOPED_TRACE(c.game);
        std::string chooseAndLetGo, pairOnly;
        for (int round = 0; round < 2; ++round)
            for (const char* card : c.unpaired)
                chooseAndLetGo += "press " + std::string(card) + "\n";
        for (const char* card : c.pair)
            pairOnly += "press " + std::string(card) + "\n";
        CliRun r = play(c.game, chooseAndLetGo + pairOnly);
        ASSERT_EQ(r.exitCode, 0);
        ASSERT_EQ(r.lines.size(), 59u); // no refusals
        EXPECT_EQ(r.lines[3], "");      // the selection, foundation 1, is empty
        EXPECT_EQ(r.lines[57], "moves 1");
        EXPECT_EQ(r.lines, play(c.game, pairOnly).lines);
    }
}
