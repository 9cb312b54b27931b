#include <gtest/gtest.h>

#include "app/custom_backgrounds.h"
#include "app/options_values.h"
#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "platform/colors.h"
#include "support/options_keys.h"
#include "support/test_program.h"

using namespace kst;

namespace {

struct Program : kst::test::TestProgram {
    explicit Program(const std::string& settings = "") {
        dir.write("DATA\\CFG.DAT", settings);
        fnLoadPreferences(st, 999999999);
    }
    std::string bytes() const { return dir.read("DATA\\CFG.DAT"); }
    std::string key(const char* name) const {
        return profileReadString(dir.file("DATA\\CFG.DAT"), "Preference", name, "<none>");
    }
    std::string rec(int position, int width) const { return field(position, width); }
};

} // namespace

TEST(CustomizedBackgrounds, PathAndTextConvertBothWays) {
    EXPECT_EQ(fnBackgroundPathToText("/home/me/pics/sea.bmp"), "sea.bmp (/home/me/pics/)");
    EXPECT_EQ(fnBackgroundTextToPath("sea.bmp (/home/me/pics/)  "), "/home/me/pics/sea.bmp");
    // A file name holding " (" still finds its way back to its folder.
    const std::string odd = "/tmp/x (1)/my (copy).bmp";
    EXPECT_EQ(fnBackgroundTextToPath(fnBackgroundPathToText(odd)), odd);
}

TEST(CustomizedBackgrounds, AddFillsTheFirstGapAndDeleteRenumbers) {
    Program p;
    IniFile ini = fnSettingsFile(p.st);
    for (const char* t : {"a.bmp (/x/)", "b.bmp (/x/)", "a.bmp (/x/)", "c.bmp (/x/)"})
        ASSERT_TRUE(fnAddCustomizedBackground(ini, t));
    ini.writeString(kSectionCustomBackgrounds, "Background001", "");
    // The reading stops at the empty entry; adding fills it.
    EXPECT_EQ(fnReadCustomizedBackgrounds(ini), std::vector<std::string>{"a.bmp (/x/)"});
    ASSERT_TRUE(fnAddCustomizedBackground(ini, "d.bmp (/x/)"));
    EXPECT_EQ(fnReadCustomizedBackgrounds(ini).size(), 4u);
    // Both copies go; the others close up from 000 on.
    fnDeleteCustomizedBackground(ini, "a.bmp (/x/)");
    EXPECT_EQ(fnReadCustomizedBackgrounds(ini),
              (std::vector<std::string>{"d.bmp (/x/)", "c.bmp (/x/)"}));
    EXPECT_FALSE(ini.valueExists(kSectionCustomBackgrounds, "Background002"));
    EXPECT_FALSE(ini.valueExists(kSectionCustomBackgrounds, "Background003"));
    // A line break in a file name would split the settings file's line: refused.
    EXPECT_FALSE(fnAddCustomizedBackground(ini, "x\n[Preference]\nCard=9.bmp (/x/)"));
    EXPECT_EQ(fnReadCustomizedBackgrounds(ini).size(), 2u);
}

TEST(OptionsValues, LoadReadsEachSwitchByItsRule) {
    Program p;
    IniFile ini = fnSettingsFile(p.st);
    ini.writeString("Preference", "ConfirmQuit", "No thanks");
    ini.writeString("Preference", "Tips_StartUp", "yes");
    fnSetPrefField(p.st.prefs, pref::UndoEnabled, 1, "x");
    fnSetPrefField(p.st.prefs, pref::ShowTime, 1, "?");     // on unless "N"
    fnSetPrefField(p.st.prefs, pref::ShowToolTips, 1, "?"); // on only if "Y"
    fnSetPrefField(p.st.prefs, pref::BackgroundCol, pref::BackgroundColW, "0");
    fnSetPrefField(p.st.prefs, pref::SpeedMoveCard, pref::SpeedMoveCardW, "3");
    fnSetPrefField(p.st.prefs, pref::SoundsEnabled, 1, "N");
    fnSetPrefField(p.st.prefs, pref::SoundsRedo, 1, "N");
    const OptionsValues v = fnLoadOptions(p.st);
    EXPECT_FALSE(v.confirmQuit);
    EXPECT_TRUE(v.tipsStartUp);
    EXPECT_EQ(v.undo, 0);
    EXPECT_TRUE(v.showTime);
    EXPECT_FALSE(v.showToolTips);
    EXPECT_EQ(v.customColour, kColorBtnFace);
    EXPECT_EQ(fnPositionOfSpeed(v.speed), 4);
    EXPECT_TRUE(v.soundsDisabled);
    EXPECT_FALSE(v.soundOn[13]); // "Redo"
    EXPECT_TRUE(v.soundOn[12]);
    EXPECT_EQ(v.cardType, "001B");
}

