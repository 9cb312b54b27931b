#include "engine/stock_round.h"

#include <algorithm>

#include "app/shared_state.h"
#include "engine/move_log.h"
#include "engine/piles.h"

namespace kst {

namespace {
constexpr int kRoundLength = 20;
}

int fnStockRoundRemaining(const SharedState& st, bool& complete) {
    int waste = fnPileCount(st.StockPiles, kWasteIndex);
    int dealt = fnLogCountCode(st.UndoLog, "001") % kRoundLength;
    complete = dealt == 0 || waste == 0;
    return std::min(kRoundLength - dealt, waste);
}

bool fnStockRoundComplete(const SharedState& st) {
    bool complete = false;
    fnStockRoundRemaining(st, complete);
    return complete;
}

} // namespace kst
