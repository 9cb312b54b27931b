#include "table/card_places.h"

namespace kst {

int cardTop(const SharedState& st, const std::string& pile, int n, bool includeLast) {
    return fnCardTopInPile(st, pile, 0, n, includeLast);
}
int cardLeft(const SharedState& st, const std::string& pile, int n, bool includeLast) {
    return fnCardLeftInPile(st, pile, 0, n, includeLast);
}
int pileBottom(const SharedState& st, const std::string& pile) {
    return fnPileBottom(st, pile);
}

} // namespace kst
