#include <gtest/gtest.h>

#include "app/player_names.h"

using namespace kst;

TEST(PlayerNames, NamesThatWouldBreakTheRecordFormsAreRefused) {
    struct Case {
        std::string name;
        const char* problemStart; // "" when accepted
    };
    const Case cases[] = {
        {"Player 1", ""},
        {"Zoë \x80 O'Brien-Åsa", ""}, // Windows-1252 letters and the euro sign
        {std::string(30, 'a'), ""},
        {"", "Please enter at least 1 character."},
        {std::string(31, 'a'), "A player name can have at most 30"},
        {" Anna", "A player name cannot begin or end with a blank"},
        {"Anna ", "A player name cannot begin or end with a blank"},
        {"An=na", "A player name cannot contain the characters"},
        {"[Anna", "A player name cannot contain the characters"},
        {"Anna]", "A player name cannot contain the characters"},
        {"An\tna", "A player name cannot contain control characters"},
        {std::string("An\0na", 5), "A player name cannot contain control characters"},
        {"An\x7Fna", "A player name cannot contain control characters"},
        {"An\x81na", "A player name can only hold characters of the Western European"},
        {"An\x9Dna", "A player name can only hold characters of the Western European"},
    };
    for (const Case& c : cases) {
        std::string problem = fnPlayerNameProblem(c.name);
        if (*c.problemStart == 0)
            EXPECT_EQ(problem, "") << c.name;
        else
            EXPECT_EQ(problem.rfind(c.problemStart, 0), 0u) << c.name << ": " << problem;
    }
}

TEST(PlayerNames, TypedNamesBecomeCodePageBytesOrAreRefused) {
    std::string name;
    EXPECT_EQ(fnPlayerNameProblem(U"Zo\u00EB \u20AC", name), "");
    EXPECT_EQ(name, "Zo\xEB \x80");
    EXPECT_EQ(fnPlayerNameProblem(U"Zo\u0107", name).rfind("A player name can only hold", 0), 0u);
    EXPECT_EQ(name, "");
    EXPECT_EQ(fnPlayerNameProblem(U"\u4E2D", name).rfind("A player name can only hold", 0), 0u);
    EXPECT_EQ(fnPlayerNameProblem(U"Anna ", name).rfind("A player name cannot begin or end", 0),
              0u);
    EXPECT_EQ(name, "");
}
