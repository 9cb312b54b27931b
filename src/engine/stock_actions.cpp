#include "engine/stock_actions.h"

#include <string>
#include <vector>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/cards.h"
#include "engine/game_moves.h"
#include "engine/history.h"
#include "engine/move_call.h"
#include "engine/move_executor.h"
#include "engine/move_log.h"
#include "engine/pile_names.h"
#include "engine/piles.h"
#include "engine/play_prefs.h"
#include "engine/special_redeal.h"

namespace kst {

namespace {

constexpr int kPyramidGame = 4, kCountedDealGame = 28, kFourOfAKindGame = 29;
constexpr int kGridSpread = 8;
constexpr int kRedealPauseMs = 100;

std::string& stockPile(SharedState& st) {
    return st.StockPiles[kStockIndex];
}

// Takes the stock's top card off the stock (0 when it is empty).
int takeStockTop(SharedState& st) {
    std::string& stock = stockPile(st);
    int card = fnPileTopCard(stock);
    if (card != 0) stock.resize(stock.size() - 3);
    return card;
}

bool redealArmed(const SharedState& st) {
    return st.PlayState[ps::StockHintShown] == 1;
}

// The press on the empty stock shows the pressed look and arms the redeal for the release.
void armRedeal(SharedState& st) {
    st.view->stockRedealMark(true);
    st.PlayState[ps::StockHintShown] = 1;
}

// Turns the whole waste back into the stock, its top card ending at the bottom of the stock.
void plainRedeal(SharedState& st) {
    ++st.PlayState[ps::PassNumber];
    fnPushPileHistory(st, true, false);
    fnUndoLogAddCode(st, logev::PlainRedeal);
    std::string flag = st.GameDef[gd::StockFaceDown] == 0 ? "1" : "0";
    bool animate = fnSwitchNotNo(st, pref::RedealAnimation);
    if (animate) st.view->playSoundLoop("Redeal", fnSwitchYes(st, pref::SoundsRedeal));
    std::string& waste = st.StockPiles[kWasteIndex];
    while (!waste.empty()) {
        int card = fnPileTopCard(waste);
        int slot = fnPileCount(st.StockPiles, kWasteIndex) - 1;
        fnAppendCardToList(st, st.StockPiles, kStockIndex, card, flag);
        waste.resize(waste.size() - 3);
        st.view->cardMoved({card, 1, fnPileName(kind::Waste, 0), slot, fnPileName(kind::Stock, 0),
                            st.GameDef[gd::StockFaceDown] == 1,
                            animate ? Flight::Redeal : Flight::None});
    }
    if (animate) {
        // The empty waste shows a moment before the sound stops and the click deals on.
        st.view->pileChanged(fnPileName(kind::Waste, 0));
        st.view->delay(kRedealPauseMs);
        st.view->stopSound();
    }
    // The selection of a pyramid forgets a card that went back into the stock.
    std::string& selection = st.FoundationPiles[0];
    if (st.GameDef[gd::GameType] == kPyramidGame && !selection.empty()) {
        int bottom = fnPileBottomCard(stockPile(st));
        int selected = fnCardAt(selection, 0) == bottom                            ? 0
                       : selection.size() >= 6 && fnCardAt(selection, 3) == bottom ? 3
                                                                                   : -1;
        if (selected >= 0) {
            selection.erase(size_t(selected), 3);
            st.view->cardHighlighted(bottom, false);
        }
    }
    st.view->countAllCards();
}

// Deals word 20 cards from the stock to the waste or the second waste.
void dealFromStock(SharedState& st, MoveCall& call, bool pushed) {
    if (stockPile(st).empty() || st.GameDef[gd::CardsPerClick] < 1) return;
    if (!pushed) fnPushPileHistory(st, true, false);
    int targetKind = call.target == "Mazzo_Vis" ? kind::Waste : kind::SecondWaste;
    int listIndex = 0;
    std::vector<std::string>& target = *fnPileList(st, targetKind, listIndex);
    for (int n = 0; n < st.GameDef[gd::CardsPerClick] && !stockPile(st).empty(); ++n) {
        int slot = fnPileCount(st.StockPiles, kStockIndex) - 1;
        int card = takeStockTop(st);
        fnAppendCardToList(st, target, listIndex, card, "1");
        st.view->cardMoved({card, 1, fnPileName(kind::Stock, 0), slot, fnPileName(targetKind, 0)});
        if (targetKind == kind::SecondWaste) st.view->countCard(card, kind::Stock, false, true);
        st.view->countCard(card, targetKind, true, true);
        st.view->playSound("Stock", fnSwitchYes(st, pref::SoundsStock));
        call.counted = true;
    }
    if (st.GameDef[gd::GameType] == kCountedDealGame) {
        ++st.CountedEvents;
        // Added, not set: the same click's redeal has marked this step already.
        fnUndoLogAddCode(st, logev::CountedDeal);
    }
}

// Lays the stock's top card face up on a tableau pile or reserve, as the deal actions do.
void dealOneTo(SharedState& st, int targetKind, int index) {
    int slot = fnPileCount(st.StockPiles, kStockIndex) - 1;
    int card = takeStockTop(st);
    if (stockPile(st).empty()) st.view->pileChanged(fnPileName(kind::Stock, 0));
    if (targetKind == kind::Tableau && st.GameDef[gd::TableauSpread] == kGridSpread)
        st.TableauPiles[0] += "000";
    int listIndex = index;
    fnAppendCardToList(st, *fnPileList(st, targetKind, listIndex), listIndex, card, "1");
    st.view->cardMoved({card, 1, fnPileName(kind::Stock, 0), slot, fnPileName(targetKind, index)});
    st.view->countCard(card, kind::Stock, false, true);
    st.view->countCard(card, targetKind, true, true);
    st.view->playSound("Shuffle", fnSwitchYes(st, pref::SoundsShuffle));
}

} // namespace

bool fnPassesRemain(const SharedState& st) {
    int passes = st.GameDef[gd::Passes];
    return passes == -1 || passes > st.PlayState[ps::PassNumber];
}

void fnStockClickBranch(SharedState& st, MoveCall& call) {
    bool pushed = false;
    bool stockEmpty = stockPile(st).empty();
    int redealKind = st.GameDef[gd::RedealKind];
    bool plainStep = true;
    if (redealKind > 0 && fnPassesRemain(st)) {
        plainStep = false;
        if (stockEmpty || redealKind == 6) {
            if (redealArmed(st)) {
                fnPushPileHistory(st, true, false);
                ++st.PlayState[ps::PassNumber];
                fnRedealTableau(st);
                call.counted = true;
                return;
            }
            armRedeal(st);
        }
    }
    if (plainStep && call.target == "Mazzo_Vis" && stockEmpty &&
        fnPileCount(st.StockPiles, kWasteIndex) >= 2 && fnPassesRemain(st)) {
        if (redealArmed(st)) {
            plainRedeal(st);
            pushed = true;
        } else {
            armRedeal(st);
        }
    }
    dealFromStock(st, call, pushed);
}

void fnDealActionBranch(SharedState& st, MoveCall& call) {
    if (stockPile(st).empty()) return;
    std::string_view t = call.target;
    if (t != "Fill_Tableaus") fnPushPileHistory(st, true, false);
    bool reserves = t.substr(0, 11) == "Add_Reserve";
    int first = 0, last = reserves ? fnReservesInUse(st) : fnTableausInUse(st);
    if (t.substr(0, 12) == "Add_Reserve_") {
        // One reserve; a name that numbers none deals to none.
        int n = fnPileNumber(t, "Add_Reserve_", 1);
        bool named = n >= 1 && n <= kReservePiles;
        first = named ? n - 1 : 0;
        last = named ? n : 0;
    }
    for (int i = first; i < last; ++i) {
        int mode = reserves                   ? st.GameDef[size_t(gd::ReserveDealGives + i)]
                   : t == "Add_Tableaus_Last" ? 1
                   : t == "Fill_Tableaus"     ? (fnPile(st.TableauPiles, i).empty() ? 1 : 0)
                                              : st.GameDef[size_t(gd::AddTableausGives + i)];
        if (mode < 1 || mode > 4) continue;
        if (stockPile(st).empty()) break;
        dealOneTo(st, reserves ? kind::Reserve : kind::Tableau, i);
        fnAutoRemoveFullRun(st, i);
    }
    if (st.GameDef[gd::GameType] == kFourOfAKindGame)
        for (int i = first; i < last; ++i)
            fnDiscardFourOfAKind(st, i);
    call.counted = true;
}

void fnRefillSelectionGapsBranch(SharedState& st, MoveCall& call) {
    for (int i = 0, t = fnTableausInUse(st); i < t; ++i)
        if (fnPile(st.TableauPiles, i).empty() && !stockPile(st).empty())
            dealOneTo(st, kind::Tableau, i);
    call.counted = true;
}

void fnMonteCarloBranch(SharedState& st, MoveCall& call) {
    call.counted = true;
    int t = fnTableausInUse(st);
    bool anyEmpty = false, gap = false;
    for (int i = 0; i < t; ++i) {
        bool empty = fnPile(st.TableauPiles, i).empty();
        if (!empty && anyEmpty) gap = true;
        anyEmpty = anyEmpty || empty;
    }
    if (!(stockPile(st).empty() ? gap : anyEmpty)) return;
    // The press is a move of the player's own, taken back on its own; the refill below is part
    // of it.
    fnPushPileHistory(st, true, false);
    st.FoundationPiles[0].clear();
    st.view->tableChanged();
    for (int i = 0; i < t; ++i) {
        if (!st.TableauPiles[size_t(i)].empty()) continue;
        int j = i + 1;
        while (j < t && st.TableauPiles[size_t(j)].empty())
            ++j;
        if (j == t) break;
        st.TableauPiles[size_t(i)] = std::move(st.TableauPiles[size_t(j)]);
        st.TableauPiles[size_t(j)].clear();
        const std::string& moved = st.TableauPiles[size_t(i)];
        st.view->cardMoved({fnPileBottomCard(moved), fnPileCount(st.TableauPiles, i),
                            fnPileName(kind::Tableau, j), 0, fnPileName(kind::Tableau, i)});
        st.view->playSound("Shuffle", fnSwitchYes(st, pref::SoundsTableau));
    }
    fnRefillSelectionGapsBranch(st, call);
}

void fnFillTableausAction(SharedState& st) {
    if (st.GameDef[gd::RefillAfterFirstMove] != 1 || st.PlayState[ps::MovesSinceDeal] != 1) return;
    st.PlayState[ps::MovesSinceDeal] = 2;
    fnExecuteMove(st, 0, "Fill_Tableaus");
}

bool fnAutoFillEmptyTableaus(SharedState& st) {
    int mode = st.GameDef[gd::RefillSource];
    if (st.GameDef[gd::FirstMoveToFoundation] != 0 && st.PlayState[ps::MovesSinceDeal] == 0)
        return false;
    bool stockAndWasteEmpty = stockPile(st).empty() && fnPile(st.StockPiles, kWasteIndex).empty();
    if (mode == 0 || (mode == 1 && fnPile(st.ReservePiles, 0).empty()) ||
        ((mode == 2 || mode == 3) && stockAndWasteEmpty) ||
        (mode == 4 && fnLogCountCode(st.UndoLog, logev::TableauMove) > 0))
        return false;
    auto top = [&](int group) { return fnPileTopCard(fnPile(st.StockPiles, group)); };
    int gridPiles = st.GameDef[gd::GridRows] * st.GameDef[gd::GridColumns];
    bool met = false;
    for (int i = 0, t = fnTableausInUse(st); i < t; ++i) {
        if (!fnPile(st.TableauPiles, i).empty()) continue;
        met = true;
        switch (mode) {
        case 1:
            fnMoveCardToTableau(st, i, fnPileTopCard(fnPile(st.ReservePiles, 0)));
            break;
        case 2:
        case 4:
            if (i >= gridPiles)
                fnMoveCardToTableau(st, i, top(kWasteIndex) ? top(kWasteIndex) : top(kStockIndex));
            break;
        case 3:
            fnMoveCardToTableau(st, i, top(kStockIndex) ? top(kStockIndex) : top(kWasteIndex));
            break;
        case 5:
            for (int n = 0; n < 3 && top(kWasteIndex) != 0; ++n)
                fnMoveCardToTableau(st, i, top(kWasteIndex));
            break;
        default:
            break;
        }
    }
    return met;
}

void fnMoveCardToTableau(SharedState& st, int index, int card) {
    if (card <= 0) return;
    int saved = st.MovingCards;
    st.MovingCards = 1;
    if (fnExecuteMove(st, card, fnPileName(kind::Tableau, index))) fnMergeUndoSteps(st, 1);
    st.MovingCards = saved;
}

} // namespace kst
