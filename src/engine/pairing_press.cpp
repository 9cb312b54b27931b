#include "engine/pairing_press.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "app/table_view.h"
#include "engine/cards.h"
#include "engine/game_moves.h"
#include "engine/grid_checks.h"
#include "engine/move_executor.h"
#include "engine/piles.h"

namespace kst {

namespace {

// The game types with rules of their own; any other type removes a selection adding up to the
// rule word.
constexpr int kTensOrFifteens = 1, kPairSum = 7, kMonteCarlo = 8, kSameRankPairs = 14,
              kSameRankPairsGrid = 16, kElevens = 17, kEighteens = 18, kDecade = 20, kPushPin = 21,
              kRoyalMarriage = 22, kSevens = 23, kNines = 24, kIsabel = 25, kElevensFaceDown = 26;
// Royal Marriage's end cards (the queen and king of hearts) are never removed.
constexpr int kQueenOfHearts = 12, kKingOfHearts = 13;

int gameType(const SharedState& st) {
    return st.GameDef[gd::GameType];
}

std::vector<int> selectedCards(const SharedState& st) {
    std::vector<int> cards;
    std::string_view sel = st.FoundationPiles[0];
    for (size_t p = 0; p + 3 <= sel.size(); p += 3)
        cards.push_back(fnCardAt(sel, p));
    return cards;
}

// What the rules ask of the selected ranks.
struct Ranks {
    std::vector<int> r;
    int count() const { return int(r.size()); }
    int sum() const {
        int s = 0;
        for (int x : r)
            s += x;
        return s;
    }
    int countIf(bool (*pred)(int)) const { return int(std::count_if(r.begin(), r.end(), pred)); }
    bool allSame() const {
        return std::all_of(r.begin(), r.end(), [&](int x) { return x == r.front(); });
    }
    // Some rank above `from` appears twice.
    bool repeatAbove(int from) const {
        for (size_t i = 0; i < r.size(); ++i)
            for (size_t j = i + 1; j < r.size(); ++j)
                if (r[i] > from && r[i] == r[j]) return true;
        return false;
    }
    // Exactly the given ranks, each once.
    bool exactly(std::vector<int> ranks) const {
        std::vector<int> mine = r;
        std::sort(mine.begin(), mine.end());
        std::sort(ranks.begin(), ranks.end());
        return mine == ranks;
    }
};

Ranks ranksOf(const std::vector<int>& cards) {
    Ranks out;
    for (int c : cards)
        out.r.push_back(fnCardRank(c));
    return out;
}

bool below10(int r) {
    return r < 10;
}
bool tenOrFace(int r) {
    return r >= 10;
}
bool upTo10(int r) {
    return r <= 10;
}
bool face(int r) {
    return r >= 11;
}
bool ace(int r) {
    return r == 1;
}

bool elevensBreak(const Ranks& k) {
    const int low = k.countIf(upTo10), high = k.countIf(face);
    return (low > 0 && high > 0) || k.repeatAbove(10) || (low > 0 && k.count() > 2);
}

bool elevensComplete(const Ranks& k) {
    return (k.count() == 2 && k.countIf(upTo10) == 2 && k.sum() == 11) || k.exactly({11, 12, 13});
}

// A same-rank pair game: at most two cards, of one rank.
bool sameRankBreak(const Ranks& k) {
    return k.count() > 2 || !k.allSame();
}

// The 0-based tableau pile that holds the card, -1 for none. A selected card is also in the
// selection (foundation 1), so the general search would find it there first.
int tableauPileOf(const SharedState& st, int card) {
    const std::string text = fnCardText(card);
    for (int i = 0, t = fnTableausInUse(st); i < t; ++i)
        if (fnCardInString(text, fnPile(st.TableauPiles, i))) return i;
    return -1;
}

// Monte Carlo: the two cards lie in neighbouring piles of the five-column grid.
bool monteCarloNeighbours(const SharedState& st, const std::vector<int>& cards) {
    if (cards.size() != 2) return true;
    const int a = tableauPileOf(st, cards[0]), b = tableauPileOf(st, cards[1]);
    return a >= 0 && b >= 0 && fnGridAdjacent5(a, b);
}

} // namespace

bool fnIsSelectionPairingGame(const SharedState& st) {
    return st.GameDef[gd::PairSum] != 0;
}

bool fnSelectionBreaksRule(const SharedState& st) {
    const std::vector<int> cards = selectedCards(st);
    const Ranks k = ranksOf(cards);
    switch (gameType(st)) {
    case kMonteCarlo:
        return k.count() > 2 || !k.allSame() || !monteCarloNeighbours(st, cards);
    case kDecade:
        return false;
    case kPushPin:
    case kRoyalMarriage: {
        const bool endCard =
            gameType(st) == kRoyalMarriage && std::any_of(cards.begin(), cards.end(), [](int c) {
                return c == kQueenOfHearts || c == kKingOfHearts;
            });
        return k.count() > 2 || !fnGridPileMatchCheck(st) || endCard;
    }
    case kSevens:
        return !fnGridPileMatchCheck(st);
    case kIsabel:
        return sameRankBreak(k);
    case kSameRankPairs:
    case kSameRankPairsGrid:
        return sameRankBreak(k) || std::any_of(cards.begin(), cards.end(),
                                               [&](int c) { return !fnFindCardPile(st, c); });
    case kTensOrFifteens: {
        const int low = k.countIf(below10), high = k.countIf(tenOrFace);
        return (low > 0 && high > 0) || (high > 0 && !k.allSame()) ||
               (st.GameDef[gd::PairSum] == 10 && low > 0 && k.count() > 2);
    }
    case kElevens:
        return elevensBreak(k);
    case kElevensFaceDown:
        return elevensBreak(k) || k.count() > 3;
    case kEighteens: {
        const int faces = k.countIf(face), aces = k.countIf(ace);
        return k.count() > 4 || faces > 1 || k.count() - faces > 3 || (aces > 0 && k.count() > 1) ||
               !fnRanksAllDistinct(st.FoundationPiles[0]);
    }
    case kNines: {
        const int low = k.countIf(below10), high = k.countIf(tenOrFace);
        return (low > 0 && high > 0) || k.repeatAbove(9) || (low > 0 && k.count() > 2);
    }
    case kPairSum:
        return k.count() > 2;
    default:
        return false;
    }
}

bool fnSelectionComplete(const SharedState& st) {
    const std::vector<int> cards = selectedCards(st);
    const Ranks k = ranksOf(cards);
    const int target = st.GameDef[gd::PairSum];
    switch (gameType(st)) {
    case kMonteCarlo:
        return k.count() == 2 && k.allSame() && monteCarloNeighbours(st, cards);
    case kDecade: {
        int sum = 0;
        for (int r : k.r)
            sum += std::min(r, 10);
        return fnGridPileMatchCheck(st) && (sum == 10 || sum == 20 || sum == 30) && k.count() >= 2;
    }
    case kPushPin:
    case kRoyalMarriage:
        return fnGridPileMatchCheck(st) && fnGridPairCheck(st);
    case kSevens:
        return fnGridPileMatchCheck(st) && k.sum() > 0 && k.sum() % 7 == 0;
    case kIsabel:
    case kSameRankPairs:
    case kSameRankPairsGrid:
        return k.count() == 2 && k.allSame();
    case kTensOrFifteens: {
        const int low = k.countIf(below10);
        const bool fourOfARank = k.count() == 4 && k.allSame() && k.r.front() >= 10;
        const bool fifteen = target == 15 && low == k.count() && k.sum() == 15;
        const bool ten = target == 10 && k.count() == 2 && low == 2 && k.sum() == 10;
        return fourOfARank || fifteen || ten;
    }
    case kElevens:
    case kElevensFaceDown:
        return elevensComplete(k);
    case kEighteens: {
        if (k.count() == 1) return k.r.front() == 1;
        int others = 0;
        for (int r : k.r)
            if (r >= 2 && r <= 10) others += r;
        return k.count() == 4 && k.countIf(face) == 1 &&
               k.countIf([](int r) { return r >= 2 && r <= 10; }) == 3 && others == 18;
    }
    case kNines:
        return (k.count() >= 1 && k.count() <= 2 && k.countIf(below10) == k.count() &&
                k.sum() == 9) ||
               k.exactly({10, 11, 12, 13});
    default:
        return k.count() > 0 && k.sum() == target;
    }
}

void fnPairingCardPress(SharedState& st, int card) {
    if (card <= 0) return;
    const int pile = tableauPileOf(st, card);
    if (pile < 0) return;
    const int type = gameType(st);
    if (fnIsCardFaceDown(st, card)) {
        const bool turns = type == kIsabel || type == kElevensFaceDown;
        if (turns && fnPileTopCard(fnPile(st.TableauPiles, pile)) == card)
            fnTurnCardFaceUp(st, card, pile);
        return;
    }
    std::string& sel = st.FoundationPiles[0];
    if (fnCardInString(fnCardText(card), sel)) {
        // Leaving the selection is always allowed.
        fnFindCardInPile(st.FoundationPiles, 0, card, FindDelete);
        st.view->cardHighlighted(card, false);
        return;
    }
    sel += fnCardText(card);
    if (fnSelectionBreaksRule(st)) {
        st.ui->beep(0);
        fnFindCardInPile(st.FoundationPiles, 0, card, FindDelete);
        return;
    }
    st.view->cardHighlighted(card, true);
    if (!fnSelectionComplete(st)) return;
    fnExecuteMove(st, 0, "Selezionate_Dest");
    if (st.PlayState[ps::ExitRequested] != 1 && type != kMonteCarlo)
        fnExecuteMove(st, 0, "Selezionate_Fila");
    if (st.GameWonFlag) st.view->gameWon();
}

bool fnPairingStockPress(SharedState& st) {
    const int type = gameType(st);
    if (type == kMonteCarlo) {
        fnExecuteMove(st, 0, "Stock_To_Pile_Monte_Carlo");
    } else if (type >= kDecade && type <= kSevens) {
        fnExecuteMove(st, 0, "Add_Tableaus");
    } else {
        return false;
    }
    if (st.GameWonFlag) st.view->gameWon();
    return true;
}

} // namespace kst
