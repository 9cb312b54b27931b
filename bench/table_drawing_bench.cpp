// Drawing a two-deck table into the off-screen buffer, and the partial redraw after a move.
// A frame of a drag must fit far inside 16 ms, on a screen of device pixel ratio 2 too.
#include <benchmark/benchmark.h>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "drawing/erase_cards.h"
#include "drawing/table_drawing.h"
#include "engine/cards.h"
#include "engine/piles.h"
#include "platform/gui/logical_pixels.h"

using namespace kst;

namespace {

// 104 cards on ten fanned tableau piles of a 1920 by 1080 table, every face a picture of its own.
struct TwoDeckTable {
    SharedState st;
    TableGfx g{st};

    // `scale` pixels per logical pixel: 1, or 2 for the twins of a screen of ratio 2.
    explicit TwoDeckTable(int scale = 1) {
        g.scale = scale;
        fnGlobalsCreate(st, "/tmp/");
        fnBuildCardTable(st.CardTable);
        fnAddEmptyPiles(st);
        st.CardWidth = 71;
        st.CardHeight = 96;
        auto& w = st.GameDef;
        w[gd::TableauSpread] = 1;
        w[gd::TableauCount] = 10;
        w[gd::FoundationCount] = 8;
        w[gd::CardCount] = 104;
        st.PlayState[ps::FanSpacing0] = 18;
        st.PlayState[ps::FanSpacing2] = 4;
        auto& geo = st.geometry;
        geo.StockX.fill(kPileAbsent);
        geo.FoundationX.fill(kPileAbsent - 1);
        geo.TableauX.fill(kPileAbsent - 2);
        geo.ReserveX.fill(kPileAbsent - 3);
        for (int f = 0; f < 8; ++f) {
            geo.FoundationX[f] = 200 + f * 85;
            geo.FoundationY[f] = 60;
        }
        for (int t = 0; t < 10; ++t) {
            geo.TableauX[t] = 20 + t * 85;
            geo.TableauY[t] = 180;
        }
        for (int code = 1; code <= 104; ++code)
            st.TableauPiles[(code - 1) % 10] += fnCardText(code);
        for (int i = 0; i < 52; ++i) {
            QImage face = fnScaledImage(QSize(71, 96), QImage::Format_RGB32, scale);
            face.fill(QColor::fromHsv(i * 7, 120, 240));
            g.pics.CardFaceBitmaps[i] = face;
        }
        g.pics.CardBackBitmap = g.pics.CardFaceBitmaps[0];
        fnSizeBuffers(g, QSize(1950, 1110), QSize(1920, 1080));
        fnSetPrefField(st.prefs, 27, 1, "Y");
        st.GameRunning = true;
        fnPaintBackgroundFromSettings(g, Canvas::Table);
    }
};

void drawWholeTable(benchmark::State& state, int scale) {
    TwoDeckTable t(scale);
    for (auto _ : state) {
        fnCopyBackgroundToCanvas(t.g, Canvas::Table);
        fnDrawTable(t.g, Canvas::Table, false);
        fnPaintTableFromBuffer(t.g);
        benchmark::ClobberMemory();
    }
}

void BM_DrawWholeTable(benchmark::State& state) {
    drawWholeTable(state, 1);
}
BENCHMARK(BM_DrawWholeTable)->Unit(benchmark::kMillisecond);

void BM_DrawWholeTableTwins(benchmark::State& state) {
    drawWholeTable(state, 2);
}
BENCHMARK(BM_DrawWholeTableTwins)->Unit(benchmark::kMillisecond);

// Taking the top card off a pile and drawing it on another: what a drop redraws.
void BM_PartialRedrawAfterMove(benchmark::State& state) {
    TwoDeckTable t;
    fnDrawTable(t.g, Canvas::Table, false);
    int from = 0;
    for (auto _ : state) {
        const int to = (from + 1) % 10;
        const int card = fnPileTopCard(t.st.TableauPiles[from]);
        fnSavePiles(t.st);
        fnEraseCardFromTable(t.g, card, true);
        t.st.TableauPiles[to] += fnCardText(card);
        fnRedrawStockPileTop(t.g, "Fila" + std::to_string(to + 1), to, Canvas::Table);
        fnCopyTableToWindow(t.g, QRect(0, 0, 1920, 1080));
        from = to;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PartialRedrawAfterMove)->Unit(benchmark::kMicrosecond);

} // namespace
