// Pairing games: the selection lives in foundation 1 as a pile string of the selected cards,
// which stay on their own piles until the selection is removed.
#include <string>
#include <vector>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/cards.h"
#include "engine/game_moves.h"
#include "engine/history.h"
#include "engine/move_call.h"
#include "engine/move_executor.h"
#include "engine/pile_names.h"
#include "engine/piles.h"
#include "engine/play_prefs.h"
#include "engine/win_test.h"

namespace kst {

namespace {

constexpr int kAddToFourteenGame = 3, kPyramidGame = 4;
constexpr int kRowSpread = 4, kGridSpread = 8;

std::string& selection(SharedState& st) {
    return st.FoundationPiles[0];
}

int rankSum(std::string_view pile) {
    int sum = 0;
    for (size_t p = 0; p + 3 <= pile.size(); p += 3)
        sum += fnCardRank(fnCardAt(pile, p));
    return sum;
}

} // namespace

void fnTogglePairSelection(SharedState& st, int card) {
    std::string& sel = selection(st);
    bool wasSelected = fnCardInString(fnCardText(card), sel);
    if (wasSelected)
        fnFindCardInPile(st.FoundationPiles, 0, card, FindDelete);
    else
        sel += fnCardText(card);
    if (fnPileCardCount(sel) > 2) {
        st.ui->beep(0);
        fnFindCardInPile(st.FoundationPiles, 0, card, FindDelete);
        return;
    }
    st.view->cardHighlighted(card, !wasSelected);
    int type = st.GameDef[gd::GameType], sum = rankSum(sel);
    if ((type == kAddToFourteenGame && sum == 14) || (type == kPyramidGame && sum == 13)) {
        fnExecuteMove(st, 0, "Selezionate_Dest");
        if (st.GameWonFlag) st.view->gameWon();
    }
}

bool fnIsPyramidCardFree(const SharedState& st, int card) {
    bool rowsBelowEmpty = true;
    for (int r = fnTableausInUse(st) - 1; r >= 0; --r) {
        std::string_view row = fnPile(st.TableauPiles, r);
        for (size_t p = 0; p + 3 <= row.size(); p += 3) {
            if (fnCardAt(row, p) != card) continue;
            if (rowsBelowEmpty) return true;
            std::string_view next = fnPile(st.TableauPiles, r + 1);
            // A slot past the end of the next row covers nothing.
            auto gap = [&](size_t q) { return q + 3 > next.size() || fnCardAt(next, q) == 0; };
            return gap(p) && gap(p + 3);
        }
        rowsBelowEmpty = rowsBelowEmpty && fnIsAllZeros(row);
    }
    return false;
}

void fnRemoveSelectionBranch(SharedState& st, MoveCall& call) {
    st.view->playSound("Pairing", fnSwitchYes(st, pref::SoundsPairing));
    int spread = st.GameDef[gd::TableauSpread];
    std::string& sel = selection(st);
    fnPushPileHistory(st, true, false);
    const std::string gridBefore(fnPile(st.TableauPiles, 0));
    std::vector<int> leftGrid;
    while (!sel.empty()) {
        int card = fnCardAt(sel, 0);
        sel.erase(0, 3);
        CardSpot from = fnFindCardSpot(st, card);
        if (spread == kRowSpread) {
            bool stockGroup = from.pileKind == kind::Stock || from.pileKind == kind::Waste;
            stockGroup ? fnRemoveCard(st, card) : fnBlankCard(st, card);
        } else if (spread == kGridSpread && from.pileKind == kind::Tableau) {
            // The card leaves its slot but its gap stays: the other cards keep their places
            // while the pair flies.
            fnFindCardInPile(st.TableauPiles, 0, card, FindDelete);
            leftGrid.push_back(card);
        } else {
            fnRemoveCard(st, card);
        }
        fnAppendCardToList(st, st.StockPiles, kSecondWasteIndex, card, "1");
        st.view->cardMoved({card, 1, from.name(), from.slot, fnPileName(kind::SecondWaste, 0)});
        st.view->countCard(card, kind::SecondWaste, true, true);
    }
    if (!leftGrid.empty()) {
        // Then the gaps close, and the cards after them move up at once.
        st.TableauPiles[0] = gridBefore;
        for (int card : leftGrid)
            fnFindCardInPile(st.TableauPiles, 0, card, FindDeleteWithGap);
        st.view->tableChanged();
    }
    int type = st.GameDef[gd::GameType];
    if (type == 25 || type == 26) call.leftTableau = true;
    call.counted = true;
}

} // namespace kst
