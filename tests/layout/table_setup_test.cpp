// Fan steps, the offset tables of irregular piles, and the reduced card set on narrow screens.
#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "layout/table_setup.h"
#include "support/table_fixture.h"

namespace kst::test {
namespace {

TEST(FanSpacing, BySizeAndSpreadStyle) {
    struct Case {
        const char* size;
        int tableau, reserves;
        int up, across, down, acrossDown, own;
    };
    // Steps: vertical after a face-up card, horizontal after one, the same after a face-down
    // card, and the own steps of style 6 (words 0, 1, 2, 3, 19).
    for (Case c : {Case{"B", 1, 0, 18, 0, 4, 0, 0}, Case{"M", 1, 0, 14, 0, 4, 0, 0},
                   Case{"L", 1, 0, 3, 0, 3, 0, 0}, Case{"B", 2, 0, 0, 12, 0, 4, 0},
                   Case{"M", 3, 2, 0, 10, 0, 4, 0}, Case{"L", 2, 1, 3, 3, 3, 3, 0},
                   Case{"B", 6, 0, 0, 0, 0, 0, 7}, Case{"M", 6, 0, 0, 0, 0, 0, 5},
                   Case{"L", 6, 0, 0, 0, 0, 0, 3}, Case{"X", 1, 0, 0, 0, 4, 0, 0}}) {
        TableFixture fx;
        fx.cardSize(c.size).words(
            {{gd::TableauSpread, c.tableau}, {gd::ReserveSpread, c.reserves}});
        fnSetFanSpacing(fx.st);
        const auto& w = fx.st.PlayState;
        SCOPED_TRACE(std::string(c.size) + " " + std::to_string(c.tableau) + "/" +
                     std::to_string(c.reserves));
        EXPECT_EQ(w[ps::FanSpacing0], c.up);
        EXPECT_EQ(w[ps::FanSpacing1], c.across);
        EXPECT_EQ(w[ps::FanSpacing2], c.down);
        EXPECT_EQ(w[ps::FanSpacing3], c.acrossDown);
        EXPECT_EQ(w[ps::FanSpacing19], c.own);
        EXPECT_EQ(w[ps::FanSpacing20], c.own);
        EXPECT_EQ(w[ps::FanSpacing8], 6);
        EXPECT_EQ(w[ps::FanSpacing11], 3);
    }
}

TEST(FanSpacing, OwnStepsKeepTheirValueUntilStyleSixComesBack) {
    TableFixture fx;
    fx.words({{gd::TableauSpread, 6}});
    fnSetFanSpacing(fx.st);
    fx.cardSize("L").words({{gd::TableauSpread, 1}});
    fnSetFanSpacing(fx.st);
    EXPECT_EQ(fx.st.PlayState[ps::FanSpacing19], 7);
}

TEST(JitterTables, EntriesAndRunningSumStaySmall) {
    TableFixture fx;
    std::mt19937_64 random(12345);
    for (int round = 0; round < 200; ++round) {
        fnMakeJitterTables(fx.st, random);
        for (const auto& table : fx.st.jitter.offsets) {
            EXPECT_EQ(table[0], 0);
            int sum = 0;
            for (size_t row = 1; row < table.size(); ++row) {
                EXPECT_GE(table[row], -1);
                EXPECT_LE(table[row], 2);
                sum += table[row];
                EXPECT_GE(sum, -2);
                EXPECT_LE(sum, 2);
            }
        }
    }
}

TEST(JitterTables, OnlyTheNamedTableChanges) {
    TableFixture fx;
    std::mt19937_64 random(7);
    for (int k = 0; k < 50; ++k)
        fnMakeJitterTable(fx.st, 3, random);
    for (int t : {0, 1, 3, 4, 5, 6})
        for (int v : fx.st.jitter.offsets[size_t(t)])
            EXPECT_EQ(v, 0) << "table " << t + 1;
    fnMakeJitterTable(fx.st, 0, random); // out of range: nothing
    fnMakeJitterTable(fx.st, 8, random);
}

std::string field(const TableFixture& fx, int pos, int width) {
    return fnGetPrefField(fx.st.prefs, pos, width);
}

TEST(SmallScreen, ReducedSetThenThePlayersOwnBack) {
    TableFixture fx;
    fnSetPrefField(fx.st.prefs, pref::Card, pref::CardW, "007");
    fnSetPrefField(fx.st.prefs, pref::BackCard, pref::BackCardW, "011");
    fnSetPrefField(fx.st.prefs, pref::GameName, pref::GameNameW, "Klondike");
    fx.words({{gd::ReducedSetSmallScreen, 1}});

    auto first = fnApplySmallScreenRule(fx.st, 640);
    EXPECT_TRUE(first.cardSizeChanged);
    EXPECT_FALSE(first.customizeEnabled);
    EXPECT_TRUE(first.refreshWindow);
    EXPECT_EQ(first.notice,
              "Your video card's display is 640x480 pixels. For the best graphics display the "
              "screen resolution should be set to 800x600 pixels or higher. However, it's "
              "possible to play Klondike using predefined card and deck sets.");
    EXPECT_EQ(field(fx, pref::CardSize, 1), "M");
    EXPECT_EQ(field(fx, pref::Card, 3), "003");
    EXPECT_EQ(field(fx, pref::BackCard, 3), "006");
    EXPECT_EQ(field(fx, pref::KeptCardSize, 1), "B");
    EXPECT_EQ(field(fx, pref::KeptCardSet, 3), "007");
    EXPECT_EQ(field(fx, pref::KeptDeckBack, 3), "011");

    // The next game of the same kind: the notice is not shown again.
    fx.st.PlayState[ps::SmallScreenState] = 0;
    auto again = fnApplySmallScreenRule(fx.st, 640);
    EXPECT_TRUE(again.notice.empty());
    EXPECT_FALSE(again.cardSizeChanged);

    // A game without the reduced set brings the player's choice back.
    fx.words({{gd::ReducedSetSmallScreen, 0}});
    auto back = fnApplySmallScreenRule(fx.st, 640);
    EXPECT_TRUE(back.cardSizeChanged);
    EXPECT_TRUE(back.customizeEnabled);
    EXPECT_EQ(field(fx, pref::CardSize, 1), "B");
    EXPECT_EQ(field(fx, pref::Card, 3), "007");
    EXPECT_EQ(field(fx, pref::BackCard, 3), "011");
    EXPECT_EQ(field(fx, pref::KeptCardSet, 3), "");
}

TEST(SmallScreen, MediumCardsAlreadyNeedNoSave) {
    TableFixture fx;
    fx.cardSize("M").words({{gd::ReducedSetSmallScreen, 1}});
    auto out = fnApplySmallScreenRule(fx.st, 640);
    EXPECT_FALSE(out.cardSizeChanged);
    EXPECT_TRUE(out.notice.empty());
    EXPECT_EQ(fx.st.PlayState[ps::SmallScreenState], 1);
    EXPECT_EQ(field(fx, pref::KeptCardSet, 3), "");
}

TEST(SmallScreen, WideScreensAreLeftAlone) {
    TableFixture fx;
    fx.words({{gd::ReducedSetSmallScreen, 1}});
    auto out = fnApplySmallScreenRule(fx.st, 650);
    EXPECT_FALSE(out.cardSizeChanged);
    EXPECT_TRUE(out.customizeEnabled);
    EXPECT_EQ(field(fx, pref::CardSize, 1), "B");
}

} // namespace
} // namespace kst::test
