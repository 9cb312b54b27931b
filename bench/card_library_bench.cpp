// The check of the card-image library before the program hands it to the resource system, as the
// start pays for it: the container and the chunks of every picture in it, read from a mapping
// whose pages this process does not hold yet.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/mapped_file.h"
#include "platform/resource_collection.h"

using namespace kst;

static void BM_CheckTheBuiltCardLibrary(benchmark::State& state) {
    MappedFile library;
    if (!library.open(KESTROVA_PROGRAM_DIR "/KST.RGF")) std::abort();
    for (auto _ : state) {
        library.releasePages();
        benchmark::DoNotOptimize(fnIsIntactResourceCollection(library.data(), library.size()));
    }
    state.counters["bytes"] = double(library.size());
}
BENCHMARK(BM_CheckTheBuiltCardLibrary)->Unit(benchmark::kMillisecond);
