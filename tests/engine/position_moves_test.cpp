#include <gtest/gtest.h>

#include "engine/position_moves.h"
#include "support/play_program.h"

using namespace kst;

namespace {

// Every move reported, with the tableau and the foundations as they stood when it was.
struct MoveWatch final : TableView {
    const SharedState& st;
    std::vector<std::string> moves;
    std::vector<std::vector<std::string>> tableaus, foundations;
    explicit MoveWatch(const SharedState& state) : st(state) {}
    void paintEmptyTable() override {}
    void showScore(int) override {}
    void refreshCaption() override {}
    void cardMoved(const CardMove& m) override {
        moves.push_back(fnCardText(m.card) + "x" + std::to_string(m.cards) + " " + m.from + ":" +
                        std::to_string(m.fromSlot) + ">" + m.to + ":" + std::to_string(m.toSlot));
        tableaus.push_back({st.TableauPiles.begin(), st.TableauPiles.begin() + 3});
        foundations.push_back({st.FoundationPiles.begin(), st.FoundationPiles.begin() + 1});
    }
};

// The pile lines of a position whose first tableau piles and first foundation hold these cards
// (0 a grid's gap), all face up.
std::vector<std::string> position(const std::vector<std::vector<int>>& tableau,
                                  const std::vector<int>& foundation) {
    std::vector<std::string> lines(static_cast<size_t>(kSavedPileLines));
    const auto line = [](const std::vector<int>& cards) {
        std::string text;
        for (int c : cards)
            text += c == 0 ? "0000" : fnCardText(c) + "1";
        return text;
    };
    lines[size_t(kStockPiles)] = line(foundation);
    for (size_t t = 0; t < tableau.size(); ++t)
        lines[size_t(kStockPiles + kFoundationPiles) + t] = line(tableau[t]);
    return lines;
}

} // namespace

TEST(PositionMoves, EachRunThatChangedItsPileIsOneMoveOverThePositionSoFar) {
    test::PlayProgram p;
    MoveWatch watch(p.st);
    p.st.view = &watch;
    const auto before = position({{1, 2, 3}, {10}, {20}}, {});
    const auto after = position({{1}, {10, 2, 3}, {}}, {20});
    fnShowMovesBetween(p.st, before, after);
    // The foundation's line comes first; the run travels as one.
    EXPECT_EQ(watch.moves,
              (std::vector<std::string>{"020x1 Fila3:0>Dest1:0", "002x2 Fila1:1>Fila2:1"}));
    EXPECT_EQ(watch.tableaus, (std::vector<std::vector<std::string>>{{"001002003", "010", ""},
                                                                     {"001", "010002003", ""}}));
    EXPECT_EQ(watch.foundations, (std::vector<std::vector<std::string>>{{"020"}, {"020"}}));
    std::vector<std::string> now;
    fnPilesToStrings(p.st, now);
    EXPECT_EQ(now, after);
}

TEST(PositionMoves, ACardLeavesAGridGapBehindAndFillsOne) {
    test::PlayProgram p;
    MoveWatch watch(p.st);
    p.st.view = &watch;
    fnShowMovesBetween(p.st, position({{5, 6, 7}, {8, 0}}, {}), position({{5, 0, 7}, {8, 6}}, {}));
    EXPECT_EQ(watch.moves, std::vector<std::string>{"006x1 Fila1:1>Fila2:1"});
    EXPECT_EQ(watch.tableaus, (std::vector<std::vector<std::string>>{{"005000007", "008006", ""}}));
}
