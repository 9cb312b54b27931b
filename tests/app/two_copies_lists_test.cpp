// Two running copies of the program on one program folder change the lists of the settings file
// (favourites, customised backgrounds, recent deal numbers) at the same time: each
// copy's change survives the other's, whichever is written first. One copy's change is held in
// its batch, unwritten, while the other copy makes and writes its own; a batch belongs to its
// thread, so the held copy runs on a thread of its own. (The players, changed under the lock of
// the file, are changed by copies in processes of their own: two_copies_players_test.cpp.)
#include <gtest/gtest.h>

#include <functional>
#include <future>
#include <thread>

#include "app/custom_backgrounds.h"
#include "app/favourite_games.h"
#include "app/game_selection.h"
#include "app/recent_deals.h"
#include "support/play_program.h"

using namespace kst;

namespace {

using Names = std::vector<std::string>;
using Action = std::function<void(test::PlayProgram&)>;

struct TwoCopies {
    const char* name;
    Action before, one, other;
    std::function<void(test::PlayProgram&)> check;
};

// Makes `held` in a batch that stays open while `meanwhile` is made and written.
void interleave(test::PlayProgram& p, const Action& held, const Action& meanwhile) {
    std::promise<void> queued, written;
    std::thread copy([&] {
        const ProfileBatch batch(fnSettingsFile(p.st).path());
        held(p);
        queued.set_value();
        written.get_future().wait();
    });
    queued.get_future().wait();
    meanwhile(p);
    written.set_value();
    copy.join();
}

Action favourites(Names added, Names removed) {
    return [=](test::PlayProgram& p) { fnChangeFavouriteGames(p.st, added, removed); };
}

Action backgrounds(Names added, Names deleted = {}) {
    return [=](test::PlayProgram& p) {
        IniFile ini = fnSettingsFile(p.st);
        for (const std::string& text : deleted)
            fnDeleteCustomizedBackground(ini, text);
        for (const std::string& text : added)
            fnAddCustomizedBackground(ini, text);
    };
}

Action deal(std::string number) {
    return [=](test::PlayProgram& p) { fnAddRecentGameNumber(p.st, number); };
}

Names sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST(TwoCopies, KeepEachOthersChangesOfTheLists) {
    const TwoCopies cases[] = {
        {"favourites: each editor adds or takes out one",
         [](test::PlayProgram& p) {
             fnWriteFavouriteGames(p.st, {"FreeCell", "Klondike"});
         },
         favourites({"Spider"}, {}), favourites({}, {"FreeCell"}),
         [](test::PlayProgram& p) {
             EXPECT_EQ(fnReadFavouriteGames(p.st), (Names{"Klondike", "Spider"}));
             EXPECT_EQ(fnSettingsFile(p.st).readSection("Favourite Games").size(), size_t(2));
         }},
        {"favourites: a customised game deleted while the editor adds one",
         [](test::PlayProgram& p) {
             fnWriteFavouriteGames(p.st, {"FreeCell", "Klondike", "Spider"});
         },
         [](test::PlayProgram& p) { fnRemoveFavouriteGame(p.st, "Klondike"); },
         favourites({"Yukon"}, {}),
         [](test::PlayProgram& p) {
             EXPECT_EQ(fnReadFavouriteGames(p.st), (Names{"FreeCell", "Spider", "Yukon"}));
             EXPECT_EQ(fnSettingsFile(p.st).readSection("Favourite Games").size(), size_t(3));
         }},
        {"backgrounds: each adds one", nullptr, backgrounds({"a.bmp (/x/)"}),
         backgrounds({"b.bmp (/x/)"}),
         [](test::PlayProgram& p) {
             EXPECT_EQ(sorted(fnReadCustomizedBackgrounds(fnSettingsFile(p.st))),
                       (Names{"a.bmp (/x/)", "b.bmp (/x/)"}));
         }},
        {"backgrounds: one deletes while the other adds",
         backgrounds({"a.bmp (/x/)", "b.bmp (/x/)"}), backgrounds({}, {"a.bmp (/x/)"}),
         backgrounds({"c.bmp (/x/)"}),
         [](test::PlayProgram& p) {
             IniFile ini = fnSettingsFile(p.st);
             EXPECT_EQ(sorted(fnReadCustomizedBackgrounds(ini)),
                       (Names{"b.bmp (/x/)", "c.bmp (/x/)"}));
             EXPECT_EQ(ini.readSection("Customized backgrounds").size(), size_t(2));
         }},
        {"each deals a new game",
         [](test::PlayProgram& p) {
             for (int n = 0; n < kRecentDealNumbers; ++n)
                 fnAddRecentGameNumber(p.st, std::to_string(1000 + n));
         },
         deal("111"), deal("222"),
         [](test::PlayProgram& p) {
             const Names numbers = fnReadRecentGameNumbers(p.st);
             EXPECT_EQ(sorted({numbers[0], numbers[1]}), (Names{"111", "222"}));
             for (int n = 2; n < kRecentDealNumbers; ++n)
                 EXPECT_EQ(numbers[size_t(n)], std::to_string(1000 + kRecentDealNumbers + 1 - n));
         }},
    };
    for (const TwoCopies& c : cases)
        for (const bool oneHeld : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (oneHeld ? ", first held" : ", second held"));
            test::PlayProgram p;
            if (c.before) c.before(p);
            if (oneHeld)
                interleave(p, c.one, c.other);
            else
                interleave(p, c.other, c.one);
            c.check(p);
            EXPECT_TRUE(p.ui.infos.empty());
        }
}
