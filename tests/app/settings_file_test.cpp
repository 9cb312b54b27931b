#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <sys/resource.h>

#include "app/housekeeping.h"
#include "app/player_names.h"
#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "support/file_size_limit.h"
#include "support/test_program.h"

using namespace kst;

namespace {

constexpr int64_t kHighColour = 999999999;

// A program folder with its data folder.
struct Program : kst::test::TestProgram {
    Program() { dir.write("DATA\\.keep", ""); }
    std::string cfg() const { return dir.read("DATA\\CFG.DAT"); }
};

// Position, width and stored text after loading an empty settings file, as the settings table
// gives them; written out here rather than taken from the code's table so a slip in either shows.
struct Expected {
    int position, width;
    const char* text;
};
const Expected kEmptyFileRecord[] = {
    {244, 1, "Y"},     {21, 3, "011"},          {24, 3, "001"}, {128, 1, "B"},        {43, 4, "0"},
    {47, 15, "32768"}, {28, 15, "-2147483633"}, {27, 1, "N"},   {135, 1, "Y"},        {246, 1, "N"},
    {62, 4, "0001"},   {189, 50, "FreeCell"},   {66, 1, "Y"},   {136, 1, "Y"},        {67, 1, "Y"},
    {178, 1, "Y"},     {179, 1, "N"},           {239, 1, "Y"},  {241, 1, "Y"},        {242, 1, "Y"},
    {68, 6, "20000"},  {74, 2, "10"},           {76, 1, "N"},   {77, 30, "Player 1"}, {137, 1, "0"},
    {140, 1, "Y"},     {185, 1, "Y"},           {186, 1, "Y"},  {141, 1, "Y"},        {142, 1, "Y"},
    {143, 1, "Y"},     {181, 1, "Y"},           {182, 1, "Y"},  {174, 1, "Y"},        {180, 1, "Y"},
    {144, 1, "Y"},     {171, 1, "Y"},           {145, 1, "Y"},  {175, 1, "Y"},        {183, 1, "Y"},
    {146, 1, "Y"},     {147, 1, "Y"},           {149, 1, "Y"},  {148, 1, "Y"},        {176, 1, "Y"},
    {184, 1, "Y"},     {177, 1, "Y"},           {151, 1, "Y"},  {152, 1, "N"},        {187, 1, "N"},
    {188, 1, "N"},     {243, 1, "Y"},           {245, 1, "N"},  {247, 1, "Y"},        {248, 1, "Y"},
    {249, 1, "Y"},     {250, 1, "N"},           {172, 2, "11"}, {120, 2, "01"},
};

std::string fixture(const char* name) {
    std::ifstream in(std::string(KESTROVA_FIXTURES) + "/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

} // namespace

TEST(SettingsLoad, EmptyFileGivesTheDefaultsFieldByField) {
    Program p;
    p.dir.write("DATA\\CFG.DAT", "");
    PreferenceLoad load = fnLoadPreferences(p.st, kHighColour);

    // Build the whole record the load should leave, so a stray write anywhere shows too.
    PreferenceSlots want;
    fnSetPrefField(want, 1, 20, "DATA\\CFG.DAT");
    fnSetPrefField(want, 501, 200, p.dir.path());
    for (const Expected& e : kEmptyFileRecord)
        fnSetPrefField(want, e.position, e.width, e.text);
    for (const Expected& e : kEmptyFileRecord)
        EXPECT_EQ(p.field(e.position, e.width), e.text) << "field " << e.position << "/" << e.width;
    EXPECT_EQ(p.st.prefs.text, want.text);

    EXPECT_FALSE(load.colourAdvice);
    EXPECT_FALSE(load.toolbarLarge);
    EXPECT_TRUE(load.toolbarFlat);
    EXPECT_EQ(load.cursor, 11);
    EXPECT_TRUE(p.ui.infos.empty());
    EXPECT_EQ(p.cfg(), "[Preference]\r\nUserDefault=Player 1\r\n\r\n"
                       "[Users]\r\nUser001=Player 1\r\nUser002=Player 2\r\nUser003=Player 3\r\n\r\n"
                       "[Parameters]\r\nRun_Exe=1\r\n");
}

TEST(SettingsLoad, LowColourDisplayTakesCardSetThreeAndAsksForTheAdvice) {
    Program p;
    PreferenceLoad load = fnLoadPreferences(p.st, 256);
    EXPECT_EQ(p.field(24, 3), "003");
    EXPECT_TRUE(load.colourAdvice);
    EXPECT_EQ(fnLoadPreferences(p.st, 65536).colourAdvice, false);
}

TEST(SettingsLoad, KeyRulesFixUpsAndRefusedValues) {
    struct Case {
        const char* name;
        const char* lines; // of section Preference
        int position, width;
        const char* want;
    };
    const Case cases[] = {
        {"a card size other than B forces deck back 6", "Card_Size=M\r\nBack_Card=20", 21, 3,
         "006"},
        {"the card size is kept", "Card_Size=M", 128, 1, "M"},
        {"shadows follow animation by default", "Cards_Animate=N", 178, 1, "N"},
        {"shadows keep their own value", "Cards_Animate=N\r\nCards_Shadowed=Y", 178, 1, "Y"},
        {"custom colour 0 becomes button face", "Background_Col=0", 28, 15, "-2147483633"},
        {"deck back 0 becomes 1", "Back_Card=0", 21, 3, "001"},
        {"too wide for 3 digits keeps the default", "Back_Card=12345", 21, 3, "011"},
        {"not a number keeps the default", "Back_Card=abc", 21, 3, "011"},
        {"no current game", "Game=-1", 62, 4, "-001"},
        {"game id too wide keeps the default", "Game=12345", 62, 4, "0001"},
        {"a game name too long keeps the default",
         "Game_name=ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJX", 189, 50, "FreeCell"},
        {"speed too wide keeps the default", "Speed_Move_Card=100", 74, 2, "10"},
        {"language too wide keeps the default", "Language=1234567", 68, 6, "20000"},
        {"a present empty key is empty", "Show_Time=", 66, 1, ""},
        {"a switch written out is read by its first letter", "Sounds_Enabled=No", 141, 1, "N"},
        {"a switch in capitals", "Piles_TT=YES", 179, 1, "Y"},
        {"a switch after blanks", "Show_ToolTips=  Nope", 244, 1, "N"},
        {"a card size written out", "Card_Size=Medium", 128, 1, "M"},
        {"a one-digit choice too wide keeps the default", "Undo_Enabled=12", 137, 1, "0"},
        {"a background number too wide keeps the default", "Background_bmp=12345", 43, 4, "0"},
        {"a customised background file switches it on", "Customized_Background=/x/y.bmp", 246, 1,
         "Y"},
        {"an empty background number becomes 0", "Background_bmp=", 43, 4, "0"},
        {"a stored background number", "Background_bmp=12", 43, 4, "12"},
        {"the pointer", "Cursor=15", 172, 2, "15"},
        {"a colour written in hexadecimal", "Background_Fixed_Col=$FF", 47, 15, "255"},
        {"key names match in any case", "GAME_NAME=Spider", 189, 50, "Spider"},
        {"the first of two equal keys wins", "Game_name=Spider\r\nGame_Name=Klondike", 189, 50,
         "Spider"},
    };
    for (const Case& c : cases) {
        Program p;
        p.dir.write("DATA\\CFG.DAT", std::string("[Preference]\r\n") + c.lines + "\r\n");
        fnLoadPreferences(p.st, kHighColour);
        EXPECT_EQ(p.field(c.position, c.width), c.want) << c.name;
    }
}

TEST(SettingsLoad, RunCounterStopsAtNine) {
    struct Case {
        const char* stored; // nullptr: no key
        int after;
    };
    for (Case c : {Case{nullptr, 1}, Case{"4", 5}, Case{"8", 9}, Case{"9", 9}, Case{"12", 12},
                   Case{"x", 1}}) {
        Program p;
        if (c.stored)
            p.dir.write("DATA\\CFG.DAT", std::string("[Parameters]\r\nRun_Exe=") + c.stored);
        fnLoadPreferences(p.st, kHighColour);
        EXPECT_EQ(fnGetRunCount(p.st), c.after) << (c.stored ? c.stored : "absent");
    }
}

TEST(SettingsLoad, FirstStartPlayersOnlyWhenThereAreNone) {
    {
        Program p; // existing players, no current one: the first listed becomes current
        p.dir.write("DATA\\CFG.DAT", "[Users]\r\nUser001=Anna\r\nUser002=Bo\r\n");
        fnLoadPreferences(p.st, kHighColour);
        EXPECT_EQ(p.field(77, 30), "Anna");
        IniFile ini = fnSettingsFile(p.st);
        EXPECT_EQ(ini.readSection("Users"), (std::vector<std::string>{"User001", "User002"}));
        EXPECT_EQ(ini.readString("Users", "User001", ""), "Anna");
        EXPECT_EQ(ini.readString("Preference", "UserDefault", ""), "Anna");
    }
    {
        Program p; // a current player no statistics file could hold: the first usable one
        p.dir.write("DATA\\CFG.DAT", "[Preference]\r\nUserDefault=[Anna]\r\n"
                                     "[Users]\r\nUser001=A=B\r\nUser002=Bo\r\n");
        fnLoadPreferences(p.st, kHighColour);
        EXPECT_EQ(p.field(77, 30), "Bo");
        IniFile ini = fnSettingsFile(p.st);
        EXPECT_EQ(ini.readString("Preference", "UserDefault", ""), "Bo");
        EXPECT_EQ(ini.readSection("Users"), (std::vector<std::string>{"User001", "User002"}));
    }
    {
        Program p; // a current player the list lacks: it takes a place there, and no default
        p.dir.write("DATA\\CFG.DAT", "[Preference]\r\nUserDefault=Bo\r\n");
        fnLoadPreferences(p.st, kHighColour);
        EXPECT_EQ(p.field(77, 30), "Bo");
        IniFile ini = fnSettingsFile(p.st);
        EXPECT_EQ(ini.readSection("Users"), std::vector<std::string>{"User001"});
        EXPECT_EQ(ini.readString("Users", "User001", ""), "Bo");
    }
    {
        Program p; // no place left in the list: the first player listed becomes current
        std::string file = "[Preference]\r\nUserDefault=Bo\r\n[Users]\r\n";
        for (int n = 1; n <= kPlayerSlots; ++n)
            file += "User" + fnIntToZeroPadStr(n, 3) + "=P" + fnIntToZeroPadStr(n, 2) + "\r\n";
        p.dir.write("DATA\\CFG.DAT", file);
        fnLoadPreferences(p.st, kHighColour);
        EXPECT_EQ(p.field(77, 30), "P01");
        EXPECT_EQ(fnSettingsFile(p.st).readString("Preference", "UserDefault", ""), "P01");
    }
}

TEST(SettingsLoad, DamagedFileStartsWithDefaultsAndLosesNothingElse) {
    Program p;
    std::string damaged = fixture("settings/damaged_cfg.dat");
    ASSERT_FALSE(damaged.empty());
    p.dir.write("DATA\\CFG.DAT", damaged);
    fnLoadPreferences(p.st, kHighColour);

    EXPECT_EQ(p.field(21, 3), "006");        // not a number, then the card size rule
    EXPECT_EQ(p.field(189, 50), "FreeCell"); // a 5000-character name does not fit
    EXPECT_EQ(p.field(74, 2), "10");
    EXPECT_EQ(p.field(77, 30), "Jos\xE9");
    EXPECT_EQ(fnGetRunCount(p.st), 1);
    // Every line of the damaged file is still there, now with CR LF; a value the record refused
    // is written back as the default it took, under the key's own spelling.
    const std::pair<const char*, const char*> corrected[] = {
        {"Back_Card=", "Back_Card=11"},
        {"Game_name=", "Game_name=FreeCell"},
        {"Speed_Move_Card=", "Speed_Move_Card=10"},
        {"Run_Exe=", "Run_Exe=1"},
    };
    std::string after = p.cfg();
    std::istringstream lines(damaged);
    for (std::string line; std::getline(lines, line);) {
        std::string want = line;
        for (auto [key, fixed] : corrected)
            if (line.rfind(key, 0) == 0) want = fixed;
        EXPECT_NE(after.find(want + "\r\n"), std::string::npos) << want.substr(0, 40);
    }
}

TEST(SettingsLoad, OnlyARefusedValueIsWrittenBack) {
    struct Case {
        const char* line;   // of section Preference
        const char* stored; // the value the file holds after the load
    };
    const Case cases[] = {
        {"Back_Card=abc", "11"},
        {"Back_Card=12345", "11"},
        {"Cursor=$", "11"},
        {"Show_ToolTips=Yes", "Yes"},
        {"Sounds_Enabled=No", "No"},
        {"Undo_Enabled=12", "0"},
        {"Language=1234567", "20000"},
        {"Back_Card=5", "5"},
        {"Show_ToolTips=", ""},
        {"Cards_Animate=S", "S"},
        {"Background_Col=$FF", "$FF"},
        {"Game_name=Spider", "Spider"},
    };
    for (const Case& c : cases) {
        Program p;
        p.dir.write("DATA\\CFG.DAT", std::string("[Preference]\r\n") + c.line + "\r\n");
        fnLoadPreferences(p.st, kHighColour);
        const std::string key(c.line, std::string_view(c.line).find('='));
        EXPECT_EQ(fnSettingsFile(p.st).readString("Preference", key, "<absent>"), c.stored)
            << c.line;
    }
    Program p; // absent keys stay absent
    p.dir.write("DATA\\CFG.DAT", "");
    fnLoadPreferences(p.st, kHighColour);
    EXPECT_FALSE(fnSettingsFile(p.st).valueExists("Preference", "Back_Card"));
}

TEST(SettingsLoad, AnUnreadableSettingsFileIsReportedOnce) {
    Program p;
    p.dir.write("DATA\\CFG.DAT\\x", ""); // a folder where the file should be
    fnLoadPreferences(p.st, kHighColour);
    EXPECT_EQ(p.field(77, 30), "Player 1"); // the program goes on with its in-memory values
    ASSERT_EQ(p.ui.infos.size(), 1u);
    EXPECT_EQ(p.ui.infos[0], "Cannot open file " + p.dir.file("DATA/CFG.DAT") +
                                 "\rA folder stands in the file's place.\r"
                                 "The settings take their defaults, and changes of them will not "
                                 "be saved.");
}

TEST(SettingsLoad, TheFirstStartPlayersAreWrittenWithTheCurrentPlayerOrNotAtAll) {
    Program p;
    // A disk that takes only a few bytes more, as one stopped midway would: the current player
    // alone would fit, the players with it would not.
    {
        const kst::test::FileSizeLimit disk(64);
        ASSERT_TRUE(disk.ok());
        fnLoadPreferences(p.st, kHighColour);
    }
    EXPECT_FALSE(fnSettingsFile(p.st).valueExists("Preference", "UserDefault")) << p.cfg();
    // The next start writes both.
    fnSetPrefField(p.st.prefs, 77, 30, "");
    fnLoadPreferences(p.st, kHighColour);
    EXPECT_EQ(fnSettingsFile(p.st).readString("Preference", "UserDefault", ""), "Player 1");
    EXPECT_EQ(fnSettingsFile(p.st).readSection("Users").size(), 3u);
}

TEST(SettingsLoad, AnUnwritableDataFolderGivesOneMessageAndTheDefaults) {
    kst::test::TestProgram p;
    p.dir.write("DATA", "a file where the data folder should be");
    EXPECT_FALSE(fnEnsureDataFolder(p.st));
    fnLoadPreferences(p.st, kHighColour);
    fnSilenceAdvice(p.st, "Any");
    EXPECT_EQ(p.field(77, 30), "Player 1");
    ASSERT_EQ(p.ui.infos.size(), 1u);
    EXPECT_EQ(p.ui.infos[0].rfind("Unable to write to " + p.dir.file("DATA"), 0), 0u);
}

TEST(SettingsAdvice, SilencedOnlyByN) {
    Program p;
    EXPECT_FALSE(fnAdviceSilenced(p.st, kColourAdviceKey));
    p.dir.write("DATA\\CFG.DAT", "[Show_Messages]\r\nScreen_Under_256_Colors=Y\r\n");
    EXPECT_FALSE(fnAdviceSilenced(p.st, kColourAdviceKey));
    fnSilenceAdvice(p.st, "screen_under_256_colors");
    EXPECT_TRUE(fnAdviceSilenced(p.st, kColourAdviceKey));
    EXPECT_EQ(p.cfg(), "[Show_Messages]\r\nScreen_Under_256_Colors=N\r\n");
}
