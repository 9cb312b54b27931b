// The headless driver as tests and tools call it: kestrova-cli deal GAME_ID DEAL_NUMBER.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>

#include "support/cli_run.h"

using namespace std::string_literals;

namespace {

using kst::test::CliRun;

CliRun cli(const std::string& args) {
    return kst::test::runCli(args);
}

std::vector<std::string> lines(const std::string& text) {
    return kst::test::outputLines(text);
}

} // namespace

TEST(CliDeal, PrintsTheFiftyFivePileLinesOfTheDeal) {
    CliRun r = cli("deal 1 1");
    ASSERT_EQ(r.status, 0);
    std::vector<std::string> position = lines(r.out);
    ASSERT_EQ(position.size(), 55u);
    std::multiset<int> codes;
    for (const auto& line : position) {
        ASSERT_EQ(line.size() % 4, 0u) << line;
        for (size_t p = 0; p < line.size(); p += 4) {
            codes.insert(std::stoi(line.substr(p, 3)));
            EXPECT_TRUE(line[p + 3] == '0' || line[p + 3] == '1') << line;
        }
    }
    std::multiset<int> want;
    for (int c = 1; c <= 52; ++c)
        want.insert(c);
    EXPECT_EQ(codes, want);
    // The same number always gives the same deal; short numbers read with leading zeros.
    EXPECT_EQ(cli("deal 1 0000000000001").out, r.out);
    EXPECT_NE(cli("deal 1 2").out, r.out);
}

TEST(CliDeal, RefusesBadArguments) {
    for (const char* args : {"deal 9999 1", "deal x 1", "deal 1 12x", "deal 1 12345678901234",
                             "deal 1", "deal", "shuffle 1 1", "deal -1 1"}) {
        CliRun r = cli(args);
        EXPECT_NE(r.status, 0) << args;
        EXPECT_EQ(r.out, "") << args;
    }
}