TEST(OptionsValues, SpeedPositions) {
    const int speeds[] = {50, 25, 10, 3, 0};
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(fnSpeedOfPosition(p), speeds[p - 1]);
        EXPECT_EQ(fnPositionOfSpeed(speeds[p - 1]), p);
    }
    EXPECT_EQ(fnPositionOfSpeed(40), 1);
    EXPECT_EQ(fnPositionOfSpeed(99), 1);
}

TEST(OptionsValues, BackgroundCodes) {
    struct Case {
        int code;
        const char* bitmap;
        bool def;
        int fixed;
        bool custom;
    } cases[] = {{-102, "0", false, 0, true},   {0, "0", true, 0, false},
                 {-101, "0", true, 0, false},   {1, "0", false, 0, false},
                 {257, "257", false, 0, false}, {32768, "0", false, 32768, false}};
    for (const Case& c : cases) {
        const BackgroundChoice b = fnBackgroundChoiceOf(c.code);
        EXPECT_EQ(b.bitmapNumber, c.bitmap) << c.code;
        EXPECT_EQ(b.useDefault, c.def) << c.code;
        EXPECT_EQ(b.fixedColour, c.fixed) << c.code;
        EXPECT_EQ(b.customised, c.custom) << c.code;
    }
}

TEST(OptionsValues, SaveSetsTheRecordAndWritesTheChangedKeys) {
    Program p;
    const OptionsValues opened = fnLoadOptions(p.st);
    OptionsValues v = opened;
    v.cardType = "003B";
    v.backCode = 27;
    v.backgroundCode = 257;
    v.customColour = 255;
    v.soundsDisabled = true;
    v.soundOn[0] = false;
    v.cursor = 14;
    v.speed = fnSpeedOfPosition(5);
    v.undo = 2;
    fnSaveOptions(p.st, v, opened);

    EXPECT_EQ(p.key("Card"), "3");
    EXPECT_EQ(p.rec(pref::Card, pref::CardW), "003");
    EXPECT_EQ(p.key("Back_Card"), "27");
    EXPECT_EQ(p.rec(pref::BackCard, pref::BackCardW), "027");
    EXPECT_EQ(p.key("Background_bmp"), "257");
    EXPECT_EQ(p.key("Background_Fixed_Col"), "0");
    // The custom colour is kept while another background is in use.
    EXPECT_EQ(p.key("Background_Col"), "255");
    EXPECT_EQ(p.key("Sounds_Enabled"), "N");
    EXPECT_EQ(p.key("Sounds_About"), "N");
    EXPECT_EQ(p.rec(pref::SoundsEnabled, 1), "N");
    EXPECT_EQ(p.rec(pref::SoundsAbout, 1), "N");
    EXPECT_EQ(p.key("Speed_Move_Card"), "0");
    EXPECT_EQ(p.key("Cursor"), "14");
    EXPECT_EQ(p.key("Undo_Enabled"), "2");
    EXPECT_EQ(p.rec(pref::UndoEnabled, 1), "2");
    // What the player left alone is not written; the record holds it all the same.
    EXPECT_EQ(p.key("Sounds_Redo"), "<none>");
    EXPECT_EQ(p.key("Card_Size"), "<none>");
    EXPECT_EQ(p.key("Sounds_Splash"), "<none>");
    EXPECT_EQ(p.rec(pref::SoundsRedo, 1), "Y");
    EXPECT_EQ(p.rec(pref::CardSize, 1), "B");

    // The small cards have their own back, whatever back is chosen.
    OptionsValues small = v;
    small.cardType = "003M";
    fnSaveOptions(p.st, small, v);
    EXPECT_EQ(p.key("Back_Card"), "6");
    EXPECT_EQ(p.rec(pref::BackCard, pref::BackCardW), "006");
    EXPECT_EQ(p.rec(pref::CardSize, 1), "M");
}

