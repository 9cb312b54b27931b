#include <gtest/gtest.h>

#include "app/recent_deals.h"
#include "app/settings_file.h"
#include "support/test_program.h"

using namespace kst;

namespace {

std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> out;
    for (int n = from; n >= to; --n)
        out.push_back("000000000" + std::to_string(1000 + n));
    return out;
}

struct RecentDeals : ::testing::Test {
    test::TestProgram p;
    void SetUp() override { p.dir.write("DATA/CFG.DAT", ""); }
    void add(int n) { fnAddRecentGameNumber(p.st, "000000000" + std::to_string(1000 + n)); }
};

} // namespace

TEST_F(RecentDeals, NewestFirstWithEmptyKeysAfter) {
    add(1);
    add(2);
    auto list = fnReadRecentGameNumbers(p.st);
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list[0], "0000000001002");
    EXPECT_EQ(list[1], "0000000001001");
    EXPECT_EQ(list[2], "");
    // Every key is written, the empty ones with empty values.
    EXPECT_NE(p.dir.read("DATA/CFG.DAT").find("Game020=\r\n"), std::string::npos);
    EXPECT_NE(p.dir.read("DATA/CFG.DAT").find("[Game_Numbers]\r\nGame001=0000000001002"),
              std::string::npos);
}

TEST_F(RecentDeals, NumberAlreadyListedMovesToTheFront) {
    for (int n = 1; n <= 10; ++n)
        add(n);
    add(6); // fifth entry
    auto expected = numbers(10, 1);
    expected.erase(expected.begin() + 4);
    expected.insert(expected.begin(), "0000000001006");
    expected.resize(20);
    EXPECT_EQ(fnReadRecentGameNumbers(p.st), expected);
}

TEST_F(RecentDeals, TheTwentyFirstNumberDropsTheOldest) {
    for (int n = 1; n <= 21; ++n)
        add(n);
    EXPECT_EQ(fnReadRecentGameNumbers(p.st), numbers(21, 2));
    add(2); // the oldest left moves up; nothing is lost twice
    auto expected = numbers(21, 3);
    expected.insert(expected.begin(), "0000000001002");
    EXPECT_EQ(fnReadRecentGameNumbers(p.st), expected);
}
