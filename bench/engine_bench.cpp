// The inner loops of automatic play and of the demo recorder: dealing from a number, the build
// rule, and the best-target search over a full table.
#include <benchmark/benchmark.h>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/build_rules.h"
#include "engine/cards.h"
#include "engine/deal_layout.h"
#include "engine/drop_checks.h"
#include "engine/piles.h"

using namespace kst;

namespace {

void setRange(SharedState& st, int first, int count, int value) {
    for (int i = 0; i < count; ++i)
        st.GameDef[size_t(first + i)] = int16_t(value);
}

// Spider's dealing words: 104 cards, ten piles, a stock of fifty.
void spider(SharedState& st) {
    st.GameDef.fill(0);
    st.GameDef[gd::CardCount] = 104;
    st.GameDef[gd::FoundationCount] = 8;
    st.GameDef[gd::TableauCount] = 10;
    st.GameDef[gd::StockDealt] = 50;
    st.GameDef[gd::StockFaceDown] = 1;
    for (int i = 0; i < 10; ++i) {
        st.GameDef[size_t(gd::TableauDealt + i)] = int16_t(i < 4 ? 6 : 5);
        st.GameDef[size_t(gd::TableauFaceUp + i)] = 1;
    }
}

// FreeCell's words: every card face up on eight piles, four cells, four foundations.
void freeCell(SharedState& st) {
    st.GameDef.fill(0);
    st.GameDef[gd::CardCount] = 52;
    st.GameDef[gd::FoundationCount] = 4;
    st.GameDef[gd::TableauCount] = 8;
    st.GameDef[gd::ReserveCount] = 4;
    st.GameDef[gd::MaxRun] = -5;
    st.GameDef[gd::RunFollowsRule] = 1;
    st.GameDef[gd::MaxFoundationCards] = 13;
    setRange(st, gd::FoundationBase, 4, 1);
    setRange(st, gd::FoundationDirection, 4, 1);
    setRange(st, gd::TableauBase, 8, -1);
    setRange(st, gd::TableauBuildKind, 8, 3);
    setRange(st, gd::ReserveKind, 4, 1);
    for (int i = 0; i < 8; ++i) {
        st.GameDef[size_t(gd::TableauDealt + i)] = int16_t(i < 4 ? 7 : 6);
        st.GameDef[size_t(gd::TableauFaceUp + i)] = 7;
    }
}

void prepare(SharedState& st, const char* dealNumber) {
    fnBuildCardTable(st.CardTable);
    fnAddEmptyPiles(st);
    fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, dealNumber);
}

void BM_DealSpiderFromItsNumber(benchmark::State& state) {
    SharedState st;
    prepare(st, "1234567890123");
    for (auto _ : state) {
        spider(st);
        fnClearTable(st, false, true);
        fnDealNewGame(st);
        benchmark::DoNotOptimize(st.TableauPiles.data());
    }
}
BENCHMARK(BM_DealSpiderFromItsNumber);

void BM_CanPlaceCard(benchmark::State& state) {
    SharedState st;
    prepare(st, "0000000000001");
    freeCell(st);
    fnDealNewGame(st);
    int card = 0;
    for (auto _ : state) {
        card = card % 52 + 1;
        benchmark::DoNotOptimize(fnCanPlaceCard(st, 26, card, -1, 1, 0, 3, false, false, 2, true));
    }
}
BENCHMARK(BM_CanPlaceCard);

void BM_BestTargetOverAFullTable(benchmark::State& state) {
    SharedState st;
    prepare(st, "0000000000001");
    freeCell(st);
    fnDealNewGame(st);
    // A drop handler that only asks the legality check, so the table stays as dealt.
    DropHandler check = [](SharedState& s, const DropRequest& r) {
        const char* names[] = {"", "", "", "", "Fila", "Dest", "Appogg"};
        if (r.targetKind < kind::Tableau) return false;
        bool legal = fnCanDropOn(s, r.card, names[r.targetKind] + std::to_string(r.index + 1));
        benchmark::DoNotOptimize(legal);
        return false;
    };
    for (auto _ : state) {
        for (int i = 0; i < 8; ++i) {
            int top = fnPileTopCard(st.TableauPiles[size_t(i)]);
            benchmark::DoNotOptimize(
                fnSendCardToBestPile(st, top, true, true, true, false, true, check));
        }
    }
}
BENCHMARK(BM_BestTargetOverAFullTable);

} // namespace
