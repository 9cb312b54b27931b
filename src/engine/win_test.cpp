#include "engine/win_test.h"

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/cards.h"
#include "engine/piles.h"
#include "engine/score.h"

namespace kst {

namespace {

template <typename Test> bool everyTableau(const SharedState& st, Test test) {
    for (int i = 0, t = fnTableausInUse(st); i < t; ++i)
        if (!test(fnPile(st.TableauPiles, i))) return false;
    return true;
}

bool reservesEmpty(const SharedState& st) {
    for (int i = 0, r = fnReservesInUse(st); i < r; ++i)
        if (!fnPile(st.ReservePiles, i).empty()) return false;
    return true;
}

} // namespace

bool fnIsAllZeros(std::string_view text) {
    return text.find_first_not_of('0') == std::string_view::npos;
}

bool fnIsGameWon(const SharedState& st) {
    bool stockEmpty = fnPile(st.StockPiles, kStockIndex).empty();
    bool wasteEmpty = fnPile(st.StockPiles, kWasteIndex).empty();
    auto holdsOne = [](std::string_view p) { return fnPileCardCount(p) == 1; };
    switch (st.GameDef[gd::GameType]) {
    case 9:
        return everyTableau(st, [](std::string_view p) { return !p.empty(); });
    case 21:
    case 22:
        return stockEmpty && fnPile(st.TableauPiles, 0).size() < 13;
    case 27:
        return everyTableau(st, holdsOne);
    case 31:
        return stockEmpty && everyTableau(st, [](std::string_view p) {
                   return fnPileCardCount(p) == 1 && fnCardRank(fnPileTopCard(p)) == 1;
               });
    case 4:
        return stockEmpty && wasteEmpty && everyTableau(st, fnIsAllZeros) && reservesEmpty(st);
    default:
        return stockEmpty && wasteEmpty &&
               everyTableau(st, [](std::string_view p) { return p.empty(); }) && reservesEmpty(st);
    }
}

bool fnGameDeclaredWon(const SharedState& st) {
    return st.GameWonFlag && (st.GameDef[gd::GameType] != kPokerGridGameType ||
                              fnCurrentScore(st) >= kPokerGridWinningScore);
}

} // namespace kst
