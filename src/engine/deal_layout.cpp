#include "engine/deal_layout.h"

#include <algorithm>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/build_rules.h"
#include "engine/cards.h"
#include "engine/deal_number.h"
#include "engine/piles.h"
#include "engine/score.h"

namespace kst {

namespace {

constexpr int kAce = 1, kQueen = 12, kKing = 13;
constexpr int kAnyFoundation = -1;
// The poker grid scores its hands, not its foundations.
constexpr int kPokerSquareGameType = 9;

int word(const SharedState& st, int n) {
    return st.GameDef[size_t(n)];
}

bool validIndex(const std::vector<std::string>& list, int index) {
    return index >= 0 && size_t(index) < list.size();
}

// Takes the card out of the deck; false when the deck no longer holds it.
bool takeFromDeck(std::vector<int>& deck, int code) {
    auto it = std::find(deck.begin(), deck.end(), code);
    if (code <= 0 || it == deck.end()) return false;
    deck.erase(it);
    return true;
}

int firstOfRank(const std::vector<int>& deck, int rank) {
    for (int code : deck)
        if (fnCardRank(code) == rank) return code;
    return 0;
}

void turnAllFaceUp(SharedState& st, std::string_view pile) {
    fnSetPileFaceFlags(st, pile, fnPileCardCount(pile), "1");
}

int longestTableau(const SharedState& st) {
    int longest = 0;
    for (int i = 0, t = fnTableausInUse(st); i < t; ++i)
        longest = std::max(longest, fnPileCount(st.TableauPiles, i));
    return longest;
}

// The starter card of foundation i, 0 for none.
int starterCard(const SharedState& st, const std::vector<int>& deck, int i) {
    int code = word(st, gd::FoundationStarter + i);
    int cards = word(st, gd::CardCount);
    int first = deck.empty() ? 0 : deck.front();
    switch (code) {
    case 0:
    case 92:
    case 96:
        return 0;
    case 20:
        return first;
    case 21: {
        bool used[4] = {};
        for (int f = 0; f < i; ++f) {
            std::string_view pile = fnPile(st.FoundationPiles, f);
            if (!pile.empty()) used[std::clamp(fnCardSuit(fnPileBottomCard(pile)), 0, 3)] = true;
        }
        for (int c : deck)
            if (!used[std::clamp(fnCardSuit(c), 0, 3)]) return c;
        return deck.empty() ? 0 : deck.back();
    }
    case 91: {
        if (first <= 0 || cards <= 0) return 0;
        int c = first + 13 * (i + 1);
        while (c > cards)
            c -= cards;
        return c;
    }
    case 93:
    case 94:
        return 13 * i + 1;
    case 95:
        if (i < 4) return 13 * (i + 1);
        return i < 8 ? 13 * (i - 4) + 1 : 0;
    default:
        if (code >= 51 && code <= 63) return firstOfRank(deck, code - 50);
        return code < 100 ? code + 13 * i : code - 100;
    }
}

void dealStarters(SharedState& st, std::vector<int>& deck) {
    for (int i = 0, f = fnFoundationsInUse(st); i < f; ++i) {
        if (word(st, gd::FoundationStarter + i) == 92) {
            st.GameDef[size_t(gd::FoundationBase + i)] = st.GameDef[gd::FoundationBase];
            continue;
        }
        int card = starterCard(st, deck, i);
        if (!takeFromDeck(deck, card)) continue;
        fnAppendCardToList(st, st.FoundationPiles, i, card, "1");
        st.GameDef[size_t(gd::FoundationBase + i)] =
            int16_t(fnCardRank(fnPileBottomCard(fnPile(st.FoundationPiles, i))));
        fnAddScore(st, 1, false);
    }
    int second = word(st, gd::SecondWasteStarter);
    if (second != 0) {
        int card = second > 100 ? second - 100 : second;
        if (takeFromDeck(deck, card)) {
            fnAppendCardToList(st, st.StockPiles, kSecondWasteIndex, card, "1");
            fnAddScore(st, 1, false);
        }
    }
}

// Deals count cards onto a pile and applies a face mode; the cards dealt.
int dealWithFaces(SharedState& st, int count, std::vector<int>& deck,
                  std::vector<std::string>& list, int index, int faceMode) {
    int before = fnPileCount(list, index);
    fnDealCardsToPile(st, count, deck, list, index);
    fnSetPileFaceFlags(st, fnPile(list, index), faceMode, "1");
    return fnPileCount(list, index) - before;
}

void dealPiles(SharedState& st, std::vector<int>& deck) {
    int t = fnTableausInUse(st);
    for (int i = 0; i < t; ++i) {
        int count = word(st, gd::TableauDealt + i);
        if (count > 1000)
            dealWithFaces(st, count, deck, st.TableauPiles, i, word(st, gd::TableauFaceUp + i));
    }
    fnDealCardsToPile(st, word(st, gd::StockDealt), deck, st.StockPiles, kStockIndex);
    if (word(st, gd::StockFaceDown) == 0) turnAllFaceUp(st, st.StockPiles[kStockIndex]);
    if (word(st, gd::WasteDealt) > 0) {
        fnDealCardsToPile(st, word(st, gd::WasteDealt), deck, st.StockPiles, kWasteIndex);
        turnAllFaceUp(st, st.StockPiles[kWasteIndex]);
    }
    for (int i = 0; i < t; ++i) {
        int count = word(st, gd::TableauDealt + i);
        if (count >= 1 && count <= 1000)
            dealWithFaces(st, count, deck, st.TableauPiles, i, word(st, gd::TableauFaceUp + i));
    }
    int second = dealWithFaces(st, word(st, gd::SecondWasteDealt), deck, st.StockPiles,
                               kSecondWasteIndex, kMaxCards);
    if (second > 0) fnAddScore(st, second, false);
    for (int i = 0, r = fnReservesInUse(st); i < r; ++i)
        if (word(st, gd::ReserveDealt + i) > 0)
            dealWithFaces(st, word(st, gd::ReserveDealt + i), deck, st.ReservePiles, i,
                          word(st, gd::ReserveFaceUp + i));
}

// One card from the deck onto foundation 1, face up; its rank, or 0 when the deck is empty.
int dealToFoundationOne(SharedState& st, std::vector<int>& deck) {
    if (deck.empty()) return 0;
    int card = deck.front();
    dealWithFaces(st, 1, deck, st.FoundationPiles, 0, 1);
    fnAddScore(st, 1, false);
    return fnCardRank(card);
}

// Frog-like games: the aces of reserve 1 start foundations 2, 3, ...; then the waste gives
// foundation 1 an ace and reserve 1 as many cards as it lost.
void dealGameType11(SharedState& st) {
    int moved = 0;
    for (;;) {
        std::string_view reserve = fnPile(st.ReservePiles, 0);
        int ace = 0;
        for (size_t p = 0; p + 3 <= reserve.size() && ace == 0; p += 3)
            if (fnCardRank(fnCardAt(reserve, p)) == kAce) ace = fnCardAt(reserve, p);
        if (ace == 0 || moved + 1 >= kFoundationPiles) break;
        fnFindCardInPile(st.ReservePiles, 0, ace, FindDelete);
        fnAppendCardToList(st, st.FoundationPiles, moved + 1, ace, "1");
        ++moved;
    }
    bool aceUp = false;
    std::string& waste = st.StockPiles[kWasteIndex];
    for (size_t pos = 0; pos + 3 <= waste.size(); pos += 3) {
        int card = fnCardAt(waste, pos);
        if (fnCardRank(card) == kAce) {
            waste.erase(pos, 3);
            fnAppendCardToList(st, st.FoundationPiles, 0, card, "1");
            aceUp = true;
        } else if (moved > 0) {
            waste.erase(pos, 3);
            fnAppendCardToList(st, st.ReservePiles, 0, card, "1");
            turnAllFaceUp(st, st.ReservePiles[0]);
            --moved;
        }
        if (moved == 0 && aceUp) break;
    }
}

// Starter 96: each tableau ace that goes up is replaced by the stock's (or waste's) top card.
void tableauAcesUp(SharedState& st) {
    int depth = longestTableau(st);
    for (int k = 0; k <= depth; ++k) {
        for (int p = 0, t = fnTableausInUse(st); p < t; ++p) {
            for (;;) {
                std::string_view pile = fnPile(st.TableauPiles, p);
                int card = fnCardAt(pile, size_t(3 * k));
                if (size_t(3 * k + 3) > pile.size() || fnCardRank(card) != kAce) break;
                if (!fnPlaceOnFoundation(st, card, kAnyFoundation)) break;
                int from = fnPileCount(st.StockPiles, kStockIndex) > 0 ? kStockIndex : kWasteIndex;
                int refill = fnPileTopCard(fnPile(st.StockPiles, from));
                if (refill <= 0) continue;
                st.StockPiles[size_t(from)].resize(st.StockPiles[size_t(from)].size() - 3);
                fnAppendCardToList(st, st.TableauPiles, p, refill, "1");
            }
        }
    }
}

void dealGameType22(SharedState& st) {
    if (fnRemoveCard(st, kKing) != kind::NotFound)
        st.StockPiles[kStockIndex].insert(0, fnCardText(kKing));
    if (fnRemoveCard(st, kQueen) != kind::NotFound)
        fnAppendCardToList(st, st.TableauPiles, 0, kQueen, "1");
}

// Patterns 2 and 4: a king (queen) starts each pile and the rest of the deck follows it.
void dealRankLedPiles(SharedState& st, std::vector<int>& deck, int rank) {
    int t = fnTableausInUse(st);
    if (t == 0) return;
    int lead = firstOfRank(deck, rank);
    if (takeFromDeck(deck, lead)) fnAppendCardToList(st, st.TableauPiles, 0, lead, "1");
    int pile = 0;
    for (int card : deck) {
        if (fnCardRank(card) == rank) pile = std::min(pile + 1, t - 1);
        fnAppendCardToList(st, st.TableauPiles, pile, card, "1");
    }
    deck.clear();
    fnDealtCardsToFoundations(st);
}

// Pattern 3: the tableau cards are dealt again so that no pile repeats a rank where that can be.
void dealDistinctRanks(SharedState& st) {
    int t = fnTableausInUse(st);
    std::vector<int> pool;
    for (int i = 0; i < t; ++i) {
        std::string& pile = st.TableauPiles[size_t(i)];
        for (size_t p = 0; p + 3 <= pile.size(); p += 3)
            if (int card = fnCardAt(pile, p); card > 0) pool.push_back(card);
        pile = std::string(pile.size() / 3 * 3, '0');
    }
    for (int i = 0; i < t; ++i) {
        std::string& pile = st.TableauPiles[size_t(i)];
        for (size_t gap = 0; gap + 3 <= pile.size() && !pool.empty(); gap += 3) {
            if (fnCardAt(pile, gap) != 0) continue;
            size_t pick = 0;
            while (pick < pool.size() && !fnInsertRankInGap(st.TableauPiles, i, pool[pick]))
                ++pick;
            // When no card of a missing rank is left, the gap takes the next card all the same.
            if (pick == pool.size()) {
                pick = 0;
                pile.replace(gap, 3, fnCardText(pool[0]));
            }
            pool.erase(pool.begin() + long(pick));
        }
    }
}

// Patterns 5 and 6: each card of the rest of the deck goes onto the pile numbered by its rank.
void dealByRank(SharedState& st, std::vector<int>& deck, int shift) {
    int t = fnTableausInUse(st);
    if (t == 0) return;
    for (int card : deck)
        fnAppendCardToList(st, st.TableauPiles, std::clamp(fnCardRank(card) - shift, 1, t) - 1,
                           card, "1");
    deck.clear();
}

void dealPattern(SharedState& st, std::vector<int>& deck) {
    switch (word(st, gd::DealPattern)) {
    case 1:
        fnReplaceKingsAtDeal(st, st.TableauPiles);
        fnReplaceKingsAtDeal(st, st.FoundationPiles);
        break;
    case 2:
        dealRankLedPiles(st, deck, kKing);
        break;
    case 4:
        dealRankLedPiles(st, deck, kQueen);
        break;
    case 3:
        dealDistinctRanks(st);
        break;
    case 5:
        dealByRank(st, deck, 1);
        break;
    case 6:
        dealByRank(st, deck, 0);
        break;
    case 7:
        for (int p = 0, t = fnTableausInUse(st); p < t; ++p) {
            std::string_view pile = fnPile(st.TableauPiles, p);
            if (!pile.empty()) fnPlaceOnFoundation(st, fnPileBottomCard(pile), p);
        }
        break;
    default:
        break;
    }
}

} // namespace

void fnDealCardsToPile(SharedState& st, int count, std::vector<int>& deck,
                       std::vector<std::string>& list, int index) {
    if (count < 1 || !validIndex(list, index)) return;
    if (count > 1000) {
        int card = firstOfRank(deck, count - 1000);
        if (takeFromDeck(deck, card)) fnAppendCardToList(st, list, index, card, "0");
        return;
    }
    size_t n = std::min(size_t(count), deck.size());
    for (size_t k = 0; k < n; ++k)
        fnAppendCardToList(st, list, index, deck[k], "0");
    deck.erase(deck.begin(), deck.begin() + long(n));
}

bool fnPlaceOnFoundation(SharedState& st, int card, int which) {
    int f = fnFoundationsInUse(st);
    int first = which == kAnyFoundation ? 0 : which;
    int last = which == kAnyFoundation ? f - 1 : which;
    if (first < 0 || last >= f) return false;
    for (int i = first; i <= last; ++i) {
        int top = fnPileTopCard(fnPile(st.FoundationPiles, i));
        if (!fnCanPlaceCard(st, top, card, word(st, gd::FoundationBase + i),
                            word(st, gd::FoundationBase), word(st, gd::FoundationDirection + i),
                            word(st, gd::FoundationBuildKind + i), true,
                            word(st, gd::TableauWrap + i) > 0, i, false))
            continue;
        if (fnRemoveCard(st, card) == kind::NotFound) return false;
        fnAppendCardToList(st, st.FoundationPiles, i, card, "1");
        fnAddScore(st, 1, false);
        return true;
    }
    return false;
}

bool fnPlaceOnFoundationGroup(SharedState& st, int card, int group) {
    int first = 0, last = 7;
    if (group >= 0 && group <= 3) first = 0, last = 3;
    if (group >= 6 && group <= 9) first = 4, last = 7;
    for (int i = first; i <= last; ++i)
        if (fnPlaceOnFoundation(st, card, i)) return true;
    return false;
}

bool fnInsertRankInGap(std::vector<std::string>& list, int index, int card) {
    if (!validIndex(list, index)) return false;
    std::string& pile = list[size_t(index)];
    int rank = fnCardRank(card);
    size_t gap = std::string::npos;
    for (size_t p = 0; p + 3 <= pile.size(); p += 3) {
        int c = fnCardAt(pile, p);
        if (c == 0 && gap == std::string::npos) gap = p;
        if (c > 0 && fnCardRank(c) == rank) return false;
    }
    if (gap == std::string::npos) return false;
    pile.replace(gap, 3, fnCardText(card));
    return true;
}

void fnReplaceKingsAtDeal(SharedState& st, std::vector<std::string>& list) {
    std::string& stock = st.StockPiles[kStockIndex];
    for (std::string& pile : list) {
        if (fnCardRank(fnPileBottomCard(pile)) != kKing) continue;
        std::string king = pile.substr(0, 3);
        pile.erase(0, 3);
        stock.insert(0, king);
        fnSetCardFaceFlag(st.CardTable, fnPileTopCard(stock), "0");
        for (size_t p = 0; p + 3 <= stock.size(); p += 3) {
            int card = fnCardAt(stock, p);
            if (fnCardRank(card) == kKing) continue;
            stock.erase(p, 3);
            pile += fnCardText(card);
            fnSetCardFaceFlag(st.CardTable, card, "1");
            break;
        }
    }
}

void fnDealtCardsToFoundations(SharedState& st) {
    int starter = word(st, gd::FoundationStarter);
    auto offer = [&](int p, int k) {
        std::string_view pile = fnPile(st.TableauPiles, p);
        if (size_t(3 * k + 3) > pile.size()) return false;
        int card = fnCardAt(pile, size_t(3 * k));
        if (starter == 94) return fnPlaceOnFoundation(st, card, p);
        if (starter == 95) return fnPlaceOnFoundationGroup(st, card, p);
        return fnPlaceOnFoundation(st, card, kAnyFoundation);
    };
    int depth = longestTableau(st), t = fnTableausInUse(st);
    if (word(st, gd::DealOrder) == 0) {
        for (int k = 0; k <= depth; ++k)
            for (int p = 0; p < t; ++p)
                while (offer(p, k)) {
                }
    } else {
        for (int p = 0; p < t; ++p)
            for (int k = 0; k <= depth; ++k)
                while (offer(p, k)) {
                }
    }
}

void fnKingsToPileBottom(SharedState& st) {
    for (int i = 0, t = fnTableausInUse(st); i < t; ++i) {
        std::string& pile = st.TableauPiles[size_t(i)];
        for (size_t p = 3; p + 3 <= pile.size(); p += 3) {
            if (fnCardRank(fnCardAt(pile, p)) != kKing) continue;
            std::string king = pile.substr(p, 3);
            pile.erase(p, 3);
            pile.insert(0, king);
        }
    }
}

void fnDeriveTableauBases(SharedState& st) {
    // A base that is no rank (a special code) would refuse every card there, so it takes kings.
    int foundationBase = word(st, gd::FoundationBase);
    int belowBase =
        foundationBase >= 1 && foundationBase <= 13 ? fnPrevRankWrap(foundationBase) : 13;
    for (int i = 0; i < kTableauPiles; ++i)
        if (word(st, gd::TableauBase + i) == 91)
            st.GameDef[size_t(gd::TableauBase + i)] = int16_t(belowBase);
}

void fnDealNewGame(SharedState& st) {
    if (!fnIsDealNumberText(fnGetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW)))
        fnNewDealNumber(st);
    std::vector<int> deck;
    if (fnGameNumberCardsArray(st, deck)) fnDealLayout(st, std::move(deck));
}

