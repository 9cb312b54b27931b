// The moves the engine makes by itself after a move: completed runs, fours of a kind, partner
// cards, re-sorted foundations and uncovered cards turned up.
#include <algorithm>
#include <string>
#include <vector>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/build_rules.h"
#include "engine/cards.h"
#include "engine/game_moves.h"
#include "engine/history.h"
#include "engine/move_executor.h"
#include "engine/pile_names.h"
#include "engine/piles.h"
#include "engine/play_prefs.h"

namespace kst {

namespace {

constexpr int kRunFoundation = 82, kSuitRunFoundation = 83;
constexpr int kSameSuitKind = 0, kAlternateColoursKind = 3;
constexpr int kRunLength = 13;

// A follow-up move folded into the undo step before it.
void followUp(SharedState& st, int card, std::string_view target, bool& leftTableau) {
    int saved = st.MovingCards;
    st.MovingCards = 1;
    if (fnExecuteFollowUp(st, card, target, leftTableau)) fnMergeUndoSteps(st, 1);
    st.MovingCards = saved;
}

// The top 13 cards of the pile run face up from the ace on top down to the king.
bool topIsFullRun(const SharedState& st, int index, int base) {
    std::string_view pile = fnPile(st.TableauPiles, index);
    int count = fnPileCardCount(pile);
    int kind = st.GameDef[size_t(gd::TableauBuildKind + index)];
    int top = fnPileTopCard(pile);
    int above = 0;
    for (int k = 1; k <= kRunLength; ++k) {
        int card = fnCardAt(pile, size_t(count - k) * 3);
        if (fnCardRank(card) != k || fnIsCardFaceDown(st, card)) return false;
        if (k > 1) {
            if (base == kRunFoundation) {
                if (kind == kAlternateColoursKind && fnIsRedCard(card) == fnIsRedCard(above))
                    return false;
                if (kind == kSameSuitKind && fnCardSuit(card) != fnCardSuit(top)) return false;
            } else if (fnCardSuit(card) != fnCardSuit(top)) {
                return false;
            }
        }
        above = card;
    }
    return true;
}

} // namespace

void fnAutoRemoveFullRun(SharedState& st, int index) {
    if (fnPileCount(st.TableauPiles, index) < kRunLength) return;
    int target = -1;
    bool runFoundations = false;
    for (int f = 0, n = fnFoundationsInUse(st); f < n; ++f) {
        int base = st.GameDef[size_t(gd::FoundationBase + f)];
        if (base != kRunFoundation && base != kSuitRunFoundation) continue;
        runFoundations = true;
        if (fnPile(st.FoundationPiles, f).empty()) {
            target = f;
            break;
        }
    }
    if (!runFoundations || target < 0) return;
    int base = st.GameDef[size_t(gd::FoundationBase + target)];
    int top = fnPileTopCard(fnPile(st.TableauPiles, index));
    if (!topIsFullRun(st, index, base) || !fnCanPlaceOnSpecialFoundation(st, kRunFoundation, top))
        return;
    std::string dest = st.geometry.FoundationX[size_t(target)] < 0
                           ? std::string("Waste")
                           : fnPileName(kind::Foundation, target);
    bool leftTableau = false;
    for (int k = 0; k < kRunLength; ++k)
        followUp(st, fnPileTopCard(fnPile(st.TableauPiles, index)), dest, leftTableau);
    if (leftTableau) fnTurnUncoveredCards(st);
}

void fnDiscardFourOfAKind(SharedState& st, int index) {
    std::string_view pile = fnPile(st.TableauPiles, index);
    int count = fnPileCardCount(pile);
    if (count < 4) return;
    int rank = fnCardRank(fnPileTopCard(pile));
    for (int k = 2; k <= 4; ++k)
        if (fnCardRank(fnCardAt(pile, size_t(count - k) * 3)) != rank) return;
    bool leftTableau = false;
    for (int k = 0; k < 4; ++k)
        followUp(st, fnPileTopCard(fnPile(st.TableauPiles, index)), "Waste", leftTableau);
    if (leftTableau) fnTurnUncoveredCards(st);
}

void fnReorderFoundation(SharedState& st, int index) {
    if (index < 0 || index >= kFoundationPiles) return;
    std::string& pile = st.FoundationPiles[size_t(index)];
    std::vector<int> cards;
    for (size_t p = 0; p + 3 <= pile.size(); p += 3)
        cards.push_back(fnCardAt(pile, p));
    std::stable_sort(cards.begin(), cards.end());
    pile.clear();
    for (int c : cards)
        pile += fnCardText(c);
    st.view->pileChanged(fnPileName(kind::Foundation, index));
    if (cards.size() > 1) st.view->playSound("Reorder", true);
}

void fnGame30AutoMoveToDest(SharedState& st, int card) {
    int partner = fnCardRank(card) == 11 ? card - 10 : card - 1;
    int j = -1;
    for (int f = 0; f < kFoundationPiles && j < 0; ++f)
        if (fnPileTopCard(fnPile(st.FoundationPiles, f)) == card) j = f;
    // The partner's foundation is four before the card's; there is none before the first.
    if (j < 4 || fnFindCardSpot(st, partner).pileKind == kind::NotFound) return;
    bool leftTableau = false;
    followUp(st, partner, fnPileName(kind::Foundation, j - 4), leftTableau);
    st.view->pileChanged(fnPileName(kind::Foundation, j));
    if (leftTableau) fnTurnUncoveredCards(st);
}

bool fnAutoFaceUpTableaus(SharedState& st) {
    if (!fnSwitchNotNo(st, pref::AutomaticFaceUp)) return false;
    bool turned = false;
    for (int i = 0, t = fnTableausInUse(st); i < t; ++i) {
        int top = fnPileTopCard(fnPile(st.TableauPiles, i));
        if (top > 0 && fnIsCardFaceDown(st, top)) {
            fnTurnCardFaceUp(st, top, i);
            turned = true;
        }
    }
    return turned;
}

void fnTurnCardFaceUp(SharedState& st, int card, int index) {
    // The cards of a game that is not running stay as it left them.
    if (!st.GameRunning) return;
    fnPushPileHistory(st, true, false);
    fnSetCardFaceFlag(st.CardTable, card, "1");
    st.view->cardTurnedUp(card, fnPileName(kind::Tableau, index));
    st.view->playSound("Face_up", fnSwitchYes(st, pref::SoundsFaceUp));
    st.view->countCard(card, kind::Tableau, true, true);
}

} // namespace kst
