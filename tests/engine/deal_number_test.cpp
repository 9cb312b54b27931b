#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/deal_number.h"
#include "support/recording_table_view.h"

using namespace kst;

namespace {

std::vector<int> order(const std::string& digits, int n) {
    std::vector<int> out;
    EXPECT_TRUE(fnDealCardOrder(digits, n, out));
    return out;
}

std::vector<int> codes(std::initializer_list<int> list) {
    return list;
}

} // namespace

TEST(DealNumber, PinnedDealVectors) {
    EXPECT_EQ(order("0000000000001", 52),
              codes({40, 4,  43, 39, 15, 6,  16, 45, 18, 35, 34, 7,  49, 11, 25, 24, 26, 27,
                     46, 30, 48, 10, 12, 32, 21, 2,  41, 3,  42, 5,  14, 44, 17, 13, 33, 9,
                     19, 23, 52, 22, 37, 38, 51, 28, 8,  29, 47, 31, 20, 50, 36, 1}));
    EXPECT_EQ(order("1234567890123", 52),
              codes({5,  14, 28, 37, 35, 6,  2,  43, 3,  40, 23, 34, 22, 18, 20, 46, 45, 15,
                     12, 38, 1,  44, 42, 17, 21, 11, 52, 26, 33, 49, 50, 9,  19, 13, 39, 41,
                     30, 51, 27, 16, 31, 36, 8,  48, 29, 32, 47, 7,  10, 24, 4,  25}));
    std::vector<int> two = order("0000000000001", 104);
    ASSERT_EQ(two.size(), 104u);
    EXPECT_EQ(
        std::vector<int>(two.begin(), two.begin() + 20),
        codes({5, 81, 78, 8, 86, 87, 51, 43, 70, 101, 24, 3, 39, 76, 103, 80, 68, 65, 31, 40}));
}

TEST(DealNumber, FirstCycleOfDealOneStaysWhereItWasPlaced) {
    // Cycle 1 of deal 1 takes the rank 2 and places its four cards; later cycles never move them.
    std::vector<int> deal = order("0000000000001", 52);
    EXPECT_EQ(deal[25], 2);
    EXPECT_EQ(deal[43], 28);
    EXPECT_EQ(deal[4], 15);
    EXPECT_EQ(deal[26], 41);
}

TEST(DealNumber, EveryDealIsAPermutation) {
    std::mt19937_64 gen(2024);
    std::uniform_int_distribution<int64_t> pick(0, 9999999999999);
    std::vector<std::string> numbers{"0000000000000", "9999999999999", "0000000000001"};
    for (int i = 0; i < 400; ++i) {
        std::string n = std::to_string(pick(gen));
        numbers.push_back(std::string(13 - n.size(), '0') + n);
    }
    for (int cards : {52, 104}) {
        for (const auto& n : numbers) {
            std::vector<int> deal = order(n, cards);
            std::sort(deal.begin(), deal.end());
            for (int k = 0; k < cards; ++k)
                ASSERT_EQ(deal[size_t(k)], k + 1) << n << " with " << cards << " cards";
        }
    }
}

TEST(DealNumber, SmallDecksTakeTheFirstCardsPlacedAndBadCountsAreRefused) {
    std::vector<int> deal = order("1234567890123", 32);
    ASSERT_EQ(deal.size(), 32u);
    std::sort(deal.begin(), deal.end());
    EXPECT_TRUE(std::adjacent_find(deal.begin(), deal.end()) == deal.end());
    EXPECT_GE(deal.front(), 1);
    EXPECT_LE(deal.back(), 52);

    std::vector<int> out{1};
    for (int bad : {0, -1, 53, 100, 105})
        EXPECT_FALSE(fnDealCardOrder("0000000000001", bad, out)) << bad;
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(fnDealCardOrder("00000000001", 52, out));
    EXPECT_FALSE(fnDealCardOrder("00000000000x1", 52, out));

    SharedState st;
    RecordingUi ui;
    st.ui = &ui;
    st.GameDef[gd::CardCount] = 60;
    EXPECT_FALSE(fnGameNumberCardsArray(st, out));
    EXPECT_EQ(ui.infos, std::vector<std::string>{"Error 01 - fnGameNumberCardsArray"});
}

TEST(DealNumber, ShortNumbersReadWithLeadingZeros) {
    SharedState st;
    st.GameDef[gd::CardCount] = 52;
    fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, "1");
    EXPECT_EQ(fnDealDigits(st), "0000000000001");
    std::vector<int> out;
    ASSERT_TRUE(fnGameNumberCardsArray(st, out));
    EXPECT_EQ(out, order("0000000000001", 52));
    for (auto good : {"1", "0000000000000", " 9999999999999 "})
        EXPECT_TRUE(fnIsDealNumberText(good)) << good;
    for (auto bad : {"", "   ", "12a", "10000000000000", "-5"})
        EXPECT_FALSE(fnIsDealNumberText(bad)) << bad;
}

TEST(DealNumber, FreeSlotSearch) {
    std::vector<int> list{1, 0, 3, 0, 5};
    EXPECT_EQ(fnFindFreeDealSlot(list, 2, true), 3);
    EXPECT_EQ(fnFindFreeDealSlot(list, 2, false), 1);
    EXPECT_EQ(fnFindFreeDealSlot(list, 4, true), 1);
    EXPECT_EQ(fnFindFreeDealSlot(list, 0, false), 1);
    EXPECT_EQ(fnFindFreeDealSlot({1, 2}, 0, true), -1);
}

TEST(DealNumber, NewNumbersAreThirteenDigitsAndRefreshTheCaption) {
    SharedState st;
    RecordingTableView view;
    st.view = &view;
    st.Random.seed(7);
    fnNewDealNumber(st);
    std::string first = fnGetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW);
    EXPECT_EQ(first.size(), 13u);
    EXPECT_TRUE(fnIsDealNumberText(first));
    EXPECT_EQ(view.events, std::vector<std::string>{"refreshCaption"});
    st.Random.seed(7);
    fnNewDealNumber(st);
    EXPECT_EQ(fnGetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW), first);
}
