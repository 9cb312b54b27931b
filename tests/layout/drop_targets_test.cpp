// Which overlapped piles a released card is offered to, and in what order.
#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "engine/cards.h"
#include "layout/drop_targets.h"
#include "support/table_fixture.h"

namespace kst {
namespace {

using test::TableFixture;

// Big cards (71 x 96); every pile empty, so its base is what a drop overlaps.
TableFixture emptyTable() {
    TableFixture t;
    t.counts(2, 4, 8, 8, 0)
        .words({{gd::TableauSpread, 1}, {gd::FoundationSpread, 3}, {gd::ReserveSpread, 3}});
    return t;
}

PileRect cardAt(int left, int top) {
    return PileRect{left, top, left + 71, top + 96};
}

TEST(DropTargets, EqualOverlapsGoToTheHigherKindThenTheHigherPile) {
    TableFixture t = emptyTable();
    t.place(PileKind::Tableau, 0, 300, 100).place(PileKind::Tableau, 1, 400, 100);
    t.place(PileKind::Foundation, 0, 600, 100).place(PileKind::Tableau, 2, 700, 100);
    // Halfway between two piles 29 pixels apart: 21 pixels over each.
    auto between = fnFindDropTargets(t.st, cardAt(350, 100));
    ASSERT_EQ(between.size(), 2u);
    EXPECT_EQ(between[0], (DropCandidate{21 * 96, kind::Tableau, 1}));
    EXPECT_EQ(between[1], (DropCandidate{21 * 96, kind::Tableau, 0}));
    auto mixed = fnFindDropTargets(t.st, cardAt(650, 100));
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed[0].targetKind, kind::Foundation);
    EXPECT_EQ(mixed[1].targetKind, kind::Tableau);
    // A larger overlap wins over kind and index.
    auto nearer = fnFindDropTargets(t.st, cardAt(340, 100));
    ASSERT_EQ(nearer.size(), 2u);
    EXPECT_EQ(nearer[0].index, 0);
}

TEST(DropTargets, AtMostFourAreOfferedAndNoneWithoutOverlap) {
    TableFixture t = emptyTable();
    for (int i = 0; i < 5; ++i)
        t.place(PileKind::Reserve, i, 400, 400);
    auto piled = fnFindDropTargets(t.st, cardAt(410, 410));
    ASSERT_EQ(piled.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(piled[size_t(k)].targetKind, kind::Reserve);
        EXPECT_EQ(piled[size_t(k)].index, 4 - k); // the lowest pile is never tried
    }
    EXPECT_TRUE(fnFindDropTargets(t.st, cardAt(10, 10)).empty());
}

} // namespace
} // namespace kst
