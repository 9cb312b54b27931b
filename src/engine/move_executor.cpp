#include "engine/move_executor.h"

#include <vector>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/cards.h"
#include "engine/game_moves.h"
#include "engine/history.h"
#include "engine/move_call.h"
#include "engine/pile_names.h"
#include "engine/piles.h"
#include "engine/play_prefs.h"
#include "engine/poker_grid.h"
#include "engine/score.h"
#include "engine/stock_actions.h"
#include "engine/win_test.h"

namespace kst {

namespace {

constexpr int kPokerSquareGame = 9, kEddyGame = 12, kFourOfAKindGame = 29, kPartnerGame = 30;
constexpr int kNoCandidate = 65535;

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

bool stockSpent(const SharedState& st) {
    return fnPile(st.StockPiles, kStockIndex).empty() &&
           fnPileCount(st.StockPiles, kWasteIndex) <= 1;
}

// Takes the card off its pile and lays it face up on the target pile, reporting the move and the
// card counter change. The counter hears of the card leaving its area only when that area is
// not the target's own.
void moveOneCard(SharedState& st, MoveCall& call, int targetKind, int targetIndex) {
    int card = call.card;
    CardSpot from = fnFindCardSpot(st, card);
    int source = fnRemoveCard(st, card);
    int listIndex = targetIndex;
    std::vector<std::string>* list = fnPileList(st, targetKind, listIndex);
    fnAppendCardToList(st, *list, listIndex, card, "1");
    if (source == kind::Tableau) call.leftTableau = true;
    st.view->cardMoved({card, 1, from.name(), from.slot, fnPileName(targetKind, targetIndex)});
    if (source > 0 && source != targetKind) st.view->countCard(card, source, false, true);
    st.view->countCard(card, targetKind, true, true);
}

// The pile number in a target name, or -1 when it names no pile of that kind.
int targetPile(std::string_view target, std::string_view prefix, size_t width, int piles) {
    int n = fnPileNumber(target, prefix, width);
    return n >= 1 && n <= piles ? n - 1 : -1;
}

void toFoundation(SharedState& st, MoveCall& call) {
    bool automatic = startsWith(call.target, "Dest_Autoplay");
    int i = automatic ? targetPile(call.target, "Dest_Autoplay", 2, kFoundationPiles)
                      : targetPile(call.target, "Dest", 2, kFoundationPiles);
    if (i < 0) return;
    fnPushPileHistory(st, true, false);
    moveOneCard(st, call, kind::Foundation, i);
    call.counted = true;
    if (automatic)
        st.view->playSound("Autoplay.wav", fnSwitchYes(st, pref::SoundsAutoplay));
    else
        st.view->playSound("Foundation.wav", fnSwitchYes(st, pref::SoundsFoundation));
    if (st.GameDef[gd::ReorderFoundation] == 1) fnReorderFoundation(st, i);
}

void toTableau(SharedState& st, MoveCall& call) {
    int i = targetPile(call.target, "Fila", 2, kTableauPiles);
    if (i < 0) return;
    fnPushPileHistory(st, true, false);
    if (fnMovesSingleCard(st, call.card)) {
        moveOneCard(st, call, kind::Tableau, i);
    } else {
        CardSpot from = fnFindCardSpot(st, call.card);
        std::vector<int> run;
        fnCollectRunFrom(st, run, call.card);
        fnCutRunFromPile(st, call.card);
        call.leftTableau = true;
        for (int c : run)
            fnAppendCardToList(st, st.TableauPiles, i, c, "1");
        st.view->cardMoved(
            {call.card, int(run.size()), from.name(), from.slot, fnPileName(kind::Tableau, i)});
    }
    fnAutoRemoveFullRun(st, i);
    st.view->playSound("Tableau", fnSwitchYes(st, pref::SoundsTableau));
    if (st.GameDef[gd::GameType] == kFourOfAKindGame) fnDiscardFourOfAKind(st, i);
    call.counted = true;
}

void toReserve(SharedState& st, MoveCall& call) {
    int i = targetPile(call.target, "Appogg", 1, kReservePiles);
    if (i < 0) return;
    fnPushPileHistory(st, true, false);
    moveOneCard(st, call, kind::Reserve, i);
    st.view->playSound("Tableau", fnSwitchYes(st, pref::SoundsTableau));
    call.counted = true;
}

void toStockGroup(SharedState& st, MoveCall& call, int targetKind) {
    fnPushPileHistory(st, true, false);
    moveOneCard(st, call, targetKind, 0);
    call.counted = true;
    if (targetKind == kind::Waste)
        st.view->playSound("Tableau", fnSwitchYes(st, pref::SoundsTableau));
    else if (st.GameDef[gd::GameType] == kEddyGame)
        st.view->playSound("Eddy.wav", fnSwitchYes(st, pref::SoundsFoundation));
}

void dispatch(SharedState& st, MoveCall& call) {
    std::string_view t = call.target;
    if (startsWith(t, "Mazzo"))
        fnStockClickBranch(st, call);
    else if (startsWith(t, "Dest"))
        toFoundation(st, call);
    else if (startsWith(t, "Fila"))
        toTableau(st, call);
    else if (startsWith(t, "Appogg"))
        toReserve(st, call);
    else if (t == "Waste")
        toStockGroup(st, call, kind::SecondWaste);
    else if (t == "Stock02")
        toStockGroup(st, call, kind::Waste);
    else if (t == "Add_Tableaus" || startsWith(t, "Add_Reserve") || t == "Fill_Tableaus" ||
             t == "Add_Tableaus_Last")
        fnDealActionBranch(st, call);
    else if (t == "Selezionate_Dest")
        fnRemoveSelectionBranch(st, call);
    else if (t == "Selezionate_Fila")
        fnRefillSelectionGapsBranch(st, call);
    else if (t == "Stock_To_Pile_Monte_Carlo")
        fnMonteCarloBranch(st, call);
}

bool execute(SharedState& st, MoveCall& call) {
    // With no game running (none dealt yet, or it ended) the cards left on the table are out of
    // play: whatever asks, nothing moves and the score stands.
    if (!st.GameRunning) return false;
    if (st.GameDef[gd::FirstMoveToFoundation] != 0 && st.PlayState[ps::MovesSinceDeal] == 0 &&
        !fnRestrictToFoundation(st, call.card, call.target, nullptr, 0))
        return false;
    bool wasSpent = stockSpent(st);
    dispatch(st, call);

    // Closing steps, after every branch.
    if (!wasSpent && stockSpent(st)) st.view->pileChanged(fnPileName(kind::Stock, 0));
    if (call.counted) {
        if (st.GameDef[gd::GameType] == kPokerSquareGame)
            fnScorePokerGrid(st, call.card);
        else
            fnRecalcScore(st);
    }
    if (call.leftTableau && !call.followUp) fnTurnUncoveredCards(st);
    if (call.counted) fnPushPileHistory(st, false, true);
    int16_t& moves = st.PlayState[ps::MovesSinceDeal];
    if (moves < 2) ++moves;
    if (st.GameDef[gd::RefillAfterFirstMove] != 0 && moves == 1) fnFillTableausAction(st);
    int rank = fnCardRank(call.card);
    if (st.GameDef[gd::GameType] == kPartnerGame && startsWith(call.target, "Dest") &&
        (rank == 11 || rank == 13))
        fnGame30AutoMoveToDest(st, call.card);
    // Any counted move may complete the win: a tableau move leaves Aces Up's last ace alone, a
    // reserve move fills the last gap of a one-card-a-pile layout.
    if (call.counted) st.GameWonFlag = fnIsGameWon(st);
    return call.counted;
}

} // namespace

bool fnExecuteMove(SharedState& st, int card, std::string_view target) {
    MoveCall call{card, target};
    return execute(st, call);
}

bool fnExecuteFollowUp(SharedState& st, int card, std::string_view target, bool& leftTableau) {
    MoveCall call{card, target};
    call.followUp = true;
    bool counted = execute(st, call);
    leftTableau = leftTableau || call.leftTableau;
    return counted;
}

void fnTurnUncoveredCards(SharedState& st) {
    if (!st.AutoplayOn) fnAutoFaceUpTableaus(st);
}

bool fnRestrictToFoundation(SharedState& st, int card, std::string_view target, int* kinds,
                            int kindCount) {
    if (st.GameDef[gd::FirstMoveToFoundation] != 1 || st.PlayState[ps::MovesSinceDeal] != 0)
        return true;
    if (!loc::isTableau(fnWhereIsCard(st, card))) return false;
    if (!target.empty() && !startsWith(target, "Dest")) return false;
    for (int i = 0; kinds && i < kindCount; ++i)
        if (kinds[i] != kind::Foundation) kinds[i] = kNoCandidate;
    return true;
}

} // namespace kst
