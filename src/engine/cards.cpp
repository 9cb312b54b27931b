#include "engine/cards.h"

#include "app/shared_state.h"
#include "app/text_utils.h"

namespace kst {

namespace {
const char* const kSuitWords[4] = {"CUORI", "QUADR", "FIORI", "PICCH"};

// The 1..52 code of a card of either deck; codes outside 1..104 stay as they are.
int firstDeckCode(int code) {
    return code > 52 && code <= kMaxCards ? code - 52 : code;
}
} // namespace

int fnCardSuit(int code) {
    if (code > kMaxCards) return -1;
    code = firstDeckCode(code);
    if (code <= 13) return 0;
    return (code - 1) / 13;
}

int fnCardRank(int code) {
    if (code > kMaxCards) return -1;
    code = firstDeckCode(code);
    if (code < 14) return code;
    return (code - 1) % 13 + 1;
}

bool fnIsRedCard(int code) {
    return code < 27 || (code >= 53 && code <= 78);
}

bool fnIsFaceCard(int code) {
    if (code < 1 || code > kMaxCards) return false;
    return fnCardRank(code) >= 11;
}

std::string fnRankName(int rank) {
    switch (rank) {
    case 1:
        return "A";
    case 11:
        return "J";
    case 12:
        return "Q";
    case 13:
        return "K";
    default:
        return std::to_string(rank);
    }
}

int fnPrevRankWrap(int rank) {
    return rank == 1 ? 13 : rank - 1;
}

int fnNextRankWrap(int rank) {
    return rank == 13 ? 1 : rank + 1;
}

int fnCardAt(std::string_view pile, size_t pos) {
    if (pos + 3 > pile.size()) return 0;
    int v = 0;
    for (size_t i = pos; i < pos + 3; ++i) {
        char c = pile[i];
        if (c < '0' || c > '9') return 0;
        v = v * 10 + (c - '0');
    }
    return v;
}

bool fnRanksAllDistinct(std::string_view pile) {
    bool seen[14] = {};
    for (size_t p = 0; p + 3 <= pile.size(); p += 3) {
        int r = fnCardRank(fnCardAt(pile, p));
        if (r <= 0 || r > 13) continue;
        if (seen[r]) return false;
        seen[r] = true;
    }
    return true;
}

bool fnCardInString(std::string_view cardText, std::string_view pile) {
    int code = fnCardAt(cardText, 0);
    for (size_t p = 0; p + 3 <= pile.size(); p += 3)
        if (fnCardAt(pile, p) == code) return true;
    return false;
}

std::string fnCardText(int code) {
    if (code < 0 || code > 999) code = 0;
    char buf[4] = {char('0' + code / 100), char('0' + code / 10 % 10), char('0' + code % 10), 0};
    return buf;
}

void fnBuildCardTable(std::vector<std::string>& table) {
    table.clear();
    table.reserve(kMaxCards);
    for (int code = 1; code <= kMaxCards; ++code) {
        int first = firstDeckCode(code);
        int suit = (first - 1) / 13;
        int rank = (first - 1) % 13 + 1;
        std::string rankText =
            rank == 1 || rank >= 11 ? fnRankName(rank) : fnIntToZeroPadStr(rank, 2);
        std::string name = std::string(kSuitWords[suit]) + "_" + rankText;
        table.push_back(fnPadRight(name, 15) + char('1' + suit) + fnCardText(code) + "1");
    }
}

void fnSetCardFaceFlag(std::vector<std::string>& table, int code, std::string_view flag) {
    if (code < 1 || size_t(code) > table.size() || flag.empty()) return;
    std::string& row = table[size_t(code - 1)];
    if (row.size() < kCardRowLength) return;
    row = row.substr(0, kCardRowLength - 1) + std::string(flag.substr(0, 1));
}

void fnSetPileFaceFlags(SharedState& st, std::string_view pile, int mode, std::string_view flag) {
    int count = fnPileCardCount(pile);
    if (mode >= 1) {
        int first = count - mode < 0 ? 0 : count - mode;
        for (int k = first; k < count; ++k)
            fnSetCardFaceFlag(st.CardTable, fnCardAt(pile, size_t(3 * k)), flag);
        return;
    }
    if (mode < -3) return;
    for (int k = 0; k < count; ++k) {
        bool up = false;
        switch (mode) {
        case -1:
            up = k % 2 == 0;
            break;
        case -2:
            up = k % 2 == 1;
            break;
        case -3:
            up = k == 0;
            break;
        default:
            return;
        }
        fnSetCardFaceFlag(st.CardTable, fnCardAt(pile, size_t(3 * k)), up ? "1" : "0");
    }
}

bool fnIsCardFaceDown(const SharedState& st, int code) {
    if (code <= 0 || size_t(code) > st.CardTable.size()) return false;
    const std::string& row = st.CardTable[size_t(code - 1)];
    return row.size() >= kCardRowLength && row[kCardRowLength - 1] == '0';
}

} // namespace kst
