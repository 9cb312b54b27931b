#include <gtest/gtest.h>

#include <random>
#include <set>

#include "app/encodings.h"

using namespace kst;

namespace {

std::string allBytes() {
    std::string s;
    for (int b = 0; b < 256; ++b)
        s += static_cast<char>(b);
    return s;
}

bool printable1252(unsigned char c) {
    if (c >= 0x20 && c < 0x7F) return true;
    if (c >= 0xA0) return true;
    return c >= 0x80 && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

} // namespace

TEST(TextSubstitute, IsItsOwnInverseOverEveryByte) {
    const std::string all = allBytes();
    const std::string once = fnTextSubstitute(all);
    ASSERT_EQ(once.size(), all.size());
    EXPECT_EQ(fnTextSubstitute(once), all);
    // A pairing: every byte appears exactly once in the image.
    EXPECT_EQ(std::set<char>(once.begin(), once.end()).size(), 256u);
    EXPECT_EQ(fnTextSubstitute(""), "");
}

TEST(TextSubstitute, KeepsLineStructureAndPrintability) {
    for (char fixed : {'\r', '\n', ' ', '['})
        EXPECT_EQ(fnTextSubstitute(std::string(1, fixed)), std::string(1, fixed));
    for (int b = 0; b < 256; ++b) {
        auto c = static_cast<unsigned char>(b);
        auto partner = static_cast<unsigned char>(fnTextSubstitute(std::string(1, char(c)))[0]);
        EXPECT_EQ(printable1252(c), printable1252(partner)) << "byte " << b;
        if (c != '[') {
            EXPECT_NE(partner, '[') << "byte " << b << " would open a section";
        }
    }
    // Plain digits and names do not survive as themselves: the file is not readable by eye.
    EXPECT_NE(fnTextSubstitute("0123456789"), "0123456789");
}

TEST(TextSubstitute, PairingIsPinned) {
    // The pairing is part of the stored file format; this catches an accidental change.
    EXPECT_EQ(fnTextSubstitute("  4 001 FreeCell"), "  z AAX J}UUyU99");
}

TEST(KeyScramble, RoundTripsEveryTextAndKey) {
    std::mt19937 rng(7);
    const std::string all = allBytes();
    for (std::string_view key : {kScoreScrambleKey, std::string_view("k"), std::string_view(all)}) {
        EXPECT_EQ(fnKeyUnscramble(fnKeyScramble(all, key), key), all);
        for (int n = 0; n < 50; ++n) {
            std::string text(size_t(rng() % 80), '\0');
            for (char& c : text)
                c = static_cast<char>(rng() % 256);
            std::string scrambled = fnKeyScramble(text, key);
            ASSERT_EQ(scrambled.size(), text.size());
            EXPECT_EQ(fnKeyUnscramble(scrambled, key), text);
        }
    }
    EXPECT_EQ(fnKeyScramble("123", ""), "123");
}

TEST(KeyScramble, DigitsBecomeLettersAndDigitsOnly) {
    std::mt19937 rng(11);
    for (int n = 0; n < 200; ++n) {
        std::string digits(28, '0');
        for (char& c : digits)
            c = static_cast<char>('0' + rng() % 10);
        std::string out = fnKeyScramble(digits, kScoreScrambleKey);
        for (char c : out)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << out;
    }
    // The key really moves the characters: all zeros do not stay zeros.
    EXPECT_NE(fnKeyScramble(std::string(28, '0'), kScoreScrambleKey), std::string(28, '0'));
}

TEST(TextChecksum, EmptyIsZeroAndOrderAndContentCount) {
    EXPECT_EQ(fnTextChecksum(""), 0u);
    EXPECT_NE(fnTextChecksum(std::string(1, '\0')), 0u);
    const std::string base = "041000000012345600000000000987";
    const uint32_t sum = fnTextChecksum(base);
    for (size_t i = 0; i < base.size(); ++i) {
        for (size_t j = i + 1; j < base.size(); ++j) {
            if (base[i] == base[j]) continue;
            std::string swapped = base;
            std::swap(swapped[i], swapped[j]);
            EXPECT_NE(fnTextChecksum(swapped), sum) << "swap " << i << "," << j;
        }
        std::string changed = base;
        changed[i] = char(changed[i] + 1);
        EXPECT_NE(fnTextChecksum(changed), sum) << "change at " << i;
    }
    EXPECT_NE(fnTextChecksum(base + "0"), sum);
}

TEST(PickChars, ModesTakeDistinctPlacesInsideTheirTexts) {
    struct Case {
        int mode;
        size_t count;
        int within;
    };
    for (auto c : {Case{1, 12, 28}, Case{2, 12, 28}, Case{3, 6, 20}, Case{4, 6, 20}}) {
        auto places = fnPickPlaces(c.mode);
        EXPECT_EQ(places.size(), c.count) << "mode " << c.mode;
        std::set<int> distinct(places.begin(), places.end());
        EXPECT_EQ(distinct.size(), c.count);
        EXPECT_GE(*distinct.begin(), 1);
        EXPECT_LE(*distinct.rbegin(), c.within);
    }
    EXPECT_TRUE(fnPickPlaces(0).empty());
    EXPECT_TRUE(fnPickPlaces(5).empty());

    // Writing a number at the places and picking it back gives the number.
    std::string text(28, 'x');
    const std::string number = "000123456789";
    auto places = fnPickPlaces(1);
    for (size_t i = 0; i < places.size(); ++i)
        text[size_t(places[i] - 1)] = number[i];
    EXPECT_EQ(fnPickChars(text, 1), number);
    // A short text gives fewer characters, never a read past its end.
    EXPECT_EQ(fnPickChars("abc", 1), "c");
    EXPECT_EQ(fnPickChars("anything", 9), "");
}
