#include "layout/geometry_dump.h"

#include <algorithm>

#include "app/shared_state.h"
#include "app/text_utils.h"
#include "engine/cards.h"
#include "layout/card_positions.h"

namespace kst {

std::vector<PlacedPile> fnPlacedPiles(const SharedState& st) {
    std::vector<PlacedPile> out;
    const PileGeometry& g = st.geometry;
    auto add = [&](PileKind kind, const auto& xs, const auto& ys) {
        for (size_t i = 0; i < xs.size(); ++i) {
            if (!fnIsPlaced(xs[i]) || !fnIsPlaced(ys[i])) continue;
            PileRect r{xs[i], ys[i], xs[i] + st.CardWidth, ys[i] + st.CardHeight};
            out.push_back({{kind, int(i)}, r});
        }
    };
    add(PileKind::Stock, g.StockX, g.StockY);
    add(PileKind::Foundation, g.FoundationX, g.FoundationY);
    add(PileKind::Tableau, g.TableauX, g.TableauY);
    add(PileKind::Reserve, g.ReserveX, g.ReserveY);
    return out;
}

std::vector<DrawnCard> fnDrawnCards(const SharedState& st, const PlacedPile& p) {
    std::vector<DrawnCard> out;
    std::string_view cards = fnPileCards(st, p.pile);
    for (int k = 0; k < fnCardsInPile(st, p.pile); ++k) {
        const int code = fnPileEntry(cards, k);
        if (code <= 0) continue;
        const PileRect r =
            p.pile.kind == PileKind::Stock ? p.base : fnCardRectInPile(st, p.pile, k);
        out.push_back({code, r, fnIsCardFaceDown(st, code)});
    }
    return out;
}

std::string fnDescribePileGeometry(const SharedState& st, bool withCards) {
    const TableArea& a = st.geometry.area;
    std::string out =
        "table width " + std::to_string(a.width) + " height " + std::to_string(a.windowHeight) +
        " top " + std::to_string(a.top) + " bottom " + std::to_string(a.bottom) + " screen " +
        std::to_string(a.screenWidth) + "x" + std::to_string(a.screenHeight) + " card " +
        std::to_string(st.CardWidth) + "x" + std::to_string(st.CardHeight) + "\n";
    auto rect = [](const PileRect& r) {
        return std::to_string(r.left) + " " + std::to_string(r.top) + " " +
               std::to_string(r.right) + " " + std::to_string(r.bottom);
    };
    for (const PlacedPile& p : fnPlacedPiles(st)) {
        out += fnPileIdName(p.pile) + " " + rect(p.base) + "\n";
        if (!withCards) continue;
        for (const DrawnCard& c : fnDrawnCards(st, p))
            out += "  " + fnIntToZeroPadStr(c.code, 3) + " " + rect(c.rect) +
                   (c.faceDown ? " down" : "") + "\n";
    }
    if (st.geometry.spilledPiles > 0)
        out += "spilled " + std::to_string(st.geometry.spilledPiles) + "\n";
    return out;
}

std::string fnPileGeometrySvg(const SharedState& st) {
    const TableArea& a = st.geometry.area;
    auto piles = fnPlacedPiles(st);
    int width = std::max(a.width, 1), height = std::max(a.bottom + 1, 1);
    for (const PlacedPile& p : piles) {
        width = std::max(width, p.base.right + 1);
        height = std::max(height, p.base.bottom + 1);
    }
    auto num = [](int v) { return std::to_string(v); };
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(width) +
                      "\" height=\"" + num(height) + "\">\n";
    out += "<rect width=\"100%\" height=\"100%\" fill=\"#006000\"/>\n";
    out += "<rect x=\"0\" y=\"" + num(a.top) + "\" width=\"" + num(a.width) + "\" height=\"" +
           num(std::max(a.bottom - a.top, 0)) + "\" fill=\"none\" stroke=\"#ffff00\"/>\n";
    for (const PlacedPile& p : piles) {
        const char* fill = p.pile.kind == PileKind::Stock        ? "#c0c0ff"
                           : p.pile.kind == PileKind::Foundation ? "#ffd0a0"
                           : p.pile.kind == PileKind::Tableau    ? "#ffffff"
                                                                 : "#d0ffd0";
        out += "<rect x=\"" + num(p.base.left) + "\" y=\"" + num(p.base.top) + "\" width=\"" +
               num(st.CardWidth) + "\" height=\"" + num(st.CardHeight) + "\" fill=\"" + fill +
               "\" fill-opacity=\"0.8\" stroke=\"#000000\"/>\n";
        out += "<text x=\"" + num(p.base.left + 2) + "\" y=\"" + num(p.base.top + 12) +
               "\" font-size=\"10\" font-family=\"sans-serif\">" + fnPileIdName(p.pile) +
               "</text>\n";
    }
    out += "</svg>\n";
    return out;
}

} // namespace kst
