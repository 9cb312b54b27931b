// Running copies of the program on one program folder change the players while this copy plays:
// each other copy is a process of its own. Whatever they do, "UserDefault" names a listed player
// and this copy's game is recorded under a listed name (its player followed when renamed, asked
// for when deleted), or not at all.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/game_selection.h"
#include "app/player_changes.h"
#include "app/text_utils.h"
#include "engine/game_choice.h"
#include "engine/game_life.h"
#include "records/player_list.h"
#include "support/another_copy.h"
#include "support/play_program.h"

using namespace kst;

namespace {

using Names = std::vector<std::string>;
using Copy = std::function<int(test::PlayProgram&)>;

constexpr auto kAdd = PlayerListChange::Kind::Add;
constexpr auto kRename = PlayerListChange::Kind::Rename;
constexpr auto kDelete = PlayerListChange::Kind::Delete;

// Another copy's change of the players; that copy's own player is Player 1. Its result: the
// refusals it was told, plus 100 when the chosen player became its current one; 255 when a
// refused choice changed its current player.
Copy players(std::vector<PlayerListChange> changes,
             std::optional<std::string> chosen = std::nullopt) {
    return [=](test::PlayProgram& p) {
        fnSetPrefField(p.st.prefs, pref::UserDefault, pref::UserDefaultW, "Player 1");
        const std::string before = p.field(pref::UserDefault, pref::UserDefaultW);
        const PlayerListSaved saved = fnSavePlayerChanges(p.st, changes, chosen);
        if (chosen && !saved.chosenTaken &&
            p.field(pref::UserDefault, pref::UserDefaultW) != before)
            return 255;
        return int(saved.refused.size()) + (saved.chosenTaken ? 100 : 0);
    };
}

// This copy plays FreeCell as the player.
std::function<void(test::PlayProgram&)> playingAs(std::string player) {
    return [=](test::PlayProgram& p) {
        ASSERT_TRUE(fnSelectGame(p.st, 1, "FreeCell", player, false));
    };
}

// ... and then a third copy chooses another player: the file names that one as current.
std::function<void(test::PlayProgram&)> playingAsThenAnotherChooses(std::string player,
                                                                    std::string chosen) {
    return [=](test::PlayProgram& p) {
        playingAs(player)(p);
        test::fnInAnotherCopy([&] { return players({}, chosen)(p); });
    };
}

// The game this copy plays ends: the players it was recorded for.
Names gameEnds(test::PlayProgram& p) {
    p.records.players.clear();
    fnGameOver(p.st);
    return p.records.players;
}

std::string current(test::PlayProgram& p) {
    return p.settings("Preference", "UserDefault");
}

} // namespace

