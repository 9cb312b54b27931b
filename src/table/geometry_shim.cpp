// TEMPORARY: replaced by the layout library's card positions.
#include "table/geometry_shim.h"

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "table/pile_text.h"

namespace kst::stand_in {

int& stockBaseX(SharedState& st, int) {
    return st.geometry.StockBaseX;
}
int& stockBaseY(SharedState& st, int) {
    return st.geometry.StockBaseY;
}
int& stockBaseYScrolled(SharedState& st, int) {
    return st.geometry.StockBaseYScrolled;
}

namespace {
int scroll(const SharedState& st) {
    return st.PlayState[ps::VertScrollOffset];
}
struct PileRef {
    char kind = 0; // 'F' tableau, 'D' foundation, 'A' reserve, 'M' stock, 'V' waste
    int index = 0;
};
PileRef parse(const std::string& name) {
    if (name.rfind("Fila", 0) == 0) return {'F', std::stoi(name.substr(4)) - 1};
    if (name.rfind("Dest", 0) == 0) return {'D', std::stoi(name.substr(4)) - 1};
    if (name.rfind("Appogg", 0) == 0) return {'A', std::stoi(name.substr(6)) - 1};
    if (name == "Mazzo_Vis") return {'V', 1};
    return {'M', 0};
}
const std::string& pileOf(const SharedState& st, PileRef r) {
    static const std::string empty;
    const std::vector<std::string>* list = r.kind == 'F'   ? &st.TableauPiles
                                           : r.kind == 'D' ? &st.FoundationPiles
                                           : r.kind == 'A' ? &st.ReservePiles
                                                           : &st.StockPiles;
    return r.index >= 0 && r.index < static_cast<int>(list->size()) ? (*list)[r.index] : empty;
}
int styleOf(const SharedState& st, PileRef r) {
    return st.GameDef[r.kind == 'F'   ? gd::TableauSpread
                      : r.kind == 'D' ? gd::FoundationSpread
                                      : gd::ReserveSpread];
}
int pileX(const SharedState& st, PileRef r) {
    switch (r.kind) {
    case 'F':
        return st.geometry.TableauX[r.index];
    case 'D':
        return fnFoundX(st, r.index);
    case 'A':
        return fnReserveX(st, r.index);
    default:
        return fnStockX(st, r.index);
    }
}
int pileY(const SharedState& st, PileRef r) {
    switch (r.kind) {
    case 'F':
        return fnTableauTop(st, r.index);
    case 'D':
        return fnFoundY(st, r.index);
    case 'A':
        return fnReserveY(st, r.index);
    default:
        return fnStockY(st, r.index);
    }
}
} // namespace

int fnTableauTop(const SharedState& st, int i) {
    return st.geometry.TableauY[i] - scroll(st);
}
int fnStockX(const SharedState& st, int i) {
    return st.geometry.StockX[i];
}
int fnStockY(const SharedState& st, int i) {
    return st.geometry.StockY[i] - scroll(st);
}
int fnFoundX(const SharedState& st, int i) {
    return st.geometry.FoundationX[i];
}
int fnFoundY(const SharedState& st, int i) {
    return st.geometry.FoundationY[i] - scroll(st);
}
int fnReserveX(const SharedState& st, int i) {
    return st.geometry.ReserveX[i];
}
int fnReserveY(const SharedState& st, int i) {
    return st.geometry.ReserveY[i] - scroll(st);
}
void fnSetStockX(SharedState& st, int i, int v) {
    st.geometry.StockX[i] = v;
}
void fnSetStockY(SharedState& st, int i, int v) {
    st.geometry.StockY[i] = v;
}

int fnCardTopInPile(const SharedState& st, const std::string& pile, int, int n, bool includeLast) {
    const PileRef r = parse(pile);
    const auto codes = pileCodes(pileOf(st, r));
    const int style = styleOf(st, r);
    int y = pileY(st, r);
    const int L = static_cast<int>(codes.size()) - n;
    const bool walked = ((r.kind == 'F' || r.kind == 'D') && style == 1) ||
                        (r.kind == 'A' && (style == 1 || style == 5));
    if (!walked) return y;
    for (int k = 0; k < L; ++k) {
        if (k == L - 1 && !includeLast) break;
        y += style == 5 ? st.PlayState[ps::FanSpacing11]
                        : (cardFaceUp(st, codes[k]) ? st.PlayState[0] : st.PlayState[2]);
    }
    return y;
}

int fnCardLeftInPile(const SharedState& st, const std::string& pile, int, int n, bool includeLast) {
    const PileRef r = parse(pile);
    const auto codes = pileCodes(pileOf(st, r));
    const int style = styleOf(st, r);
    int x = pileX(st, r);
    const int L = static_cast<int>(codes.size()) - n;
    const bool walked = (r.kind == 'F' && (style == 2 || style == 4 || style == 6)) ||
                        ((r.kind == 'D' || r.kind == 'A') && (style == 2 || style == 4));
    if (!walked) return x;
    for (int k = 0; k < L; ++k) {
        if (k == L - 1 && !includeLast) break;
        if (style == 2)
            x += cardFaceUp(st, codes[k]) ? st.PlayState[1] : st.PlayState[3];
        else if (style == 4)
            x += st.CardWidth + st.PlayState[ps::FanSpacing8];
        else
            x += st.PlayState[ps::FanSpacing19];
    }
    return x;
}

int fnPileBottom(const SharedState& st, const std::string& pile) {
    const PileRef r = parse(pile);
    const auto codes = pileCodes(pileOf(st, r));
    const int style = styleOf(st, r);
    int y = pileY(st, r);
    if (codes.empty()) return y + st.CardHeight;
    for (size_t k = 0; k + 1 < codes.size(); ++k)
        y += style == 1   ? (cardFaceUp(st, codes[k]) ? st.PlayState[0] : st.PlayState[2])
             : style == 5 ? st.PlayState[ps::FanSpacing11]
                          : 0;
    return y + st.CardHeight;
}

bool fnGridCardPosition(const SharedState&, int, int& x, int& y) {
    x = y = -1;
    return false;
}
bool fnFindCardRect(const SharedState&, int, int& left, int& top, int& right, int& bottom) {
    left = top = right = bottom = 0;
    return false;
}
} // namespace kst::stand_in
