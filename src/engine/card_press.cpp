#include "engine/card_press.h"

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/cards.h"
#include "engine/game_moves.h"
#include "engine/pairing_press.h"
#include "engine/piles.h"
#include "engine/player_moves.h"

namespace kst {

namespace {

constexpr int kPairs14 = 3, kPyramid = 4;
constexpr int kGridSpread = 8;

CardPress refuse(std::string& reason, const char* why) {
    reason = why;
    return CardPress::Refused;
}

// Where the pressed card lies. A card chosen in a pairing game stays on its pile while the
// selection (foundation 1) names it as well: the pile is its place.
int placeOf(const SharedState& st, int card) {
    const int where = fnWhereIsCard(st, card);
    if (where != -1) return where;
    const std::string text = fnCardText(card);
    for (int i = 0, t = fnTableausInUse(st); i < t; ++i)
        if (fnCardInString(text, fnPile(st.TableauPiles, i))) return i + 1;
    return where;
}

} // namespace

CardPress fnPressCard(SharedState& st, int card, std::string& reason) {
    const int where = placeOf(st, card);
    const int type = st.GameDef[gd::GameType];
    const std::string selectionBefore = st.FoundationPiles[0];
    if (fnIsSelectionPairingGame(st)) {
        if (!loc::isTableau(where)) return refuse(reason, "only tableau cards are chosen");
        const bool wasDown = fnIsCardFaceDown(st, card);
        fnPairingCardPress(st, card);
        if (st.FoundationPiles[0] != selectionBefore || wasDown != fnIsCardFaceDown(st, card) ||
            placeOf(st, card) != where)
            return CardPress::Done;
        return refuse(reason, "the card does not fit the selection");
    }
    const bool pairsPile =
        loc::isTableau(where) || (type == kPyramid && (where == loc::Waste || where == loc::Stock));
    if ((type == kPairs14 || type == kPyramid) && pairsPile) {
        bool free = false;
        if (loc::isTableau(where))
            free = type == kPairs14 ? fnFindCardPile(st, card) : fnIsPyramidCardFree(st, card);
        else if (where == loc::Waste)
            free = fnPileTopCard(fnPile(st.StockPiles, kWasteIndex)) == card;
        else
            free = fnPileTopCard(fnPile(st.StockPiles, kStockIndex)) == card &&
                   !selectionBefore.empty();
        if (!free) return refuse(reason, "the card is covered");
        fnTogglePairSelection(st, card);
        if (st.FoundationPiles[0] != selectionBefore || placeOf(st, card) != where)
            return CardPress::Done;
        return refuse(reason, "the card does not fit the selection");
    }
    if (loc::isTableau(where) && fnIsCardFaceDown(st, card) &&
        st.GameDef[gd::TableauSpread] != kGridSpread &&
        fnPileTopCard(fnPile(st.TableauPiles, where - 1)) == card) {
        fnTurnCardFaceUp(st, card, where - 1);
        return CardPress::Done;
    }
    reason = "a press on this card chooses nothing";
    return CardPress::NotAChoice;
}

} // namespace kst
