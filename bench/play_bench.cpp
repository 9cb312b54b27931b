// Play as the player feels it: automatic play of a whole won game, a hundred undo and redo steps
// late in a long game, one random step of play, and how the cost of a move grows with the length
// of the game (every move pushes the whole position as text; at 1,000 moves it must stay far
// below a millisecond).
#include <benchmark/benchmark.h>

#include <random>

#include "app/game_def_words.h"
#include "app/shared_state.h"
#include "engine/autoplay.h"
#include "engine/cards.h"
#include "engine/headless_start.h"
#include "engine/history.h"
#include "engine/move_executor.h"
#include "engine/piles.h"
#include "engine/player_moves.h"

using namespace kst;

namespace {

// A four-pile game with the foundations building up in suit from the ace.
void fourPileGame(SharedState& st) {
    fnGlobalsCreate(st, "/tmp/");
    fnBuildCardTable(st.CardTable);
    fnAddEmptyPiles(st);
    auto& w = st.GameDef;
    w[gd::CardCount] = 52;
    w[gd::FoundationCount] = 4;
    w[gd::TableauCount] = 4;
    w[gd::MaxFoundationCards] = 13;
    w[gd::MaxRun] = -1;
    for (int i = 0; i < 4; ++i) {
        w[size_t(gd::FoundationBase + i)] = 1;
        w[size_t(gd::FoundationDirection + i)] = 1;
        w[size_t(gd::TableauBase + i)] = -1;
        w[size_t(gd::TableauBuildKind + i)] = 12; // any card on any card
    }
    fnSetPrefField(st.prefs, pref::ScoringMode, pref::ScoringModeW, "01");
    st.GameRunning = true;
    st.PlayState[ps::PassNumber] = 1;
}

// Each suit on a pile of its own, king at the bottom and ace on top: automatic play takes all.
void wonLayout(SharedState& st) {
    for (int suit = 0; suit < 4; ++suit) {
        st.TableauPiles[size_t(suit)].clear();
        for (int rank = 13; rank >= 1; --rank)
            st.TableauPiles[size_t(suit)] += fnCardText(13 * suit + rank);
        st.FoundationPiles[size_t(suit)].clear();
    }
    for (auto& stack : st.UndoStacks)
        stack.clear();
    st.UndoLog.clear();
}

// `moves` moves of the top card of pile 1 to pile 2 and back.
void playMoves(SharedState& st, int moves) {
    for (int n = 0; n < moves; ++n) {
        int from = n % 2 == 0 ? 0 : 1;
        int card = fnPileTopCard(st.TableauPiles[size_t(from)]);
        fnExecuteMove(st, card, from == 0 ? "Fila2" : "Fila1");
    }
}

void BM_AutoplayWinsAWholeGame(benchmark::State& state) {
    SharedState st;
    fourPileGame(st);
    st.AutoplayOn = true;
    for (auto _ : state) {
        state.PauseTiming();
        wonLayout(st);
        state.ResumeTiming();
        fnAutoplayUntilStill(st);
        benchmark::DoNotOptimize(st.GameWonFlag);
    }
}
BENCHMARK(BM_AutoplayWinsAWholeGame)->Unit(benchmark::kMicrosecond);

void BM_HundredUndosAndRedosInALongGame(benchmark::State& state) {
    SharedState st;
    fourPileGame(st);
    wonLayout(st);
    playMoves(st, 1000);
    for (auto _ : state) {
        for (int n = 0; n < 100; ++n)
            fnUndoRedo(st, true, false);
        for (int n = 0; n < 100; ++n)
            fnUndoRedo(st, false, false);
    }
}
BENCHMARK(BM_HundredUndosAndRedosInALongGame)->Unit(benchmark::kMicrosecond);

// The cost of one move with its undo step after `range(0)` moves.
void BM_MoveAfterManyMoves(benchmark::State& state) {
    SharedState st;
    fourPileGame(st);
    wonLayout(st);
    playMoves(st, int(state.range(0)));
    int n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Keep the length of the game: forget the step the last move pushed.
        if (n > 0) fnMergeUndoSteps(st, 1);
        state.ResumeTiming();
        int from = n++ % 2 == 0 ? 0 : 1;
        fnExecuteMove(st, fnPileTopCard(st.TableauPiles[size_t(from)]),
                      from == 0 ? "Fila2" : "Fila1");
    }
}
BENCHMARK(BM_MoveAfterManyMoves)
    ->Arg(0)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Unit(benchmark::kMicrosecond);

// One step of random play in Klondike: a random card to a random pile while the drop checks
// refuse, else a click on the stock.
void BM_RandomPlayStep(benchmark::State& state) {
    SharedState st;
    std::string error;
    if (!fnStartHeadlessGame(st, KESTROVA_PROGRAM_DIR "/", 2, "1234567", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::mt19937 rng(7);
    const char* targets[] = {"Dest1", "Dest2", "Dest3", "Dest4", "Fila1", "Fila2",
                             "Fila3", "Fila4", "Fila5", "Fila6", "Fila7"};
    std::string reason;
    for (auto _ : state) {
        bool moved = false;
        for (int attempt = 0; attempt < 40 && !moved; ++attempt) {
            int card = int(rng() % 52) + 1;
            if (fnIsCardFaceDown(st, card)) continue;
            moved = fnMoveCardTo(st, card, targets[rng() % 11], reason);
        }
        if (!moved) fnClickStock(st, reason);
    }
}
BENCHMARK(BM_RandomPlayStep)->Unit(benchmark::kMicrosecond);

} // namespace
