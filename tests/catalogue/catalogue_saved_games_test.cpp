// Every game of the catalogue, and a customised game of each empty-pile rule, reopens from its
// saved file as exactly the game that was saved, and a restart plays by the rules of a fresh
// deal: the rule words the deal derived (the bases of empty piles and foundations among them)
// come back with the piles.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/custom_games.h"
#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_selection.h"
#include "engine/drop_checks.h"
#include "engine/game_choice.h"
#include "engine/piles.h"
#include "engine/player_moves.h"
#include "engine/saved_games.h"
#include "platform/file_system.h"
#include "support/play_program.h"

using namespace kst;

namespace {

constexpr int kKlondike = 2;
constexpr int kMovesBeforeSaving = 3;

// The game as a player meets it: its rule words, its piles, pass count and score, and every drop
// its piles would accept of every card a press picks up.
struct Played {
    std::array<int16_t, kGameDefWords> words{};
    std::vector<std::string> piles;
    int passes = 0;
    std::string score;
    std::set<std::pair<int, std::string>> drops;
    bool operator==(const Played&) const = default;
};

std::vector<std::string> targets(const SharedState& st) {
    std::vector<std::string> names;
    for (int i = 1; i <= fnFoundationsInUse(st); ++i)
        names.push_back("Dest" + std::to_string(i));
    for (int i = 1; i <= fnTableausInUse(st); ++i)
        names.push_back("Fila" + std::to_string(i));
    for (int i = 1; i <= fnReservesInUse(st); ++i)
        names.push_back("Appogg" + std::to_string(i));
    return names;
}

Played played(SharedState& st) {
    Played p;
    p.words = st.GameDef;
    fnPilesToStrings(st, p.piles);
    p.passes = st.PlayState[ps::PassNumber];
    p.score = fnGetPrefField(st.prefs, pref::Score, pref::ScoreW);
    const std::vector<std::string> names = targets(st);
    for (const std::string& line : p.piles)
        for (size_t at = 0; at + 4 <= line.size(); at += 4) {
            const int card = std::stoi(line.substr(at, 3));
            std::string reason;
            if (card > 0 && fnPickUpCard(st, card, reason) != PickUp::Nothing)
                for (const std::string& name : names)
                    if (fnCanDropOn(st, card, name)) p.drops.insert({card, name});
            fnEndDrag(st);
        }
    return p;
}

// A few moves: the first drop the piles accept, or a click on the stock when none is.
void playAFewMoves(SharedState& st) {
    for (int n = 0; n < kMovesBeforeSaving; ++n) {
        const Played now = played(st);
        std::string reason;
        bool moved = false;
        for (auto it = now.drops.begin(); it != now.drops.end() && !moved; ++it)
            moved = fnMoveCardTo(st, it->first, it->second, reason);
        if (!moved) fnClickStock(st, reason);
    }
}

struct CatalogueSavedGames : ::testing::Test {
    test::PlayProgram p;

    void SetUp() override {
        p.dir.write("GAMES.DAT", fnReadWholeFile(KESTROVA_PROGRAM_DIR "/GAMES.DAT").value_or(""));
        ASSERT_EQ(fnLoadGameCatalogue(p.st), "");
    }

    void saveOpenAndRestart(int id) {
        SCOPED_TRACE(std::to_string(id) + " " + fnGameNameFromNumber(p.st, id));
        ASSERT_TRUE(fnSelectGame(p.st, id, fnGameNameFromNumber(p.st, id), "Player 1", false));
        const Played dealt = played(p.st);
        playAFewMoves(p.st);
        const Played saved = played(p.st);
        const std::string path = p.dir.file("game.gam");
        ASSERT_TRUE(fnSaveGameTo(p.st, path));
        // Another game runs in between, so that nothing of the saved one lingers.
        const int other = id == 1 ? 2 : 1;
        ASSERT_TRUE(
            fnSelectGame(p.st, other, fnGameNameFromNumber(p.st, other), "Player 1", false));
        ASSERT_TRUE(fnOpenSavedGame(p.st, path));
        EXPECT_TRUE(played(p.st) == saved) << "the reopened game differs";
        EXPECT_EQ(played(p.st).words, saved.words);
        fnLoadOrRestartGame(p.st, false, false);
        EXPECT_TRUE(played(p.st) == dealt) << "the restarted game differs from its deal";
        EXPECT_EQ(played(p.st).words, dealt.words);
    }
};

} // namespace

TEST_F(CatalogueSavedGames, EveryGameReopensAsSavedAndRestartsAsDealt) {
    for (const std::string& line : p.st.GameCatalogue)
        saveOpenAndRestart(fnCatalogueLineId(line));
}

// Empty piles that take kings, any card or nothing, as the customising dialog stores them.
TEST_F(CatalogueSavedGames, EveryEmptyPileRuleOfACustomisedGameReopensAsSaved) {
    ASSERT_TRUE(fnSelectGame(p.st, kKlondike, "Klondike", "Player 1", false));
    std::vector<int> custom;
    for (int fill = 1; fill <= 3; ++fill)
        custom.push_back(fnAddCustomGame(p.st, "Empty Piles " + std::to_string(fill), 1, -1, fill));
    for (int id : custom) {
        ASSERT_GE(id, 0);
        saveOpenAndRestart(id);
    }
}
