// Random legal play of every shipped game: whatever the player does, no card is lost or doubled,
// and undoing every step brings back the dealt position.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "engine/cards.h"
#include "engine/deal_layout.h"
#include "engine/deal_number.h"
#include "engine/drop_checks.h"
#include "engine/game_moves.h"
#include "engine/history.h"
#include "engine/piles.h"
#include "engine/player_moves.h"
#include "engine/stock_actions.h"
#include "support/games_program.h"
#include "support/test_games.h"

using namespace kst;

namespace {

struct Target {
    int kind, count;
    const char* name;
};

struct RandomPlay : ::testing::Test {
    test::GamesProgram program{fnReadWholeFile(KESTROVA_PROGRAM_DIR "/GAMES.DAT").value_or("")};
    SharedState& st = program.st;
    NullTableView view;
    std::mt19937 random{20261217};
    int moves = 0;

    int word(int n) const { return st.GameDef[size_t(n)]; }
    // The cards on the table; a pairing game's selection (foundation 1) only names cards.
    std::vector<int> cardsOnTable() {
        std::vector<int> cards = test::cardsOnTable(st);
        if (fnIsPairingGame(st))
            for (int i = 0; i < fnPileCardCount(st.FoundationPiles[0]); ++i)
                cards.erase(std::find(cards.begin(), cards.end(),
                                      fnCardAt(st.FoundationPiles[0], size_t(3 * i))));
        return cards;
    }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    void deal(int id, const char* digits) {
        st.view = &view;
        st.GameDef.fill(0);
        program.selectGame(id);
        ASSERT_TRUE(fnLoadGameDef(st));
        fnBuildCardTable(st.CardTable);
        for (auto* list : {&st.StockPiles, &st.FoundationPiles, &st.TableauPiles, &st.ReservePiles})
            list->clear();
        fnAddEmptyPiles(st);
        st.UndoStacks = {};
        st.RedoStacks = {};
        st.UndoLog.clear();
        st.RedoLog.clear();
        std::vector<int> deck;
        ASSERT_TRUE(fnDealCardOrder(digits, word(gd::CardCount), deck));
        fnDealLayout(st, deck);
        test::startPlay(st);
        st.GameWonFlag = false;
        st.PlayState[ps::MovesSinceDeal] = 0;
    }

    // A card the player could take: the top of a tableau pile, a reserve or the waste, a
    // foundation top where the game lets cards come back, or any card of a tableau pile (runs).
    int someCard() {
        std::vector<int> cards;
        auto tops = [&](const std::vector<std::string>& list, int count) {
            for (int i = 0; i < count; ++i)
                if (int c = fnPileTopCard(fnPile(list, i)); c > 0) cards.push_back(c);
        };
        tops(st.TableauPiles, word(gd::TableauCount));
        tops(st.ReservePiles, word(gd::ReserveCount));
        tops(st.StockPiles, 2);
        if (word(gd::FoundationTakeBack)) tops(st.FoundationPiles, word(gd::FoundationCount));
        if (int n = word(gd::TableauCount); n > 0) {
            const std::string_view p = fnPile(st.TableauPiles, pick(n));
            if (int count = fnPileCardCount(p); count > 0)
                if (int c = fnCardAt(p, size_t(3 * pick(count))); c > 0) cards.push_back(c);
        }
        return cards.empty() ? 0 : cards[size_t(pick(int(cards.size())))];
    }

    // One random action of a player; true when something changed.
    bool step() {
        const int gameType = word(gd::GameType);
        std::string reason;
        if (pick(6) == 0 && word(gd::StockCount) > 0) {
            const auto before = test::position(st);
            fnStockPress(st, reason);
            fnStockRelease(st);
            return test::position(st) != before;
        }
        const int card = someCard();
        if (card == 0) return false;
        if (gameType == 3 || gameType == 4) {
            if (gameType == 3 || fnIsPyramidCardFree(st, card)) fnTogglePairSelection(st, card);
            return true;
        }
        if (gameType == 2 || gameType == 12 || gameType == 15)
            return fnPlayToSecondWaste(st, card, reason);
        if (fnPickUpCard(st, card, reason) == PickUp::Nothing) {
            fnEndDrag(st);
            return false;
        }
        const Target targets[] = {{kind::Foundation, word(gd::FoundationCount), "Dest"},
                                  {kind::Tableau, word(gd::TableauCount), "Fila"},
                                  {kind::Reserve, word(gd::ReserveCount), "Appogg"}};
        bool moved = false;
        for (int attempt = 0; attempt < 12 && !moved; ++attempt) {
            const Target& t = targets[size_t(pick(3))];
            if (t.count == 0) continue;
            const int index = pick(t.count);
            if (fnCanDropOn(st, card, t.name + std::to_string(index + 1)))
                moved = fnDropOnTarget(st, DropRequest{card, t.kind, index, false});
        }
        fnEndDrag(st);
        if (moved) fnAutoFillEmptyTableaus(st);
        return moved;
    }
};

} // namespace

TEST_F(RandomPlay, NoCardIsLostOrDoubledAndUndoReturnsToTheDeal) {
    ASSERT_EQ(fnLoadGameCatalogue(st), "");
    std::vector<int> ids;
    for (const auto& line : st.GameCatalogue)
        ids.push_back(fnCatalogueLineId(line));
    ASSERT_GE(ids.size(), 100u);
    for (int id : ids) {
        for (const char* digits : {"0000000000007", "0000004242424"}) {
            deal(id, digits);
            // Games played by selecting cards of a grid or by sums go through the mouse's own
            // table.
            if (word(gd::PairSum) != 0) break;
            const std::string name = fnGameNameFromNumber(st, id);
            const auto dealt = test::position(st);
            const auto cards = cardsOnTable();
            for (int s = 0; s < 120 && !st.GameWonFlag; ++s) {
                step();
                ASSERT_EQ(cardsOnTable(), cards) << name << " deal " << digits << " step " << s;
            }
            while (fnUndoSteps(st) > 0)
                fnUndoRedo(st, true, true);
            EXPECT_EQ(test::position(st), dealt) << name << " deal " << digits;
        }
    }
}
