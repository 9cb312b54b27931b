// Each action that changes several settings writes the settings file once (and not at all when
// it changes nothing), and one that cannot get the file's lock leaves the file as it was and
// tells the player.
#include <gtest/gtest.h>

#include <functional>

#include "app/custom_backgrounds.h"
#include "app/favourite_games.h"
#include "app/game_catalogue.h"
#include "app/game_selection.h"
#include "app/options_values.h"
#include "app/recent_deals.h"
#include "app/settings_check.h"
#include "engine/game_choice.h"
#include "engine/game_life.h"
#include "support/held_folder_lock.h"
#include "support/play_program.h"

using namespace kst;

namespace {

constexpr int kFreeCell = 1, kStockGame = 2;

struct Action {
    const char* name;
    std::function<void(test::PlayProgram&)> before, action;
    uint64_t writes;
};

OptionsValues changedOptions(SharedState& st) {
    OptionsValues v = fnLoadOptions(st);
    v.showTime = !v.showTime;
    v.soundOn[0] = !v.soundOn[0];
    v.speed += 10;
    v.cursor = 12;
    v.undo = 1;
    return v;
}

void favourites(test::PlayProgram& p) {
    fnWriteFavouriteGames(p.st, {"Klondike", "FreeCell", "Spider", "Yukon", "Golf"});
}

void twentyDeals(test::PlayProgram& p) {
    for (int n = 0; n < kRecentDealNumbers; ++n)
        fnAddRecentGameNumber(p.st, std::to_string(1000 + n));
}

// Settings the start's check corrects: values that are no numbers, a card size, face set and
// pointer that name nothing, no current player.
void damagedSettings(test::PlayProgram& p) {
    p.dir.write("DATA/CFG.DAT", "[Preference]\r\nSpeed_Move_Card=fast\r\nCard_Size=Q\r\n"
                                "Card=999\r\nCursor=99\r\nUndo_Enabled=7\r\nUserDefault=\r\n"
                                "[Parameters]\r\nRun_Exe=3\r\n");
}

void customBackgrounds(test::PlayProgram& p) {
    IniFile ini = fnSettingsFile(p.st);
    for (const char* text : {"a.bmp (/x/)", "b.bmp (/x/)", "c.bmp (/x/)", "d.bmp (/x/)"})
        fnAddCustomizedBackground(ini, text);
}

const InstalledAssets kEverything{[](std::string_view) { return true; },
                                  [](std::string_view) { return true; }};
const InstalledAssets kNothing{[](std::string_view) { return false; },
                               [](std::string_view) { return false; }};

const Action kActions[] = {
    {"options OK, several values changed", nullptr,
     [](test::PlayProgram& p) { fnSaveOptions(p.st, changedOptions(p.st), fnLoadOptions(p.st)); },
     1},
    {"options OK, nothing changed",
     [](test::PlayProgram& p) { fnSaveOptions(p.st, fnLoadOptions(p.st), fnLoadOptions(p.st)); },
     [](test::PlayProgram& p) { fnSaveOptions(p.st, fnLoadOptions(p.st), fnLoadOptions(p.st)); },
     0},
    {"a new deal: every recent number moves down", twentyDeals,
     [](test::PlayProgram& p) {
         p.selectGame(kFreeCell);
         fnStartNewGame(p.st, true, false, 2, false);
     },
     1},
    {"another game for another player, with a new deal", nullptr,
     [](test::PlayProgram& p) {
         fnSelectGame(p.st, kStockGame, fnGameNameFromNumber(p.st, kStockGame), "Player 2", true);
     },
     1},
    {"the favourites replaced", favourites,
     [](test::PlayProgram& p) {
         fnWriteFavouriteGames(p.st, {"Golf", "Spider", "Pyramid"});
     },
     1},
    {"a favourite removed: the later ones move up", favourites,
     [](test::PlayProgram& p) { fnRemoveFavouriteGame(p.st, "FreeCell"); }, 1},
    {"a customized background removed: the later ones move up", customBackgrounds,
     [](test::PlayProgram& p) {
         IniFile ini = fnSettingsFile(p.st);
         fnDeleteCustomizedBackground(ini, "a.bmp (/x/)");
     },
     1},
    {"the start: its corrections, first players and run count", damagedSettings,
     [](test::PlayProgram& p) { fnLoadAndCheckPreferences(p.st, 1 << 24, kNothing); }, 1},
    {"the start of a program run nine times with sound settings", nullptr,
     [](test::PlayProgram& p) {
         for (int run = 0; run < kRunCountLimit; ++run)
             fnLoadAndCheckPreferences(p.st, 1 << 24, kEverything);
     },
     kRunCountLimit - 1}, // the first start of PlayProgram counted one
    {"the current game checked against the catalogue",
     [](test::PlayProgram& p) { fnSetPrefField(p.st.prefs, pref::Game, pref::GameW, "0777"); },
     [](test::PlayProgram& p) { fnCheckCurrentGame(p.st); }, 1},
};

} // namespace

TEST(SettingsWrites, EachActionWritesTheFileOnce) {
    for (const Action& a : kActions) {
        test::PlayProgram p;
        if (a.before) a.before(p);
        const std::string before = p.dir.read("DATA/CFG.DAT");
        const uint64_t writes = profileFilesWritten();
        a.action(p);
        EXPECT_EQ(profileFilesWritten() - writes, a.writes) << a.name;
        if (a.writes > 0) {
            EXPECT_NE(p.dir.read("DATA/CFG.DAT"), before) << a.name;
        }
        EXPECT_TRUE(p.ui.infos.empty()) << a.name;
    }
}

// A refusal that loses what the player chose is told at every try; one of a write the player did
// not ask for, once.
TEST(SettingsWrites, AnActionThatCannotGetTheLockLeavesTheFileAsItWasAndSaysSo) {
    struct Refused {
        Action action;
        bool playersChoice;
    };
    const Refused refused[] = {
        {{"options OK", nullptr,
          [](test::PlayProgram& p) {
              fnSaveOptions(p.st, changedOptions(p.st), fnLoadOptions(p.st));
          },
          0},
         true},
        {{"the favourites", favourites,
          [](test::PlayProgram& p) { fnRemoveFavouriteGame(p.st, "Spider"); }, 0},
         true},
        {{"a new deal", twentyDeals,
          [](test::PlayProgram& p) { fnAddRecentGameNumber(p.st, "42"); }, 0},
         false},
        {{"the start", damagedSettings,
          [](test::PlayProgram& p) { fnLoadAndCheckPreferences(p.st, 1 << 24, kNothing); }, 0},
         false},
    };
    for (const auto& [a, playersChoice] : refused) {
        test::PlayProgram p;
        if (a.before) a.before(p);
        const std::string before = p.dir.read("DATA/CFG.DAT");
        {
            const test::HeldFolderLock otherCopy(p.dir.file("DATA/"));
            ASSERT_TRUE(otherCopy.held());
            a.action(p);
            a.action(p);
        }
        EXPECT_EQ(p.dir.read("DATA/CFG.DAT"), before) << a.name;
        const std::string told = "Unable to write to " + p.dir.file("DATA/CFG.DAT") +
                                 "\rAnother running copy of the program kept the file locked." +
                                 (playersChoice ? "\rThis change was not saved." : "");
        EXPECT_EQ(p.ui.infos, std::vector<std::string>(playersChoice ? 2 : 1, told)) << a.name;
    }
}
