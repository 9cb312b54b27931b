// The settings file as it grows, as a hand-edited or damaged CFG.DAT can: loading the preferences
// at start-up from a file just put in place, and reading every key of its largest section, with a
// file of 30 KB, 300 KB and 3 MB. Both should grow no faster than the file.
#include <benchmark/benchmark.h>

#include "platform/profile_file.h"
#include "settings_folder.h"

using namespace kst;
using kst::bench::kManyColours;
using kst::bench::SettingsFolder;

namespace {

// The sizes of the settings file measured.
void fileSizes(benchmark::internal::Benchmark* bench) {
    for (int64_t bytes : {30'000, 300'000, 3'000'000})
        bench->Arg(bytes);
    bench->Unit(benchmark::kMillisecond);
}

void BM_LoadPreferencesAtStart(benchmark::State& state) {
    SettingsFolder settings(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        settings.putInPlace();
        state.ResumeTiming();
        benchmark::DoNotOptimize(fnLoadPreferences(settings.st, kManyColours));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(settings.grown.size()));
}
BENCHMARK(BM_LoadPreferencesAtStart)->Apply(fileSizes);

void BM_ReadTheLargestSection(benchmark::State& state) {
    SettingsFolder settings(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(profileReadSectionValues(settings.file, "Notes"));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(settings.grown.size()));
}
BENCHMARK(BM_ReadTheLargestSection)->Apply(fileSizes);

} // namespace