// Each key OK may write: over a file holding another value of it, OK with nothing changed leaves
// the file byte for byte, also when another running copy wrote that value after this one started;
// over the usual file, the change of that value alone writes that key alone.
TEST(OptionsValues, OkWritesWhatThePlayerChangedAndNothingElse) {
    for (const test::OptionsKey& k : test::kOptionsKeys) {
        SCOPED_TRACE(k.key);
        Program other(test::fnOptionsSettingsFile(&k));
        const std::string holding = other.bytes();
        const OptionsValues opened = fnLoadOptions(other.st);
        fnSaveOptions(other.st, opened, opened);
        EXPECT_EQ(other.bytes(), holding);

        Program usual(test::fnOptionsSettingsFile());
        const std::string usualBytes = usual.bytes();
        usual.dir.write("DATA\\CFG.DAT", holding); // another copy's OK
        const OptionsValues stale = fnLoadOptions(usual.st);
        fnSaveOptions(usual.st, stale, stale);
        EXPECT_EQ(usual.bytes(), holding);

        if (!k.change) continue;
        usual.dir.write("DATA\\CFG.DAT", usualBytes);
        const OptionsValues loaded = fnLoadOptions(usual.st);
        OptionsValues changed = loaded;
        k.change(changed);
        fnSaveOptions(usual.st, changed, loaded);
        EXPECT_EQ(usual.bytes(), holding);
    }
}

TEST(OptionsValues, TheCustomColourSurvivesEveryOk) {
    Program p(test::fnOptionsSettingsFile());
    OptionsValues v = fnLoadOptions(p.st);
    const OptionsValues opened = v;
    // "(Custom color)" made red with "C&olors...", then "Green" chosen.
    v.customColour = 170;
    v.backgroundCode = 32768;
    fnSaveOptions(p.st, v, opened);
    fnSetAppearanceRecords(p.st, v); // the closing shows the new look
    EXPECT_EQ(p.key("Background_Col"), "170");
    EXPECT_EQ(p.rec(pref::BackgroundCol, pref::BackgroundColW), "0");

    // Opened again, the custom colour is the one kept in the file, and OK leaves it there.
    const std::string kept = p.bytes();
    const OptionsValues again = fnLoadOptions(p.st);
    EXPECT_EQ(again.customColour, 170);
    fnSaveOptions(p.st, again, again);
    EXPECT_EQ(p.bytes(), kept);
}

TEST(OptionsValues, AppearanceRecordsAndTheSnapshot) {
    Program p;
    const AppearanceSnapshot before = fnTakeAppearanceSnapshot(p.st);
    OptionsValues v = fnLoadOptions(p.st);
    v.cardType = "005B";
    v.backgroundCode = 8388608;
    v.customColour = 255;
    v.irregularPiles = true;
    fnSetAppearanceRecords(p.st, v);
    EXPECT_EQ(p.rec(pref::Card, pref::CardW), "005");
    EXPECT_EQ(p.rec(pref::BackgroundFixedCol, pref::BackgroundFixedColW), "8388608");
    // Apply shows the custom colour only while it is the chosen background.
    EXPECT_EQ(p.rec(pref::BackgroundCol, pref::BackgroundColW), "0");
    EXPECT_EQ(p.rec(pref::PilesTT, 1), "Y");
    fnRestoreAppearanceSnapshot(p.st, before);
    EXPECT_EQ(p.rec(pref::Card, pref::CardW), "001");
    EXPECT_EQ(p.rec(pref::PilesTT, 1), "N");
    EXPECT_EQ(p.rec(pref::BackgroundCol, pref::BackgroundColW), "-2147483633");
}
