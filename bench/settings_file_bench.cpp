// The settings file as it grows, as a hand-edited or damaged CFG.DAT can: loading the preferences
// at start-up from a file just put in place, loading them from a file as old as a start finds it
// when the start counts itself (so writes the file), and reading every key of its largest
// section, with a file of 30 KB, 300 KB and 3 MB. All should grow no faster than the file. The
// counters "reads" and "syncs" are the files read and written per start.
#include <benchmark/benchmark.h>

#include "platform/profile_file.h"
#include "settings_folder.h"
#include "support/coarse_file_times.h"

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

void BM_StartThatWrites(benchmark::State& state) {
    SettingsFolder settings(state.range(0));
    const std::string counting = "Run_Exe=" + std::to_string(kRunCountLimit);
    settings.grown.replace(settings.grown.find(counting), counting.size(), "Run_Exe=1");
    const kst::testing::AgedFileTimes old(int64_t(3600) * 1'000'000'000);
    uint64_t reads = 0, writes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        settings.putInPlace();
        const uint64_t readBefore = profileFilesRead(), writtenBefore = profileFilesWritten();
        state.ResumeTiming();
        benchmark::DoNotOptimize(fnLoadPreferences(settings.st, kManyColours));
        for (int n = 0; n < 30; ++n) // the rest of the start reads its settings as well
            benchmark::DoNotOptimize(profileReadString(settings.file, "Preference", "Game", ""));
        reads += profileFilesRead() - readBefore;
        writes += profileFilesWritten() - writtenBefore;
    }
    state.counters["reads"] = double(reads) / double(state.iterations());
    state.counters["syncs"] = double(writes) / double(state.iterations());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(settings.grown.size()));
}
BENCHMARK(BM_StartThatWrites)->Apply(fileSizes);

void BM_ReadTheLargestSection(benchmark::State& state) {
    SettingsFolder settings(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(profileReadSectionValues(settings.file, "Notes"));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(settings.grown.size()));
}
BENCHMARK(BM_ReadTheLargestSection)->Apply(fileSizes);

} // namespace
