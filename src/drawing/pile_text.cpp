#include "drawing/pile_text.h"

#include "app/shared_state.h"
#include "engine/cards.h"

namespace kst {

std::vector<int> pileCodes(const std::string& pile) {
    std::vector<int> codes;
    codes.reserve(pile.size() / 3);
    for (size_t i = 0; i + 3 <= pile.size(); i += 3)
        codes.push_back(fnCardAt(pile, i));
    return codes;
}

bool cardFaceUp(const SharedState& st, int code) {
    return !fnIsCardFaceDown(st, code);
}

} // namespace kst