TEST(TwoCopies, NoRecordIsWrittenUnderAPlayerTheListDoesNotShow) {
    struct Case {
        const char* name;
        std::function<void(test::PlayProgram&)> before;
        std::vector<Copy> others; // all at once
        std::vector<int> results; // sorted
        std::function<void(test::PlayProgram&)> check;
    };
    const Case cases[] = {
        {"another copy deletes this copy's current player: refused",
         playingAs("Player 2"),
         {players({{kDelete, "Player 2", {}}})},
         {1},
         [](test::PlayProgram& p) {
             EXPECT_EQ(fnReadPlayers(p.st), (Names{"Player 1", "Player 2", "Player 3"}));
             EXPECT_EQ(current(p), "Player 2");
             EXPECT_EQ(gameEnds(p), Names{"Player 2"});
         }},
        {"another copy deletes this copy's player after a third chose another one",
         playingAsThenAnotherChooses("Player 2", "Player 3"),
         {players({{kDelete, "Player 2", {}}})},
         {0},
         [](test::PlayProgram& p) {
             EXPECT_EQ(fnReadPlayers(p.st), (Names{"Player 1", "Player 3"}));
             // Asked whose game it was, the player names one of the players.
             p.ui.playerAnswers = {"Player 1"};
             EXPECT_EQ(gameEnds(p), Names{"Player 1"});
             EXPECT_EQ(p.ui.playerQuestions.size(), 1u);
             EXPECT_EQ(p.field(pref::UserDefault, pref::UserDefaultW), "Player 1");
             EXPECT_EQ(current(p), "Player 1");
         }},
        {"... and the player does not say whose game it was",
         playingAsThenAnotherChooses("Player 2", "Player 3"),
         {players({{kDelete, "Player 2", {}}})},
         {0},
         [](test::PlayProgram& p) {
             EXPECT_EQ(gameEnds(p), Names{});
             EXPECT_EQ(p.ui.playerQuestions.size(), 1u);
             ASSERT_EQ(p.ui.infos.size(), 1u);
             EXPECT_NE(p.ui.infos[0].find("not recorded"), std::string::npos);
             EXPECT_EQ(current(p), "Player 3");
         }},
        {"another copy renames this copy's current player",
         playingAs("Player 2"),
         {players({{kRename, "Player 2", "Rob"}})},
         {0},
         [](test::PlayProgram& p) {
             EXPECT_EQ(current(p), "Rob");
             EXPECT_EQ(gameEnds(p), Names{"Rob"});
             EXPECT_EQ(p.field(pref::UserDefault, pref::UserDefaultW), "Rob");
             EXPECT_TRUE(p.ui.playerQuestions.empty());
         }},
        {"two copies each add a 20th player and choose it",
         [](test::PlayProgram& p) {
             IniFile ini = fnSettingsFile(p.st);
             for (int n = 4; n <= 19; ++n)
                 ini.writeString("Users", fnPlayerKey(n), "Extra " + std::to_string(n));
         },
         {players({{kAdd, "Zed A", {}}}, "Zed A"), players({{kAdd, "Zed B", {}}}, "Zed B")},
         {2, 100}, // the later one is told of the add and of the choice, and keeps its player
         [](test::PlayProgram& p) {
             const Names listed = fnReadPlayers(p.st);
             EXPECT_EQ(listed.size(), size_t(kPlayerSlots));
             const bool a = fnIndexOfTrimmed(listed, "Zed A") >= 0;
             EXPECT_NE(a, fnIndexOfTrimmed(listed, "Zed B") >= 0);
             EXPECT_EQ(current(p), a ? "Zed A" : "Zed B");
         }},
        {"each adds a player, one chooses its own",
         nullptr,
         {players({{kAdd, "Alice", {}}}), players({{kAdd, "Bob", {}}}, "Bob")},
         {0, 100},
         [](test::PlayProgram& p) {
             EXPECT_EQ(fnReadPlayers(p.st),
                       (Names{"Alice", "Bob", "Player 1", "Player 2", "Player 3"}));
             EXPECT_EQ(fnSettingsFile(p.st).readString("Users", "User001", ""), "Alice");
             EXPECT_EQ(current(p), "Bob");
         }},
        {"one renames the current player, the other deletes another",
         nullptr,
         {players({{kRename, "Player 1", "Paula"}}), players({{kDelete, "Player 3", {}}})},
         {0, 0},
         [](test::PlayProgram& p) {
             EXPECT_EQ(fnReadPlayers(p.st), (Names{"Paula", "Player 2"}));
             EXPECT_EQ(current(p), "Paula");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::PlayProgram p;
        if (c.before) c.before(p);
        std::vector<std::function<int()>> others;
        for (const Copy& copy : c.others)
            others.push_back([&p, copy] { return copy(p); });
        std::vector<int> results = test::fnInCopiesAtOnce(others);
        std::sort(results.begin(), results.end());
        EXPECT_EQ(results, c.results);
        c.check(p);
        // Whatever happened, the file names a listed player as the current one.
        EXPECT_GE(fnIndexOfTrimmed(fnReadPlayers(p.st), current(p)), 0);
    }
}
