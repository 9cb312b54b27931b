#include "table/pile_text.h"

#include "app/shared_state.h"

namespace kst {

std::vector<int> pileCodes(const std::string& pile) {
    std::vector<int> codes;
    codes.reserve(pile.size() / 3);
    for (size_t i = 0; i + 3 <= pile.size(); i += 3) {
        int v = 0;
        for (size_t k = i; k < i + 3; ++k)
            v = v * 10 + (pile[k] >= '0' && pile[k] <= '9' ? pile[k] - '0' : 0);
        codes.push_back(v);
    }
    return codes;
}

bool cardFaceUp(const SharedState& st, int code) {
    if (code < 1 || code > static_cast<int>(st.CardTable.size())) return true;
    const std::string& row = st.CardTable[code - 1];
    return row.size() < 20 || row[19] != '0';
}

} // namespace kst
