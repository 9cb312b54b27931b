#include "app/game_option_flags.h"

#include "app/custom_games.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"

namespace kst {

namespace {

constexpr int kClosedPile = 4;

// 0 no, 1 yes, anything else: the rule's own test decides.
bool flagBy(int word, bool otherwise) {
    if (word == 0) return false;
    if (word == 1) return true;
    return otherwise;
}

} // namespace

GameOptionFlags fnGameOptionFlags(SharedState& st, int gameId) {
    int baseId = gameId;
    if (gameId >= kFirstCustomGameId) {
        std::string rules;
        fnReadCustomGame(st, gameId, baseId, rules);
    }
    using namespace gd;
    const auto a = fnReadGamesSect2(st, baseId,
                                    {PairSum, AddTableausGives, AddTableausGives + 1, StockOnTable,
                                     WasteOnTable, SecondWasteCount, CustomStockClick});
    const auto b = fnReadGamesSect2(
        st, baseId, {CustomPasses, CustomEmptyTableau, TableauBuildKind, StockCount});
    const int pairSum = a[0], gives1 = a[1], gives2 = a[2], stockOnTable = a[3];
    const int wasteOnTable = a[4], secondWastes = a[5], stockClick = a[6];
    const int passes = b[0], emptyTableau = b[1], firstBuildKind = b[2], stocks = b[3];

    // A game with a stock and a waste that deals nothing onto the first two tableau piles.
    const bool automatic = gives1 == 0 && gives2 == 0 && stockOnTable != 0 &&
                           (wasteOnTable != 0 || secondWastes != 0) && stocks != 0;
    GameOptionFlags flags;
    flags.stockClick = flagBy(stockClick, automatic);
    flags.deals = flagBy(passes, automatic);
    flags.tableauFill = flagBy(emptyTableau, pairSum == 0 && firstBuildKind != kClosedPile);
    return flags;
}

} // namespace kst