void fnDealLayout(SharedState& st, std::vector<int> deck) {
    if (st.CardTable.size() != size_t(kMaxCards)) fnBuildCardTable(st.CardTable);
    fnEnsurePileLists(st);
    fnAddScore(st, 0, true);

    dealStarters(st, deck);
    dealPiles(st, deck);
    if (word(st, gd::FoundationOneStarter) == 1) {
        int rank = dealToFoundationOne(st, deck);
        if (rank > 0)
            for (int i = 0; i < kFoundationPiles; ++i)
                st.GameDef[size_t(gd::FoundationBase + i)] = int16_t(rank);
    }
    fnDeriveTableauBases(st);
    if (word(st, gd::FoundationOneExtra) == 1) dealToFoundationOne(st, deck);

    if (word(st, gd::GameType) == 11) dealGameType11(st);
    int starter = word(st, gd::FoundationStarter);
    if (starter == 93 || starter == 94 || starter == 95) fnDealtCardsToFoundations(st);
    if (starter == 96) tableauAcesUp(st);
    if (word(st, gd::KingsToBottom) == 1) fnKingsToPileBottom(st);
    if (word(st, gd::GameType) == 22) dealGameType22(st);
    dealPattern(st, deck);
    fnAddScore(st, word(st, gd::ScoreBonusCount), false);
    // Some steps move dealt cards to the foundations without counting them (the aces of game
    // type 11); the score a move and its undo give back is the recount, so the deal shows that.
    if (word(st, gd::GameType) != kPokerSquareGameType) fnRecalcScore(st);

    // Cards the dealing words left over go onto the stock, so that no card is ever lost.
    bool faceUp = word(st, gd::StockFaceDown) == 0;
    for (int card : deck)
        fnAppendCardToList(st, st.StockPiles, kStockIndex, card, faceUp ? "1" : "0");
}

} // namespace kst
