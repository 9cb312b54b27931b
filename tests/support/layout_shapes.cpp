#include "support/layout_shapes.h"

namespace kst::test {

namespace {

// Stock-group piles as the games count them: both stock and waste, the stock alone, the waste
// alone.
LayoutShape both(LayoutShape s) {
    return s;
}
LayoutShape stockOnly(LayoutShape s) {
    s.wasteShown = 0;
    return s;
}
LayoutShape wasteOnly(LayoutShape s) {
    s.stockShown = 0;
    return s;
}
// Layouts that need a wider screen than most.
LayoutShape fits(LayoutShape s, int fromB, int fromM) {
    s.fitsFromB = fromB;
    s.fitsFromM = fromM;
    return s;
}

} // namespace

const std::vector<LayoutShape>& wholeTableShapes() {
    static const std::vector<LayoutShape> shapes = {
        stockOnly({"Fifteens", 51, 1, 0, 16, 0, 1, 3}),
        both({"Four Seasons", 52, 2, 4, 5, 0, 0}),
        {"Fourteen Out", 53, 0, 0, 12, 0, 1, 3, 1, 1, 3},
        both({"Pyramid", 54, 2, 0, 7, 0, 1, 4}),
        both({"Osmosis", 55, 2, 4, 4, 0, 0, 2}),
        both({"Limited", 56, 2, 8, 12, 0, 0}),
        stockOnly({"Limited with cells", 56, 1, 8, 12, 2, 0}),
        stockOnly({"Cruel", 56, 1, 4, 12, 0, 0}),
        both({"Twelve in a ring", 57, 2, 4, 12, 0, 0}),
        both({"Carpet", 58, 2, 4, 20, 0, 0, 3}),
        both({"Twin Queens", 59, 2, 8, 8, 0, 0}),
        fits({"Eight Off", 60, 0, 4, 8, 8, 0}, 800, 800),
        fits({"Grandfather's Clock", 61, 0, 12, 8, 0, 0}, 800, 800),
        both({"Quadrille", 62, 2, 12, 0, 0, 0}),
        stockOnly({"Ten pairs", 63, 1, 0, 10, 0, 1, 3}),
        both({"Calculation", 64, 2, 4, 4, 0, 0}),
        both({"Duchess", 64, 2, 4, 4, 4, 0}),
        {"Seven cells", 65, 0, 4, 7, 7, 0},
        {"Eight cells", 65, 0, 4, 7, 8, 0},
        stockOnly({"Monte Carlo", 66, 1, 0, 25, 0, 1, 3}),
        wasteOnly({"Poker Square", 68, 1, 0, 25, 0, 0, 3}),
        {"Beleaguered Castle", 67, 0, 4, 8, 0, 0, 2},
        wasteOnly({"Frog variant", 69, 1, 8, 5, 1, 0}),
        both({"Windmill", 70, 2, 5, 8, 0, 0}),
        {"Black Hole", 71, 0, 0, 17, 0, 1, 2},
        fits({"Cromwell", 72, 0, 8, 26, 0, 0, 6}, 1024, 800),
        fits({"Cromwell with cells", 72, 0, 8, 26, 8, 0, 6}, 1024, 800),
        both({"Sultan", 73, 2, 9, 8, 0, 0}),
        stockOnly({"Aces Up", 74, 1, 1, 4, 0, 0}),
        both({"Sixteen foundations", 75, 2, 16, 0, 0, 0}),
        stockOnly({"Mount Olympus", 76, 1, 16, 9, 0, 0}),
        {"Nestor", 77, 0, 0, 12, 0, 1},
        stockOnly({"La Belle Lucie", 78, 1, 4, 18, 0, 0, 2}),
        fits(both({"Shamrocks of eight", 78, 2, 8, 17, 0, 0, 2}), 1024, 800),
        stockOnly({"Elevens", 79, 1, 0, 9, 0, 1, 3}),
        both({"Betsy Ross", 80, 2, 8, 0, 0, 0}),
        stockOnly({"Sly Fox", 81, 1, 8, 20, 0, 0, 3}),
        fits({"Baker's Dozen", 82, 0, 4, 13, 0, 0}, 800, 800),
        fits(both({"Lucas", 82, 2, 8, 13, 0, 0}), 1024, 800),
        fits(stockOnly({"Bisley", 82, 1, 8, 13, 0, 0, 2}), 1024, 800),
        both({"Canfield of two decks", 83, 2, 8, 9, 1, 0}),
        stockOnly({"St. Helena", 84, 1, 8, 12, 0, 0}),
        stockOnly({"Four and three", 85, 1, 4, 8, 3, 0}),
        fits(stockOnly({"Six cells", 86, 1, 8, 8, 6, 0}), 800, 800),
        both({"Frog", 87, 2, 8, 5, 1, 0}),
        {"All in a Row", 88, 0, 0, 13, 0, 1, 2},
        {"Eighteen columns", 88, 0, 0, 18, 0, 1, 2},
        both({"Four by four", 89, 2, 4, 16, 0, 0, 3}),
        {"Double castle", 90, 0, 8, 8, 0, 0, 2},
        both({"Sixes and Sevens", 91, 2, 16, 9, 0, 0, 3}),
        both({"Sly Fox alternative", 92, 2, 8, 20, 0, 0, 3}),
        stockOnly({"Tens", 93, 1, 0, 13, 0, 1, 3}),
        stockOnly({"Simple Pairs", 94, 1, 0, 9, 0, 1, 3}),
        stockOnly({"Eighteens", 95, 1, 0, 12, 0, 1, 3}),
        stockOnly({"Royal Marriage", 96, 1, 0, 1, 0, 1, 8}),
        both({"Patriarchs", 97, 2, 8, 9, 0, 0}),
        stockOnly({"Fourteen Out alternative", 98, 1, 0, 12, 0, 1, 3}),
        {"Twenty piles", 99, 0, 0, 20, 0, 1},
        {"Seventeen piles", 100, 0, 0, 17, 0, 1},
        both({"Hit or Miss", 101, 2, 1, 0, 0, 0}),
        both({"Eight foundations", 103, 2, 8, 0, 0, 0}),
        both({"Doublets", 104, 2, 1, 7, 0, 0}),
        wasteOnly({"Salic Law", 105, 1, 16, 8, 0, 0}),
        both({"Foundation cross", 106, 2, 4, 8, 1, 0}),
        both({"Patriarchs alternative", 107, 2, 8, 9, 0, 0}),
        both({"Royal Rendezvous", 108, 2, 12, 16, 0, 0}),
        both({"Two columns", 109, 2, 8, 12, 1, 0}),
        both({"Corners", 110, 2, 4, 4, 0, 0}),
        stockOnly({"Perpetual Motion", 111, 1, 0, 4, 0, 1, 3}),
        stockOnly({"Two rows of four", 112, 1, 4, 8, 0, 0}),
        {"Lady of the Manor", 113, 0, 8, 12, 4, 0},
        {"Archway", 114, 0, 8, 13, 4, 0},
        fits(both({"Royal Cotillion", 115, 2, 8, 28, 0, 0, 3}), 800, 800),
        both({"Square frame", 116, 2, 16, 16, 0, 0}),
        stockOnly({"Crescent", 117, 1, 8, 16, 0, 0}),
    };
    return shapes;
}

const std::vector<LayoutShape>& genericShapes() {
    auto generic = [](LayoutShape s, int stockCode, int foundationCode, int reserveCode,
                      int secondWasteCode) {
        s.stockCode = stockCode;
        s.foundationCode = foundationCode;
        s.reserveCode = reserveCode;
        s.secondWasteCode = secondWasteCode;
        return s;
    };
    auto withRows = [](LayoutShape s, int stock, int foundations, int tableau, int reserves,
                       int secondWaste) {
        s.stockRow = stock;
        s.foundationRow = foundations;
        s.tableauRow = tableau;
        s.reserveRow = reserves;
        s.secondWasteRow = secondWaste;
        return s;
    };
    static const std::vector<LayoutShape> shapes = {
        generic({"Klondike", 1, 2, 4, 7, 0, 0}, 4, 7, 0, 0),
        generic({"FreeCell", 2, 0, 4, 8, 4, 0}, 0, 8, 5, 0),
        fits(generic(stockOnly({"Spider", 14, 1, 8, 10, 0, 0}), 5, 7, 0, 0), 800, 800),
        fits(generic({"Forty Thieves", 1, 2, 8, 10, 0, 0}, 13, 9, 0, 0), 800, 800),
        withRows(generic({"Canfield", 11, 2, 4, 4, 1, 0}, 11, 7, 12, 0), 1, 1, 2, 2, 1),
        generic(stockOnly({"Golf", 1, 1, 0, 7, 0, 1}), 5, 0, 0, 6),
        withRows(generic(stockOnly({"Agnes Bernauer", 1, 1, 4, 7, 7, 0}), 5, 8, 4, 0), 1, 1, 3, 2,
                 1),
        fits(generic({"Fortress", 1, 0, 4, 10, 0, 0}, 0, 2, 0, 0), 800, 800),
        generic({"Stock column", 3, 2, 4, 7, 0, 0}, 3, 9, 0, 0),
        withRows(generic({"Canfield right", 21, 2, 4, 4, 1, 0}, 21, 7, 12, 0), 1, 1, 2, 2, 1),
        fits(generic({"Two stock columns", 11, 2, 4, 7, 0, 0}, 11, 7, 0, 0), 800, 800),
        generic({"Under the foundations", 20, 0, 8, 8, 0, 0}, 0, 2, 0, 0),
        generic({"Two rows of six", 10, 0, 0, 12, 0, 0, 3, 1, 1, 2}, 0, 0, 0, 0),
        generic({"Grid of three rows", 18, 0, 0, 12, 0, 0, 3, 1, 1, 3}, 0, 0, 0, 0),
        generic({"Row from the left", 13, 2, 4, 8, 0, 0}, 13, 17, 0, 0),
        fits(generic(stockOnly({"Squeezed row", 15, 1, 8, 10, 0, 0}), 5, 7, 0, 0), 800, 800),
    };
    return shapes;
}

} // namespace kst::test
