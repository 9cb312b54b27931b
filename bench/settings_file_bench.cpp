// The settings file as it grows, as a hand-edited or damaged CFG.DAT can: loading the preferences
// at start-up from a file just put in place, and reading every key of its largest section, with a
// file of 30 KB, 300 KB and 3 MB. Both should grow no faster than the file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/settings_file.h"
#include "app/shared_state.h"
#include "platform/file_system.h"
#include "platform/profile_file.h"

using namespace kst;

namespace {

constexpr int64_t kManyColours = 999999999;

// A program folder whose settings file holds the usual settings and, after them, a section of
// lines of about 32 bytes up to the size asked for.
struct SettingsFolder {
    std::string folder, file, grown;
    SharedState st;
    RecordingUi ui;

    explicit SettingsFolder(int64_t bytes) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kst-settings-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern + "/";
        std::filesystem::create_directory(folder + "DATA");
        fnGlobalsCreate(st, folder);
        st.ui = &ui;
        file = fnSettingsFile(st).path();
        for (int run = 0; run < kRunCountLimit; ++run)
            fnLoadPreferences(st, kManyColours); // the usual settings, and no more start to count
        grown = *fnReadWholeFile(file) + "\r\n[Notes]\r\n";
        char line[64];
        for (int n = 0; int64_t(grown.size()) < bytes; ++n) {
            std::snprintf(line, sizeof line, "Note%07d=a line of the notes\r\n", n);
            grown += line;
        }
        putInPlace();
    }
    ~SettingsFolder() { std::filesystem::remove_all(folder); }

    // The grown file, as a new file: nothing read of it before counts.
    void putInPlace() const { fnWriteFileAtomic(file, grown); }
};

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
