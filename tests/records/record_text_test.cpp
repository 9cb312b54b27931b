// The sectioned key=value form, on bytes: which line a key or section names, and exactly which
// bytes each kind of write changes.
#include <gtest/gtest.h>

#include "records/record_text.h"
#include "records/records_fixture.h"

using namespace kst;
using kst::testing::crlf;

namespace {

const std::string kOne = "000001 000000 000001 000000 000001 000000 000000000010 000000000000";
const std::string kTen = "000009 000009 000009 000009 000009 000009 000000000099 000000000000";
const std::string kNew = "000002 000000 000002 000000 000002 000000 000000000020 000000000000";

TEST(RecordText, PlayerOneNeverTouchesPlayerTenInEitherOrder) {
    for (bool tenFirst : {false, true}) {
        std::string one = "Player 1=" + kOne, ten = "Player 10=" + kTen;
        std::string bytes = crlf({"[Version]", "Version=0300", "", "[0001]", tenFirst ? ten : one,
                                  tenFirst ? one : ten});
        EXPECT_EQ(rectext::readKey(bytes, "0001", "Player 1"), kOne) << tenFirst;
        EXPECT_EQ(rectext::readKey(bytes, "0001", "Player 10"), kTen) << tenFirst;

        rectext::writeKey(bytes, "0001", "Player 1", kNew);
        std::string want =
            crlf({"[Version]", "Version=0300", "", "[0001]", tenFirst ? ten : "Player 1=" + kNew,
                  tenFirst ? "Player 1=" + kNew : ten});
        EXPECT_EQ(bytes, want) << "same length: only the value's bytes change; tenFirst "
                               << tenFirst;
    }
}

TEST(RecordText, KeyOnFirstLineAndLastSectionRunningToTheEnd) {
    std::string bytes = crlf({"[0001]", "A=1", "[0002]", "B=2", "C=3"});
    EXPECT_EQ(rectext::readKey(bytes, "0001", "A"), "1");
    EXPECT_EQ(rectext::readKey(bytes, "0002", "C"), "3");
    EXPECT_FALSE(rectext::readKey(bytes, "0001", "B"));
    EXPECT_FALSE(rectext::readKey(bytes, "0003", "A"));
    EXPECT_EQ(rectext::sectionLines(bytes, "0002"), (std::vector<std::string>{"B=2", "C=3"}));
    EXPECT_EQ(rectext::sectionNames(bytes), (std::vector<std::string>{"0001", "0002"}));
}

TEST(RecordText, NewKeyRewritesOnlyItsSection) {
    std::string before = crlf({"[Version]", "Version=0300", "", "[0001]", "Anna=1", "", "",
                               "Bruno=2", "[0002]", "Carla=3"});
    std::string bytes = before;
    rectext::writeKey(bytes, "0001", "Dora", "4");
    EXPECT_EQ(bytes, crlf({"[Version]", "Version=0300", "", "[0001]", "Anna=1", "Bruno=2", "Dora=4",
                           "", "[0002]", "Carla=3"}));
}

TEST(RecordText, MissingSectionIsAppendedAfterAnEmptyLine) {
    std::string bytes = crlf({"[Version]", "Version=0300"});
    rectext::writeKey(bytes, "0007", "Player 1", "x");
    EXPECT_EQ(bytes, crlf({"[Version]", "Version=0300", "", "[0007]", "Player 1=x"}));
}

TEST(RecordText, ValueOfAnotherLengthNeverRunsIntoTheNextLine) {
    std::string bytes = crlf({"[0001]", "A=12345", "B=9", "", "[0002]", "A=1"});
    rectext::writeKey(bytes, "0001", "A", "1");
    EXPECT_EQ(bytes, crlf({"[0001]", "A=1", "B=9", "", "[0002]", "A=1"}));
    rectext::writeKey(bytes, "0001", "A", "123456789");
    EXPECT_EQ(bytes, crlf({"[0001]", "A=123456789", "B=9", "", "[0002]", "A=1"}));
}

TEST(RecordText, SectionHeaderTextInsideAValueIsNotASection) {
    std::string bytes = crlf({"[0001]", "Player 1=see [0002] below", "[0002]", "Player 1=real"});
    EXPECT_EQ(rectext::readKey(bytes, "0002", "Player 1"), "real");
    rectext::writeKey(bytes, "0002", "Player 1", "REAL");
    EXPECT_EQ(bytes, crlf({"[0001]", "Player 1=see [0002] below", "[0002]", "Player 1=REAL"}));
}

TEST(RecordText, HeaderAcrossAnyBlockBoundaryIsFound) {
    // The old reader searched in blocks of 8192 bytes; a header straddling them must still count.
    for (size_t pad : {8185u, 8188u, 8190u, 8192u, 16380u}) {
        std::string bytes = "[0001]\r\nA=" + std::string(pad, '7') + "\r\n[0002]\r\nB=2\r\n";
        EXPECT_EQ(rectext::readKey(bytes, "0002", "B"), "2") << pad;
    }
}

TEST(RecordText, ReadKeysTakesTheFirstLineOfEachKeyAndReportsMissingOnes) {
    std::string bytes = crlf({"[S]", "a=1", "b=2", "a=9", "[T]", "c=3"});
    std::vector<std::string> values;
    EXPECT_TRUE(rectext::readKeys(bytes, "S", {"a", "b"}, {"-", "-"}, values));
    EXPECT_EQ(values, (std::vector<std::string>{"1", "2"}));
    EXPECT_FALSE(rectext::readKeys(bytes, "S", {"b", "c"}, {"-", "-"}, values));
    EXPECT_EQ(values, (std::vector<std::string>{"2", "-"}));
}

TEST(RecordText, OverwriteSectionInPlaceOrRewrittenWhenItDoesNotFit) {
    std::string bytes = crlf({"[0001]", "01-01=aa", "01-02=bb", "[0002]", "x=1"});
    rectext::overwriteSection(bytes, "0001", {"02-01", "02-02"}, {"cc", "dd"});
    EXPECT_EQ(bytes, crlf({"[0001]", "02-01=cc", "02-02=dd", "[0002]", "x=1"}));
    // Lines of other lengths would spill over the next section: the section is written anew.
    rectext::overwriteSection(bytes, "0001", {"01-01", "01-02"}, {"longer", "e"});
    EXPECT_EQ(bytes, crlf({"[0001]", "01-01=longer", "01-02=e", "", "[0002]", "x=1"}));
    rectext::overwriteSection(bytes, "0003", {"k"}, {"v"});
    EXPECT_EQ(bytes.substr(bytes.size() - 15), "\r\n[0003]\r\nk=v\r\n");
}

TEST(RecordText, ReplaceAtColumnOnlyWhereTheTextStandsThere) {
    std::string bytes = crlf({"ab Player 1 x", "ab Player 10x", "Player 1 ab"});
    rectext::replaceAtColumn(bytes, 4, "Player 1 ", "Anna     ");
    EXPECT_EQ(bytes, crlf({"ab Anna     x", "ab Player 10x", "Player 1 ab"}));
}

TEST(RecordText, LoneLineFeedsReadAndAreRecognisedAsDamage) {
    std::string bytes = "[0001]\nA=1\n[0002]\nB=2\n";
    EXPECT_EQ(rectext::readKey(bytes, "0002", "B"), "2");
    EXPECT_TRUE(rectext::hasDamagedLineEnds(bytes));
    EXPECT_TRUE(rectext::hasDamagedLineEnds("[0001]\r\nA=1"));
    EXPECT_FALSE(rectext::hasDamagedLineEnds(crlf({"[0001]", "A=1"})));
    EXPECT_EQ(rectext::normaliseLineEnds("[0001]\nA=1\r\nB=2"), crlf({"[0001]", "A=1", "B=2"}));
}

} // namespace
