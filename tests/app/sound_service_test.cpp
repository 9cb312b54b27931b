#include <gtest/gtest.h>

#include "app/preference_keys.h"
#include "app/sound_service.h"
#include "platform/sound_files.h"
#include "support/test_program.h"

using namespace kst;
using kst::test::TestProgram;

namespace {

struct SoundProgram : TestProgram {
    RecordingSoundOutput out;
    SoundProgram() {
        st.sound = &out;
        for (const char* f : {"SOUNDS/Splash.wav", "SOUNDS/card_up.wav", "SOUNDS/Foundation.wav"})
            dir.write(f, "RIFF");
        master("Y");
    }
    void master(const char* v) { fnSetPrefField(st.prefs, pref::SoundsEnabled, 1, v); }
    std::string sound(const char* file) { return dir.path() + "SOUNDS/" + file; }
};

} // namespace

TEST(SoundService, MasterSwitchAndOwnSwitchBothNeeded) {
    struct Case {
        const char* master;
        bool own;
        size_t played;
    };
    for (auto c : {Case{"Y", true, 3}, Case{"Y", false, 0}, Case{"N", true, 0}, Case{"N", false, 0},
                   Case{" ", true, 0}}) {
        SoundProgram p;
        p.master(c.master);
        fnPlaySound(p.st, "Foundation.wav", c.own);
        fnPlaySoundWait(p.st, "Foundation.wav", c.own);
        fnPlaySoundLoop(p.st, "Foundation.wav", c.own);
        EXPECT_EQ(p.out.played.size(), c.played) << c.master << c.own;
    }
}

TEST(SoundService, ModesAndFilesByName) {
    SoundProgram p;
    fnPlaySound(p.st, "Card_up", true);
    fnPlaySoundWait(p.st, "foundation", true);
    fnPlaySoundLoop(p.st, "Foundation.wav", true);
    ASSERT_EQ(p.out.played.size(), 3u);
    EXPECT_EQ(p.out.played[0], std::pair(p.sound("card_up.wav"), SoundMode::Async));
    EXPECT_EQ(p.out.played[1], std::pair(p.sound("Foundation.wav"), SoundMode::Wait));
    EXPECT_EQ(p.out.played[2], std::pair(p.sound("Foundation.wav"), SoundMode::Loop));
}

TEST(SoundService, ANameWithoutAFileSilencesWhatPlays) {
    SoundProgram p;
    fnPlaySound(p.st, "Nothing here", true);
    ASSERT_EQ(p.out.played.size(), 1u);
    EXPECT_EQ(p.out.played[0].first, "");
}

TEST(SoundService, StopFollowsTheMasterSwitchOnly) {
    SoundProgram p;
    fnStopSound(p.st);
    EXPECT_EQ(p.out.stops, 1);
    p.master("N");
    fnStopSound(p.st);
    EXPECT_EQ(p.out.stops, 1);
}

TEST(SoundService, SplashReadsItsSwitchesFromTheSettingsFile) {
    struct Case {
        const char* settings;
        size_t played;
        const char* master;
    };
    for (auto c : {Case{"", 1, "Y"}, Case{"[Preference]\r\nSounds_Splash=N\r\n", 0, "Y"},
                   Case{"[Preference]\r\nSounds_Enabled=N\r\n", 0, "N"},
                   Case{"[Preference]\r\nsounds_splash=Y\r\nSounds_Enabled=Y\r\n", 1, "Y"}}) {
        SoundProgram p;
        p.master(" ");
        if (*c.settings) p.dir.write("DATA/CFG.DAT", c.settings);
        fnPlaySplashSound(p.st);
        ASSERT_EQ(p.out.played.size(), c.played) << c.settings;
        if (c.played) {
            EXPECT_EQ(p.out.played[0].first, p.sound("Splash.wav"));
        }
        EXPECT_EQ(p.field(pref::SoundsEnabled, 1), c.master);
    }
}

TEST(SoundFiles, NamesWithoutExtensionMeanWaveFiles) {
    EXPECT_EQ(fnSoundFileOfName("Shuffle"), "Shuffle.wav");
    EXPECT_EQ(fnSoundFileOfName("card_up.wav"), "card_up.wav");
    EXPECT_EQ(fnSoundFileOfName("Hi-Scor"), "Hi-Scor.wav");
}

TEST(SoundFiles, AMissingFolderOrAPathIsNoSound) {
    TestProgram p;
    EXPECT_EQ(fnFindSoundFile(p.dir.path(), "Splash"), "");
    p.dir.write("SOUNDS/Splash.wav", "RIFF");
    EXPECT_EQ(fnFindSoundFile(p.dir.path(), "../SOUNDS/Splash"), "");
    EXPECT_EQ(fnFindSoundFile(p.dir.path(), ""), "");
    EXPECT_EQ(fnFindSoundFile(p.dir.path(), "SPLASH"), p.dir.path() + "SOUNDS/Splash.wav");
}
