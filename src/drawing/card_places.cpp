/*
 * Turns the pile's name into a pile id on each call and hands the other arguments on unchanged to
 * the layout library, keeping no state.
 */
#include "drawing/card_places.h"

namespace kst {

int cardTop(const SharedState& st, const std::string& pile, int n, bool includeLast) {
    return fnCardTopInPile(st, fnParsePileName(pile), n, includeLast);
}
int cardLeft(const SharedState& st, const std::string& pile, int n, bool includeLast) {
    return fnCardLeftInPile(st, fnParsePileName(pile), n, includeLast);
}
int pileBottom(const SharedState& st, const std::string& pile) {
    return fnPileBottom(st, fnParsePileName(pile));
}

} // namespace kst
