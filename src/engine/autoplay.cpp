#include "engine/autoplay.h"

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/cards.h"
#include "engine/drop_checks.h"
#include "engine/game_moves.h"
#include "engine/piles.h"
#include "engine/play_prefs.h"
#include "engine/player_moves.h"
#include "engine/stock_actions.h"

namespace kst {

namespace {

constexpr int kWasteNotPlayed = 2;

// Offers one card to the foundations as automatic play does.
bool offer(SharedState& st, int card, bool& noMove) {
    bool moved = fnSendCardToBestPile(st, card, true, false, false, true, true, fnDropOnTarget);
    if (moved) noMove = false;
    return moved;
}

} // namespace

bool fnAutoplayReservesToFoundations(SharedState& st, bool& noMove, bool& stop, bool) {
    bool moved = false;
    for (int i = 0, r = fnReservesInUse(st); i < r; ++i) {
        int top = fnPileTopCard(fnPile(st.ReservePiles, i));
        if (top > 0 && offer(st, top, noMove)) moved = true;
        if (st.AutoplayStop) {
            stop = true;
            break;
        }
    }
    return moved;
}

bool fnAutoplayWasteToFoundation(SharedState& st, bool& noMove, bool& stop) {
    bool moved = false;
    int top = fnPileTopCard(fnPile(st.StockPiles, kWasteIndex));
    if (top > 0 && st.GameDef[gd::WasteNotPlayed] != kWasteNotPlayed)
        moved = offer(st, top, noMove);
    if (st.AutoplayStop) stop = true;
    return moved;
}

bool fnAutoplayTableausToFoundations(SharedState& st, bool& noMove, bool& stop,
                                     bool stopAfterFirst) {
    bool moved = false;
    for (int i = 0, t = fnTableausInUse(st); i < t; ++i) {
        int top = fnPileTopCard(fnPile(st.TableauPiles, i));
        if (top > 0) {
            if (fnSwitchNotNo(st, pref::AutomaticFaceUp) && fnIsCardFaceDown(st, top))
                fnTurnCardFaceUp(st, top, i);
            if (offer(st, top, noMove)) {
                moved = true;
                if (stopAfterFirst) break;
            }
        }
        if (st.AutoplayStop) {
            stop = true;
            break;
        }
    }
    return moved;
}

bool fnAutoplay(SharedState& st) {
    // The switch may be turned on at any time; it plays only a game that runs.
    if (!st.AutoplayOn || !st.GameRunning) return false;
    bool stopAfterFirst = st.GameDef[gd::ReserveCount] >= 1;
    st.AutoplayStop = false;
    bool result = false, stop = false;
    for (;;) {
        bool noMove = true;
        while (fnAutoplayReservesToFoundations(st, noMove, stop, stopAfterFirst) && !stop) {
        }
        if (stop) break;
        fnAutoplayWasteToFoundation(st, noMove, stop);
        if (stop) break;
        fnAutoplayTableausToFoundations(st, noMove, stop, stopAfterFirst);
        if (stop || noMove) break;
        result = true;
    }
    if (st.GameWonFlag) st.view->gameWon();
    st.AutoplayStop = false;
    return result;
}

bool fnAutoplayUntilStill(SharedState& st) {
    bool any = false;
    while (fnAutoplay(st)) {
        any = true;
        fnAutoFillEmptyTableaus(st);
    }
    return any;
}

} // namespace kst
