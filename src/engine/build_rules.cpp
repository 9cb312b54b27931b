#include "engine/build_rules.h"

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/cards.h"
#include "engine/piles.h"

namespace kst {

namespace {

enum class Suit { Any, Same, SameColour, Alternate, Refuse };

constexpr int kAce = 1, kTwo = 2, kJack = 11, kQueen = 12, kKing = 13;

int word(const SharedState& st, int n) {
    return n >= 0 && n < kGameDefWords ? st.GameDef[size_t(n)] : 0;
}

int stockCount(const SharedState& st) {
    return fnPileCount(st.StockPiles, kStockIndex);
}
int wasteCount(const SharedState& st) {
    return fnPileCount(st.StockPiles, kWasteIndex);
}
int foundationTop(const SharedState& st, int i) {
    return fnPileTopCard(fnPile(st.FoundationPiles, i));
}

// One question to the rules, with the ranks and the card's origin worked out once.
struct Query {
    SharedState& st;
    int top, card, base, refBase, direction, kind;
    bool foundation, wrap;
    int index;
    bool player;
    int rT, rC;
    bool empty;
    int origin = 0;
    bool originKnown = false;

    int where() {
        if (!originKnown) origin = fnWhereIsCard(st, card), originKnown = true;
        return origin;
    }
    bool fromTableau() { return loc::isTableau(where()); }
    bool fromFoundation() { return loc::isFoundation(where()); }
    bool fromReserve() { return loc::isReserve(where()); }
    bool sameSuit() const { return fnCardSuit(card) == fnCardSuit(top); }
    bool sameColour() const { return fnIsRedCard(card) == fnIsRedCard(top); }
    bool oneApart() const { return rC == rT + 1 || rC == rT - 1; }
    bool wrapsAceKing() const { return (rC == kKing && rT == kAce) || (rC == kAce && rT == kKing); }
    int tableauCount(int i) const { return fnPileCount(st.TableauPiles, i); }
    bool singleCard() const { return fnMovesSingleCard(st, card); }
};

Suit suitRuleOfKind(int kind) {
    switch (kind) {
    case 0:
    case 11:
        return Suit::Same;
    case 1:
        return Suit::SameColour;
    case 3:
        return Suit::Alternate;
    case 6:
        return Suit::Refuse;
    default:
        return Suit::Any;
    }
}

// Every non-empty foundation among those in use has a bottom card of the card's rank.
bool foundationBottomsHaveRank(const SharedState& st, int rank) {
    for (int i = 0, f = fnFoundationsInUse(st); i < f; ++i) {
        std::string_view pile = fnPile(st.FoundationPiles, i);
        if (!pile.empty() && fnCardRank(fnPileBottomCard(pile)) != rank) return false;
    }
    return true;
}

bool genericEmpty(Query& q) {
    switch (q.base) {
    case 81:
    case 84:
    case 85:
    case 90:
        return fnCanPlaceOnSpecialFoundation(q.st, q.base, q.card);
    case 82:
    case 83:
        return false;
    case 86:
        return q.singleCard();
    case 87:
        return !(q.fromTableau() || q.fromFoundation() || q.fromReserve());
    case 92:
        return foundationBottomsHaveRank(q.st, q.rC);
    case 93:
        return foundationBottomsHaveRank(q.st, q.rC) && !q.fromTableau();
    default:
        return q.rC == q.base || q.base == -1 || q.refBase == -1;
    }
}

bool genericUp(Query& q, bool& decided) {
    decided = true;
    if (q.foundation) {
        if (q.rT == kKing) return q.rC == kAce && q.base != 1;
    } else if (word(q.st, gd::TableauWrap + q.index) == 2) {
        if (fnIsFoundationTurnCard(q.st, q.top, q.card, q.index)) return true;
    } else {
        if (q.rT == q.refBase && !q.wrap) return false;
        if (q.rT == kKing) return q.rC == kAce;
    }
    decided = q.rC == q.rT + 1;
    return decided;
}

bool genericDown(Query& q) {
    if (q.foundation) {
        if (q.rT == kAce) return q.rC == kKing && q.base != 13;
    } else if (word(q.st, gd::TableauWrap + q.index) == 2) {
        if (fnIsFoundationTurnCard(q.st, q.top, q.card, q.index)) return true;
    } else {
        bool stop = q.rT == q.refBase || (q.rT == kAce && q.refBase >= 81 && q.refBase <= 83);
        if (stop && !q.wrap) return false;
        if (q.rT == kAce) return q.rC == kKing;
    }
    return q.rC == q.rT - 1;
}

bool generic(Query& q, Suit suit) {
    if (q.empty) return genericEmpty(q);
    switch (suit) {
    case Suit::Same:
        if (!q.sameSuit()) return false;
        break;
    case Suit::SameColour:
        if (!q.sameColour()) return false;
        break;
    case Suit::Alternate:
        if (q.sameColour()) return false;
        break;
    case Suit::Refuse:
        return false;
    case Suit::Any:
        break;
    }
    if (q.direction == 1 || q.direction == 2) {
        bool decided = false;
        bool ok = genericUp(q, decided);
        if (decided || q.direction == 1) return ok;
    }
    if (q.direction == 0 || q.direction == 2) return genericDown(q);
    return false;
}

// Kinds 46/47 and their variants 49-52, which also tie an empty pile to a partner pile.
bool stepFromBase(Query& q, bool up) {
    if (q.empty) return q.rC == word(q.st, gd::FoundationBase + q.index);
    if (up) return q.rC == q.rT + 1 && q.rC != kQueen && q.rC != kKing;
    return (q.rC == q.rT - 1 || (q.rC == kKing && q.rT == kAce)) && q.rC != kQueen;
}

bool partnerPileRule(Query& q, bool up, int partner, bool partnerSuit) {
    if (q.empty) {
        if (partner < 0 || q.tableauCount(partner) == 0) return false;
        if (partnerSuit &&
            fnCardSuit(q.card) != fnCardSuit(fnPileBottomCard(fnPile(q.st.TableauPiles, partner))))
            return false;
    }
    return stepFromBase(q, up);
}

// Kind 54's rule, which kind 55 shares for an empty pile.
bool kind54(Query& q) {
    if (q.fromReserve()) return false;
    if (q.empty) {
        int base = word(q.st, gd::TableauBase + q.index);
        return base == -1 || q.rC == base;
    }
    return q.rC == q.rT - 1 ||
           (q.rC == kKing && q.rT == kAce && word(q.st, gd::TableauWrap + q.index) == 1);
}

bool kind28(Query& q) {
    if (q.empty) return true;
    if (q.rT == kAce) return q.rC == kTwo;
    if (q.rT == kKing) return q.rC == kQueen;
    return q.oneApart();
}

bool kind25(Query& q) {
    if (q.empty) return generic(q, Suit::Any);
    return q.sameSuit() && q.rC == (q.direction == 1 ? q.rT + 2 : q.rT - 2);
}

bool kind58(Query& q) {
    if (stockCount(q.st) > 0) {
        int from = q.where();
        if (from >= 5 && from <= 8 && q.index != from - 5) return false;
    }
    if (!q.empty) {
        if (!q.sameSuit()) return false;
        return word(q.st, gd::FoundationDirection + q.index) == 1 ? q.rC == q.rT + 1
                                                                  : q.rC == q.rT - 1;
    }
    bool rankOk = q.index <= 1 ? (q.rC == kAce || q.rC == kKing) : q.rC == kKing;
    return q.index <= 3 && rankOk && fnGame30DestBaseCheck(q.st, q.index, q.card);
}

bool byKind(Query& q) {
    switch (q.kind) {
    case 4:
        return false;
    case 5:
        return fnFoundationBaseRuleOk(q.st, q.card, q.index);
    case 7:
        if (q.player) return q.empty && stockCount(q.st) == 0;
        return generic(q, Suit::Any);
    case 11:
        if (q.rC == kQueen && (q.rT == kKing || q.rT == kJack)) return false;
        return generic(q, Suit::Same);
    case 12:
        return true;
    case 14:
    case 15:
    case 16: {
        int s = q.kind - 12;
        return q.rC == q.rT + s || q.rC == (q.rT + s) % 13;
    }
    case 17:
        return !q.fromTableau();
    case 18:
        return !q.fromTableau() || q.tableauCount(q.index) == 0;
    case 19:
        return !(q.fromTableau() || q.fromReserve());
    case 20:
        if (q.empty) return q.rC == kAce;
        return q.rC == q.rT + 1 || (q.rC == kAce && q.rT == kKing);
    case 21:
        if (!q.empty && q.sameSuit()) return false;
        return generic(q, Suit::Any);
    case 23:
        if (wasteCount(q.st) > 0 || q.empty) return false;
        return q.sameSuit() && q.rC == q.rT + 1;
    case 24:
        if ((q.rC == kQueen && q.rT == kKing) || (q.rC == kKing && q.rT == kQueen)) return false;
        if (!q.sameSuit()) return false;
        return generic(q, Suit::Any);
    case 25:
        return kind25(q);
    case 26:
        if (q.empty || q.tableauCount(q.index) > 2) return false;
        return q.oneApart();
    case 27:
        if (q.fromFoundation() || q.fromReserve()) return false;
        return generic(q, Suit::Alternate);
    case 28:
        return kind28(q);
    case 29: {
        if (q.empty) return fnCanPlaceOnSpecialFoundation(q.st, q.base, q.card);
        if (!q.sameSuit()) return false;
        int held = fnPileCount(q.st.FoundationPiles, q.index);
        if (held <= 12) return q.rC == q.rT + 1;
        if (held == 13) return q.rC == kKing;
        return q.rC == q.rT - 1;
    }
    case 30: {
        if (q.wrapsAceKing()) return false;
        if (!q.empty && !q.sameSuit()) return false;
        std::string_view pile = fnPile(q.st.TableauPiles, q.index);
        int held = fnPileCardCount(pile);
        if (held <= 1) return q.oneApart();
        int under = fnCardRank(fnCardAt(pile, size_t(3 * (held - 2))));
        return under > q.rT ? q.rC == q.rT - 1 : q.rC == q.rT + 1;
    }
    case 31:
        if (q.rT == kAce) return false;
        return q.sameSuit() && q.rC == q.rT - 1;
    case 32:
        if (q.rT == kKing) return false;
        return q.sameSuit() && q.rC == q.rT + 1;
    case 33:
        return !q.fromTableau() && q.tableauCount(q.index) <= 1;
    case 34:
        if (q.empty) return generic(q, Suit::Any);
        return !q.sameColour() && q.rC == q.rT - 1;
    case 35:
        if (q.empty) return generic(q, Suit::Any);
        return q.oneApart() || q.wrapsAceKing();
    case 36:
        if (q.empty)
            return q.rC == q.refBase &&
                   (q.index == 0 || fnPileCount(q.st.FoundationPiles, q.index - 1) > 0);
        return q.rC == q.rT - 1 || (q.rC == kKing && q.rT == kAce);
    case 37:
        if (q.empty) return generic(q, Suit::Any);
        if (q.rC == kKing) return fnPileCount(q.st.FoundationPiles, 0) >= 48;
        return q.rC == (2 * q.rT) % 13;
    case 38:
    case 48: {
        int lead = q.kind == 38 ? kKing : kQueen;
        if (wasteCount(q.st) > 0) return fnEmptyPilePlacementOk(q.st, q.card, q.index, lead);
        if (q.empty) return q.rC == lead;
        if (q.tableauCount(q.index) == 1 && q.rT == lead)
            return q.rC != kQueen && (q.kind == 48 || q.rC != kKing);
        return false;
    }
    case 39:
        if (q.empty) return q.rC == kAce;
        return q.rC != kQueen && q.rC != kKing && q.rC == q.rT + 1;
    case 40: {
        if (stockCount(q.st) + wasteCount(q.st) == 1) return true;
        int want = q.st.CountedEvents % 13;
        return q.rC == (want == 0 ? 13 : want);
    }
    case 41:
        if (q.empty) {
            bool low = q.index <= 3;
            return q.rC == word(q.st, gd::FoundationBase + q.index) &&
                   fnFoundationSuitsDistinct(q.st, low ? 0 : 4, low ? 1 : 5, low ? 2 : 6,
                                             low ? 3 : 7, q.card);
        }
        return q.sameSuit() && (q.rC == q.rT + 2 || q.rC == (q.rT + 2) % 13);
    case 42:
        if (!q.sameSuit() || q.rC != q.rT + 1) return false;
        if (q.rC != kKing) return true;
        return q.index + 6 < fnFoundationsInUse(q.st) &&
               fnCardRank(foundationTop(q.st, q.index + 6)) == kKing;
    case 43:
        return q.sameSuit() && q.rC == q.rT + 2;
    case 44:
        if (q.empty) return q.rC == kAce;
        return q.rC != kKing && q.rC == q.rT + 1;
    case 45:
        if (wasteCount(q.st) > 0) return fnEmptyPilePlacementOk(q.st, q.card, q.index, kKing);
        if (q.empty) return q.rC == kKing;
        if (q.rC == kKing) return false;
        if (q.tableauCount(q.index) == 1) return true;
        return q.rC == q.rT - 1;
    case 46:
        return stepFromBase(q, true);
    case 47:
        return stepFromBase(q, false);
    case 49:
        return partnerPileRule(q, true, q.index, false);
    case 50:
        return partnerPileRule(q, false, q.index - 8, false);
    case 51:
        return partnerPileRule(q, true, q.index, true);
    case 52:
        return partnerPileRule(q, false, q.index - 8, true);
    case 53:
        if (q.index != 0 && fnPileCount(q.st.FoundationPiles, 0) != 13) return false;
        if (q.empty) return q.rC == word(q.st, gd::FoundationBase + q.index);
        return q.rC == q.rT + 1 || (q.rC == kAce && q.rT == kKing);
    case 54:
        return kind54(q);
    case 55: {
        int waste = wasteCount(q.st);
        if (waste > 1) return false;
        if (waste == 1 && q.card != fnPileTopCard(fnPile(q.st.StockPiles, kWasteIndex)))
            return false;
        if (q.empty) return kind54(q);
        return q.sameColour() && q.rC == q.rT + 1;
    }
    case 56:
        return !q.empty && q.rC == q.rT;
    case 57:
        if (stockCount(q.st) > 0) return false;
        return q.oneApart() || q.wrapsAceKing();
    case 58:
    case 64:
        return kind58(q);
    case 60:
        if (!q.empty && !q.sameSuit()) return false;
        return kind28(q);
    case 61:
        if (!q.empty && q.sameSuit() &&
            ((q.rC == kTwo && q.rT == kKing) || (q.rC == kAce && q.rT == kQueen)))
            return true;
        return kind25(q);
    case 62:
        return fnGame30CanPlayOnDest(q.st, q.card, q.top, q.index);
    case 63:
        if (q.st.PlayState[ps::PassNumber] <= 1) {
            int from = q.where();
            if (from >= 1 && from <= 4 && q.index > 3) return false;
            if (from >= 7 && from <= 10 && q.index < 4) return false;
        }
        if (!q.sameSuit()) return false;
        return generic(q, Suit::Any);
    default:
        return generic(q, suitRuleOfKind(q.kind));
    }
}

} // namespace

bool fnCanPlaceCard(SharedState& st, int top, int card, int base, int refBase, int direction,
                    int kind, bool foundation, bool wrap, int index, bool player) {
    if (index < 0 || index >= (foundation ? kFoundationPiles : kTableauPiles)) return false;
    if (top == card) return false;
    Query q{st,         top,  card,  base,   refBase,         direction,        kind,
            foundation, wrap, index, player, fnCardRank(top), fnCardRank(card), top <= 0};

    int restriction = st.GameDef[gd::SourceRestriction];
    bool restricted = (foundation && restriction == 1) || restriction == 2 || restriction == 3;
    if (restricted && q.fromTableau() && stockCount(st) + wasteCount(st) > 0) return false;
    if (!foundation && (restriction == 2 || restriction == 3) && wasteCount(st) > 0)
        return q.where() == loc::Waste && fnGameFilaLongestIs(st, restriction == 2, index);
    return byKind(q);
}

bool fnCanPlaceOnSpecialFoundation(SharedState& st, int base, int card) {
    int rC = fnCardRank(card);
    int need = base == 81 || base == 85 ? kAce : base == 84 ? kKing : base == 90 ? kTwo : 0;
    if (need != 0 && rC != need) return false;

    int groupSize = 0, started = 0, red = 0, black = 0;
    bool suitSeen[4] = {};
    bool suitRepeated = false;
    auto count = [&](int code) {
        int suit = fnCardSuit(code);
        if (suit < 0 || suit > 3) {
            st.ui->showInfo("Error suit - 1");
            return;
        }
        (suit <= 1 ? red : black) += 1;
        if (suitSeen[suit]) suitRepeated = true;
        suitSeen[suit] = true;
    };
    for (int i = 0, f = fnFoundationsInUse(st); i < f; ++i) {
        if (st.GameDef[size_t(gd::FoundationBase + i)] != base) continue;
        ++groupSize;
        std::string_view pile = fnPile(st.FoundationPiles, i);
        if (pile.empty()) continue;
        ++started;
        count(fnPileBottomCard(pile));
    }
    if (started == 0) return true;
    count(card);
    if (red > groupSize / 2 || black > groupSize / 2) return false;
    return !(suitRepeated && (base == 84 || base == 85 || base == 90));
}

bool fnIsFoundationTurnCard(const SharedState& st, int top, int card, int index) {
    if (word(st, gd::TableauWrap + index) != 2) return false;
    int rT = fnCardRank(top), rC = fnCardRank(card);
    return (rT == kAce && rC == kTwo) || (rT == kKing && rC == kQueen);
}

bool fnFoundationSuitsDistinct(const SharedState& st, int a, int b, int c, int d, int card) {
    bool seen[4] = {};
    auto add = [&](int code) {
        int suit = fnCardSuit(code);
        if (suit < 0 || suit > 3) return true;
        if (seen[suit]) return false;
        seen[suit] = true;
        return true;
    };
    add(card);
    for (int f : {a, b, c, d}) {
        int top = foundationTop(st, f);
        if (top > 0 && !add(top)) return false;
    }
    return true;
}

bool fnFoundationBaseRuleOk(const SharedState& st, int card, int index) {
    std::string_view pile = fnPile(st.FoundationPiles, index);
    int rC = fnCardRank(card);
    if (!pile.empty()) {
        if (fnCardSuit(card) != fnCardSuit(fnPileBottomCard(pile))) return false;
    } else if (rC != word(st, gd::FoundationBase + index)) {
        return false;
    }
    if (index <= 0) return true;
    std::string_view before = fnPile(st.FoundationPiles, index - 1);
    for (size_t p = 0; p + 3 <= before.size(); p += 3)
        if (fnCardRank(fnCardAt(before, p)) == rC) return true;
    return false;
}

bool fnGame30DestBaseCheck(const SharedState& st, int index, int card) {
    if (index < 0 || index > 3) return false;
    int own = index / 2 * 2, other = own == 0 ? 2 : 0;
    bool red = fnIsRedCard(card);
    int first = foundationTop(st, own), second = foundationTop(st, own + 1);
    int pairTop = first > 0 ? first : second;
    if (pairTop > 0 && fnIsRedCard(pairTop) != red) return false;
    for (int f : {other, other + 1}) {
        int t = foundationTop(st, f);
        if (t > 0 && fnIsRedCard(t) == red) return false;
    }
    if (!fnFoundationSuitsDistinct(st, 0, 1, 2, 3, card)) return false;
    return fnCardRank(card) == (index <= 1 ? kAce : kKing);
}

bool fnGame30CanPlayOnDest(const SharedState& st, int card, int top, int index) {
    if (st.GameDef[gd::GameType] != 30) return false;
    int rC = fnCardRank(card);
    if (rC == kAce || rC == kQueen) return false;
    if (rC != kJack && rC != kKing)
        return fnCardSuit(card) == fnCardSuit(top) && rC == fnCardRank(top) - 1;
    if (rC != word(st, gd::FoundationBase + index) || fnPileCount(st.FoundationPiles, index) > 0)
        return false;
    int partnerRank = rC == kJack ? kAce : kQueen;
    auto isPartner = [&](int code) {
        return code > 0 && fnCardSuit(code) == fnCardSuit(card) && fnCardRank(code) == partnerRank;
    };
    for (int i = 0, t = fnTableausInUse(st); i < t; ++i)
        if (isPartner(fnPileTopCard(fnPile(st.TableauPiles, i)))) return true;
    return isPartner(fnPileTopCard(fnPile(st.StockPiles, kWasteIndex)));
}

bool fnGameFilaLongestIs(const SharedState& st, bool fixedOrder, int index) {
    if (fixedOrder) return (st.GameDef[gd::WasteDealt] - wasteCount(st)) % 12 == index;
    int t = fnTableausInUse(st);
    if (t == 0) return false;
    int longest = 0;
    for (int i = 1; i < t; ++i)
        if (fnPileCount(st.TableauPiles, i) >= fnPileCount(st.TableauPiles, longest)) longest = i;
    return index == (longest + 1) % t;
}

bool fnEmptyPilePlacementOk(const SharedState& st, int card, int index, int rank) {
    int from = fnWhereIsCard(st, card);
    if (from == loc::NotOnTable || loc::isTableau(from)) return false;
    auto held = [&](int i) { return fnPileCount(st.TableauPiles, i); };
    if (fnCardRank(card) == rank) {
        if (held(index) != 0) return false;
        for (int i = 0; i < index; ++i)
            if (held(i) == 0) return false;
        return true;
    }
    if (held(index) == 0) return false;
    if (index > 0 && held(index - 1) == 0) return false;
    return index == 7 || held(index + 1) == 0;
}

} // namespace kst
