// What the player waits for when an action changes several settings: OK in the options dialog
// (every key the dialog writes, each changed) and the recent deal numbers of a new deal (all
// twenty moving down one place), with the usual settings file and with one grown to 3 MB. The
// counter "syncs" is the number of files written per action: each one a sync of the whole file.
#include <benchmark/benchmark.h>

#include <string>

#include "app/options_values.h"
#include "app/recent_deals.h"
#include "platform/profile_file.h"
#include "settings_folder.h"

using namespace kst;
using kst::bench::SettingsFolder;

namespace {

void fileSizes(benchmark::internal::Benchmark* bench) {
    for (int64_t bytes : {0, 3'000'000})
        bench->Arg(bytes);
    bench->Unit(benchmark::kMillisecond);
}

// Every switch of the dialog turned over and every number moved, so that each key changes.
OptionsValues turnedOver(OptionsValues v, int n) {
    const bool on = n % 2 == 0;
    for (bool* flag : {&v.toolbarLarge,
                       &v.toolbarFlat,
                       &v.showTime,
                       &v.showScore,
                       &v.showToolTips,
                       &v.vertScrollBar,
                       &v.pilesSize,
                       &v.rightClickFoundations,
                       &v.rightClickTableaus,
                       &v.doubleClickFoundations,
                       &v.doubleClickTableaus,
                       &v.confirmQuit,
                       &v.confirmQuitGame,
                       &v.confirmHiScores,
                       &v.tipsStartUp,
                       &v.randomCards,
                       &v.randomDecks,
                       &v.fade,
                       &v.randomBackgrounds,
                       &v.automaticFaceUp,
                       &v.redealAnimation,
                       &v.dealAnimation,
                       &v.winningAnimation,
                       &v.shadowed,
                       &v.irregularPiles,
                       &v.animated,
                       &v.soundsDisabled})
        *flag = on;
    for (bool& sound : v.soundOn)
        sound = on;
    v.cursor = on ? 11 : 12;
    v.undo = on ? 0 : 1;
    v.speed = on ? 10 : 20;
    v.cardType = on ? "001B" : "002B";
    v.backCode = on ? 11 : 12;
    v.backgroundCode = on ? 3 : 4;
    v.customColour = on ? 255 : 65280;
    return v;
}

void report(benchmark::State& state, const SettingsFolder& settings, uint64_t writesBefore) {
    state.counters["syncs"] = benchmark::Counter(double(profileFilesWritten() - writesBefore) /
                                                 double(state.iterations()));
    state.counters["file_bytes"] = double(fnReadWholeFile(settings.file)->size());
}

void BM_OptionsOk(benchmark::State& state) {
    SettingsFolder settings(state.range(0));
    const OptionsValues loaded = fnLoadOptions(settings.st);
    const OptionsValues values[2] = {turnedOver(loaded, 0), turnedOver(loaded, 1)};
    int n = 0;
    const uint64_t before = profileFilesWritten();
    // Each OK turns every value the other way from the one before.
    for (auto _ : state) {
        fnSaveOptions(settings.st, values[n % 2], values[(n + 1) % 2]);
        ++n;
    }
    report(state, settings, before);
}
BENCHMARK(BM_OptionsOk)->Apply(fileSizes);

void BM_NewDealRecentNumbers(benchmark::State& state) {
    SettingsFolder settings(state.range(0));
    for (int n = 0; n < kRecentDealNumbers; ++n)
        fnAddRecentGameNumber(settings.st, std::to_string(1000000 + n));
    int n = 0;
    const uint64_t before = profileFilesWritten();
    for (auto _ : state)
        fnAddRecentGameNumber(settings.st, std::to_string(2000000 + n++));
    report(state, settings, before);
}
BENCHMARK(BM_NewDealRecentNumbers)->Apply(fileSizes);

// An action that reads between its changes, as the start's check of the settings does: 57
// changes of one batch, each read back before the next.
void BM_BatchReadsBetweenWrites(benchmark::State& state) {
    SettingsFolder settings(state.range(0));
    IniFile ini(settings.file);
    int n = 0;
    const uint64_t before = profileFilesWritten();
    for (auto _ : state) {
        const IniFile::Batch once = ini.batch();
        for (int key = 0; key < 57; ++key) {
            const std::string name = "Key" + std::to_string(key);
            ini.writeString("Preference", name, std::to_string(n++));
            benchmark::DoNotOptimize(ini.readString("Preference", name, ""));
        }
    }
    report(state, settings, before);
}
BENCHMARK(BM_BatchReadsBetweenWrites)->Apply(fileSizes);

} // namespace
