// Card places inside a pile: where the next card goes, the styles that walk and those that do
// not, the pile's bottom edge, and the offsets of irregular piles.
#include <gtest/gtest.h>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "layout/card_positions.h"
#include "layout/table_setup.h"
#include "support/table_fixture.h"

namespace kst::test {
namespace {

constexpr auto Tab = PileKind::Tableau, Fnd = PileKind::Foundation, Res = PileKind::Reserve;

TableFixture fans(int tableau, int foundations, int reserves) {
    TableFixture fx;
    fx.cardTable().words({{gd::TableauSpread, tableau},
                          {gd::FoundationSpread, foundations},
                          {gd::ReserveSpread, reserves},
                          {gd::TableauCount, 1},
                          {gd::ReserveCount, 1}});
    fnSetFanSpacing(fx.st);
    fx.place(Tab, 0, 100, 200).place(Fnd, 0, 300, 200).place(Res, 0, 500, 200);
    return fx;
}

TEST(CardPositions, VerticalFanTopsAndTheNextCard) {
    auto fx = fans(1, 1, 1);
    fx.cards(Tab, 0, {1, 2, 3}).faceDown(1);
    PileId pile{Tab, 0};
    EXPECT_EQ(fnCardTopInPile(fx.st, pile, 2, false), 200); // the bottom card
    EXPECT_EQ(fnCardTopInPile(fx.st, pile, 1, false), 204); // after a face-down card
    EXPECT_EQ(fnCardTopInPile(fx.st, pile, 0, false), 222); // the top card
    EXPECT_EQ(fnCardTopInPile(fx.st, pile, 0, true), 240);  // where a new card goes
    EXPECT_EQ(fnPileBottom(fx.st, pile), 222 + 96);
    fx.cards(Tab, 0, {});
    EXPECT_EQ(fnCardTopInPile(fx.st, pile, 0, true), 200);
    EXPECT_EQ(fnPileBottom(fx.st, pile), 200 + 96);
}

TEST(CardPositions, FixedStepWalksOnlyForReserves) {
    // Style 5: a reserve fans by the fixed step 3; a tableau pile of that style stays squared,
    // and its bottom edge is that of its drawn top card.
    auto fx = fans(5, 3, 5);
    fx.cards(Tab, 0, {1, 2, 3}).cards(Res, 0, {4, 5, 6});
    EXPECT_EQ(fnCardTopInPile(fx.st, {Res, 0}, 0, false), 206);
    EXPECT_EQ(fnCardTopInPile(fx.st, {Tab, 0}, 0, false), 200);
    EXPECT_EQ(fnPileBottom(fx.st, {Tab, 0}), 296);
    EXPECT_EQ(fnPileBottom(fx.st, {Res, 0}), 302);
}

TEST(CardPositions, VerticalVariantSitsOneStepDown) {
    auto fx = fans(7, 3, 1);
    fx.words({{gd::ReserveSpread, 1}});
    fnSetFanSpacing(fx.st);
    fx.cards(Tab, 0, {1, 2});
    EXPECT_EQ(fnCardTopInPile(fx.st, {Tab, 0}, 1, false), 218);
    EXPECT_EQ(fnCardTopInPile(fx.st, {Tab, 0}, 0, false), 218);
    EXPECT_EQ(fnPileBottom(fx.st, {Tab, 0}), 218 + 96);
}

TEST(CardPositions, HorizontalStylesPerPileKind) {
    // Rows of card widths (style 4) walk for every kind; the own steps of style 6 only for
    // the tableau.
    auto rows = fans(4, 4, 4);
    rows.cards(Tab, 0, {1, 0, 3}).cards(Fnd, 0, {4, 5}).cards(Res, 0, {6, 7});
    EXPECT_EQ(fnCardLeftInPile(rows.st, {Tab, 0}, 0, false), 100 + 2 * 77);
    EXPECT_EQ(fnCardLeftInPile(rows.st, {Fnd, 0}, 0, false), 300 + 77);
    EXPECT_EQ(fnCardLeftInPile(rows.st, {Res, 0}, 0, true), 500 + 2 * 77);
    auto own = fans(6, 6, 6);
    own.cards(Tab, 0, {1, 2}).cards(Fnd, 0, {4, 5});
    EXPECT_EQ(fnCardLeftInPile(own.st, {Tab, 0}, 0, false), 107);
    EXPECT_EQ(fnCardLeftInPile(own.st, {Fnd, 0}, 0, false), 300);
}

TEST(CardPositions, IrregularPileCardKeepsItsOffsetWhenCovered) {
    auto fx = fans(1, 1, 1);
    fnSetPrefField(fx.st.prefs, pref::PilesTT, pref::PilesTTW, "Y");
    for (int row = 0; row < 13; ++row)
        fx.st.jitter.offsets[2][size_t(row)] = row % 2 ? 1 : -1;
    fx.st.jitter.offsets[2][0] = 0;
    fx.place(Tab, 2, 100, 200).place(Tab, 8, 400, 200); // pile 9 uses table 9 mod 6 = 3
    PileId pile{Tab, 2};
    fx.cards(Tab, 2, {1, 2});
    int coveredLater = fnCardLeftInPile(fx.st, pile, 0, false); // card 2 on top
    int nextCard = fnCardLeftInPile(fx.st, pile, 0, true);
    fx.cards(Tab, 2, {1, 2, 3});
    EXPECT_EQ(fnCardLeftInPile(fx.st, pile, 1, false), coveredLater);
    EXPECT_EQ(fnCardLeftInPile(fx.st, pile, 0, false), nextCard);
    EXPECT_EQ(fnCardLeftInPile(fx.st, pile, 2, false), 100); // row 0 never moves
    EXPECT_EQ(coveredLater, 101);
    // Off: the pile stands straight.
    fnSetPrefField(fx.st.prefs, pref::PilesTT, pref::PilesTTW, "N");
    EXPECT_EQ(fnCardLeftInPile(fx.st, pile, 1, false), 100);
}

TEST(CardPositions, ScrollOffsetComesOffEveryY) {
    auto fx = fans(1, 1, 1);
    fx.st.PlayState[ps::VertScrollOffset] = 50;
    EXPECT_EQ(fnTableauTop(fx.st, 0), 150);
    EXPECT_EQ(fnFoundY(fx.st, 0), 150);
    EXPECT_EQ(fnReserveY(fx.st, 0), 150);
    EXPECT_EQ(fnCardTopInPile(fx.st, {Res, 0}, 0, true), 150);
    EXPECT_EQ(fnTableauX(fx.st, 0), 100);
    EXPECT_EQ(fnFoundX(fx.st, 16), kFoundationAbsent); // out of range reads as absent
}

} // namespace
} // namespace kst::test
