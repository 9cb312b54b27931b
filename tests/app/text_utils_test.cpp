#include <gtest/gtest.h>

#include "app/settings_record.h"
#include "app/text_utils.h"

using namespace kst;

TEST(ZeroPad, TableOfCases) {
    struct Case {
        int64_t v;
        int w;
        const char* want;
    };
    for (auto c : {Case{0, 4, "0000"}, Case{-1, 4, "-001"}, Case{10000, 4, "****"}, Case{12, 0, ""},
                   Case{-5, 3, "-05"}, Case{7, 3, "007"}, Case{1234, 3, "***"}}) {
        EXPECT_EQ(fnIntToZeroPadStr(c.v, c.w), c.want) << c.v << " width " << c.w;
    }
}

TEST(SecondsToHMS, HoursWidthAndOverflow) {
    EXPECT_EQ(fnSecondsToHMS(3725, 1), "1:02:05");
    EXPECT_EQ(fnSecondsToHMS(36000, 1).substr(0, 1), "*");
    EXPECT_EQ(fnSecondsToHMS(36000, 2), "10:00:00");
}

TEST(TextRoutines, PadTrimRightStrReplace) {
    EXPECT_EQ(fnPadRight("abc", 5), "abc  ");
    EXPECT_EQ(fnPadRight("abc", 2), "ab");
    EXPECT_EQ(fnRightStr("abc", 0), "");
    EXPECT_EQ(fnRightStr("abc", 5), "abc");
    EXPECT_EQ(fnRightStr("abcdef", 2), "ef");
    EXPECT_EQ(fnReplaceAt("abcdef", 2, 2, "XYZ"), "aXYZdef");
    EXPECT_EQ(fnReplaceChar('\\', "/", "DATA\\CFG.DAT"), "DATA/CFG.DAT");
    EXPECT_TRUE(fnIsAllDigits(""));
    EXPECT_FALSE(fnIsAllDigits("12a"));
    EXPECT_EQ(fnReplaceProgramName("A&bout [Program_sw]..."), "A&bout Kestrova 2000...");
}

TEST(SettingsRecord, SetterTrimsPadsAndCuts) {
    PreferenceSlots rec;
    fnSetPrefField(rec, 77, 30, "  Player 1");
    EXPECT_EQ(rec.text.substr(76, 30), "Player 1" + std::string(22, ' '));
    EXPECT_EQ(fnGetPrefField(rec, 77, 30), "Player 1");
    // Too wide for its field: refused, not cut into another number; the field keeps its value.
    EXPECT_TRUE(fnSetPrefField(rec, 112, 4, "0007"));
    EXPECT_FALSE(fnSetPrefField(rec, 112, 4, "12345"));
    EXPECT_EQ(fnGetPrefField(rec, 112, 4), "0007");
    EXPECT_EQ(fnGetPrefField(rec, 116, 4), "");       // the neighbour is untouched
    EXPECT_TRUE(fnSetPrefField(rec, 112, 4, " 12 ")); // blanks do not count against the width
    EXPECT_EQ(fnGetPrefField(rec, 112, 4), "12");
    fnSetPrefField(rec, 112, 4, "");
    EXPECT_EQ(fnGetPrefField(rec, 112, 4), "");
    fnClearPrefCounters(rec);
    EXPECT_EQ(fnGetPrefField(rec, 112, 4), "0000");
    EXPECT_EQ(fnGetPrefField(rec, 116, 4), "0000");
    EXPECT_EQ(rec.text.size(), 750u);
}
