// Moves for tests of what keeps a game's history (saving, restarting, demonstrations): each
// moves the top card of one tableau pile onto another with its undo step, as a counted move of
// the executor records it, so every card stays on the table exactly once.
#pragma once

#include <string>

#include "app/shared_state.h"
#include "engine/history.h"

namespace kst::test {

inline void moveTopCard(SharedState& st, int from, int to) {
    fnPushPileHistory(st, true, false);
    fnPushPileHistory(st, false, true);
    std::string& source = st.TableauPiles[size_t(from)];
    st.TableauPiles[size_t(to)] += source.substr(source.size() - 3);
    source.resize(source.size() - 3);
}

// n moves round the first `piles` tableau piles: 0 -> 1, 1 -> 2, ...
inline void playMoves(SharedState& st, int n, int piles = 8) {
    for (int i = 0; i < n; ++i)
        moveTopCard(st, i % piles, (i + 1) % piles);
}

} // namespace kst::test
