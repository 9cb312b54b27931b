#include "engine/poker_hands.h"

#include <algorithm>
#include <array>

#include "engine/cards.h"

namespace kst {

namespace {

using Ranks = std::array<int, 5>;

bool consecutive(const Ranks& r) {
    for (size_t i = 1; i < r.size(); ++i)
        if (r[i] != r[i - 1] + 1) return false;
    return true;
}

bool is(const Ranks& r, Ranks want) {
    return r == want;
}

} // namespace

int fnPokerHandScore(int c1, int c2, int c3, int c4, int c5, std::string& name) {
    std::array<int, 5> cards{c1, c2, c3, c4, c5};
    Ranks r;
    for (size_t i = 0; i < cards.size(); ++i)
        r[i] = fnCardRank(cards[i]);
    std::sort(r.begin(), r.end());
    bool flush = std::all_of(cards.begin(), cards.end(),
                             [&](int c) { return fnCardSuit(c) == fnCardSuit(c1); });
    bool aceHigh = is(r, {1, 10, 11, 12, 13});

    if (flush) {
        if (aceHigh) return name = "Royal Flush", 100;
        // Suited runs may also turn the corner through the ace.
        if (consecutive(r) || is(r, {1, 2, 11, 12, 13}) || is(r, {1, 2, 3, 12, 13}) ||
            is(r, {1, 2, 3, 4, 13}))
            return name = "Straight Flush", 75;
        return name = "Flush", 20;
    }
    if (aceHigh || consecutive(r)) return name = "Straight", 15;
    int count[14] = {};
    int pairs = 0, threes = 0, fours = 0;
    for (int rank : r)
        if (rank >= 1 && rank <= 13) ++count[rank];
    for (int c : count) {
        pairs += c == 2;
        threes += c == 3;
        fours += c == 4;
    }
    if (fours) return name = "Four of a Kind", 50;
    if (threes && pairs) return name = "Full House", 25;
    if (threes) return name = "Three of a Kind", 10;
    if (pairs == 2) return name = "Two Pair", 5;
    if (pairs == 1) return name = "One Pair", 2;
    name.clear();
    return 0;
}

} // namespace kst
