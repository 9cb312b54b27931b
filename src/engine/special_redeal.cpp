#include "engine/special_redeal.h"

#include <algorithm>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/cards.h"
#include "engine/move_log.h"
#include "engine/pile_names.h"
#include "engine/piles.h"
#include "engine/play_prefs.h"

namespace kst {

namespace {

constexpr int kRotateKind = 7, kToStockKind = 4, kToStockKind2 = 5;
constexpr int kFillUpKind = 1, kFillUpNoWrapKind = 6;

// The stock-group pile where gathered cards collect and new piles are dealt from.
int stockSlot(const SharedState& st) {
    bool wasteSlot = (st.GameDef[gd::StockCount] == 1 && st.GameDef[gd::StockOnTable] == 0 &&
                      st.GameDef[gd::WasteOnTable] == 1) ||
                     st.GameDef[gd::RedealKind] == kFillUpNoWrapKind;
    return wasteSlot ? kind::Waste : kind::Stock;
}

void playShuffle(SharedState& st) {
    st.view->playSound("Shuffle", fnSwitchYes(st, pref::SoundsShuffle));
}

void rotateFirstCards(SharedState& st) {
    for (int i = 0, t = fnTableausInUse(st); i < t; ++i) {
        std::string& pile = st.TableauPiles[size_t(i)];
        if (fnPileCardCount(pile) < 2) continue;
        int bottom = fnPileBottomCard(pile);
        fnSetCardFaceFlag(st.CardTable, bottom, "1");
        pile = pile.substr(3) + pile.substr(0, 3);
        playShuffle(st);
        std::string name = fnPileName(kind::Tableau, i);
        st.view->cardMoved({bottom, 1, name, 0, name});
    }
    st.view->pileChanged(fnPileName(kind::Stock, 0));
}

// Kinds 4 and 5: every tableau card, last pile first and each pile from the top down, goes to
// the slot; the first pile's bottom card ends on top.
void tableauToStock(SharedState& st) {
    int slot = stockSlot(st);
    std::string flag = slot == kind::Waste ? "1" : "0";
    int slotIndex = 0;
    std::vector<std::string>& slotList = *fnPileList(st, slot, slotIndex);
    for (int i = fnTableausInUse(st) - 1; i >= 0; --i) {
        std::string& pile = st.TableauPiles[size_t(i)];
        for (int k = fnPileCardCount(pile) - 1; k >= 0; --k) {
            int card = fnCardAt(pile, size_t(k) * 3);
            pile.resize(size_t(k) * 3);
            if (card <= 0) continue;
            fnAppendCardToList(st, slotList, slotIndex, card, flag);
            st.view->cardMoved(
                {card, 1, fnPileName(kind::Tableau, i), k, fnPileName(slot, 0), flag == "0"});
            st.view->countCard(card, kind::Tableau, false, true);
            st.view->countCard(card, slot, true, flag == "1");
            playShuffle(st);
        }
    }
}

// The other kinds: gather, interleave and deal the tableau again. The cards collect on the slot
// and leave it one by one, so that the piles always hold where every card lies.
void gatherAndDeal(SharedState& st) {
    int t = fnTableausInUse(st);
    int redealKind = st.GameDef[gd::RedealKind];
    int slot = stockSlot(st);
    std::string slotName = fnPileName(slot, 0);
    int slotIndex = 0;
    std::vector<std::string>& slotList = *fnPileList(st, slot, slotIndex);
    std::vector<int> gathered;
    for (int i = 0; i < t; ++i) {
        std::string& pile = st.TableauPiles[size_t(i)];
        // Gaps kept in a row go with the cards: the pile is dealt afresh.
        for (int k = fnPileCardCount(pile) - 1; k >= 0; --k) {
            int card = fnCardAt(pile, size_t(k) * 3);
            pile.resize(size_t(k) * 3);
            if (card <= 0) continue;
            gathered.push_back(card);
            bool faceDown = fnIsCardFaceDown(st, card);
            fnAppendCardToList(st, slotList, slotIndex, card, faceDown ? "0" : "1");
            st.view->cardMoved({card, 1, fnPileName(kind::Tableau, i), k, slotName, faceDown});
            st.view->countCard(card, kind::Tableau, false, true);
            playShuffle(st);
        }
    }
    if (t == 0) return;
    std::vector<int> deal = fnInterleaveGathered(gathered);

    // Where each card goes, worked out before any leaves the slot.
    int pileSize = st.GameDef[gd::TableauDealt];
    int faceMode = st.GameDef[gd::TableauFaceUp];
    std::string flag = pileSize == faceMode ? "1" : "0";
    bool fillUp = redealKind == kFillUpKind || redealKind == kFillUpNoWrapKind;
    std::vector<std::vector<int>> piles(static_cast<size_t>(t));
    int p = 0;
    for (int card : deal) {
        if (fillUp && int(piles[size_t(p)].size()) >= pileSize) {
            // Kind 1 starts again at the first pile; kind 6 never wraps, so its last pile takes
            // whatever is left rather than losing it.
            if (p + 1 < t)
                ++p;
            else if (redealKind == kFillUpKind)
                p = 0;
        }
        piles[size_t(p)].push_back(card);
        if (!fillUp) p = (p + 1) % t;
    }
    for (const auto& cards : piles)
        for (size_t k = 0; k < cards.size(); ++k) {
            bool turnedUp = k + 1 == cards.size() && pileSize != faceMode && faceMode == 1;
            fnSetCardFaceFlag(st.CardTable, cards[k], turnedUp ? "1" : flag);
        }

    // The dealt cards fly out pile by pile, or row by row when word 22 is 0.
    auto dealOne = [&](int i, int k) {
        int card = piles[size_t(i)][size_t(k)];
        std::string& slotPile = slotList[size_t(slotIndex)];
        int from = 0;
        for (int n = fnPileCardCount(slotPile) - 1; n >= 0; --n)
            if (fnCardAt(slotPile, size_t(n) * 3) == card) {
                from = n;
                slotPile.erase(size_t(n) * 3, 3);
                break;
            }
        st.TableauPiles[size_t(i)] += fnCardText(card);
        st.view->cardMoved(
            {card, 1, slotName, from, fnPileName(kind::Tableau, i), fnIsCardFaceDown(st, card)});
        st.view->countCard(card, kind::Tableau, true, !fnIsCardFaceDown(st, card));
        playShuffle(st);
    };
    if (st.GameDef[gd::DealOrder] != 0) {
        for (int i = 0; i < t; ++i)
            for (int k = 0; k < int(piles[size_t(i)].size()); ++k)
                dealOne(i, k);
    } else {
        size_t deepest = 0;
        for (const auto& cards : piles)
            deepest = std::max(deepest, cards.size());
        for (size_t k = 0; k < deepest; ++k)
            for (int i = 0; i < t; ++i)
                if (k < piles[size_t(i)].size()) dealOne(i, int(k));
    }
    st.view->pileChanged(slotName);
    if (redealKind == kFillUpNoWrapKind) {
        st.view->pileChanged(fnPileName(kind::Stock, 0));
        st.view->pileChanged(fnPileName(kind::Waste, 0));
    }
}

} // namespace

std::vector<int> fnInterleaveGathered(std::vector<int> gathered) {
    std::vector<int> deal;
    deal.reserve(gathered.size());
    size_t index = gathered.size() / 2;
    while (!gathered.empty()) {
        if (index >= gathered.size()) index = 0;
        deal.push_back(gathered[index]);
        gathered.erase(gathered.begin() + long(index));
        index += deal.size() % 2 == 1 ? 2 : 5;
    }
    return deal;
}

void fnRedealTableau(SharedState& st) {
    fnUndoLogSetLast(st, 3);
    int redealKind = st.GameDef[gd::RedealKind];
    if (redealKind == kRotateKind)
        rotateFirstCards(st);
    else if (redealKind == kToStockKind || redealKind == kToStockKind2)
        tableauToStock(st);
    else
        gatherAndDeal(st);
    // The cards went one by one; the whole tableau is new, and the table shows it so.
    st.view->tableChanged();
}

} // namespace kst
