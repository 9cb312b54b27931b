// The records as years of games pile up: recording the end of one game, and opening the game log
// window, with 1,000, 10,000 and 100,000 games in the log. Both should cost the same at every size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/record_paths.h"
#include "app/shared_state.h"
#include "record_windows/game_log_window.h"
#include "records/game_log.h"
#include "records/game_log_index.h"
#include "records/game_result.h"

using namespace kst;

namespace {

constexpr int kGames = 40, kPlayers = 4;

std::string gameName(int id) {
    return "Game number " + std::to_string(id);
}
std::string playerName(int n) {
    return "Player " + std::to_string(n + 1);
}

// A program folder whose records hold the given number of finished games: forty games of four
// players recorded the usual way, the rest of the log written as the same lines would be.
struct RecordsFolder {
    std::string folder;
    SharedState st;
    RecordingUi ui;
    uintmax_t logSize = 0;

    explicit RecordsFolder(int games) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kst-records-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        folder = pattern + "/";
        std::filesystem::create_directory(folder + "DATA");
        fnGlobalsCreate(st, folder);
        st.ui = &ui;
        st.GameDef[gd::CardCount] = 52;
        fnSetPrefField(st.prefs, pref::ScoringMode, pref::ScoringModeW, "01");
        fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW, "0000000012345");
        fnSetPrefField(st.prefs, pref::ConfirmEnterHiScores, pref::ConfirmEnterHiScoresW, "N");
        const int recorded = std::min(games, kGames * kPlayers);
        for (int i = 0; i < recorded; ++i)
            record(i);
        std::string lines;
        for (int i = recorded; i < games; ++i) {
            current(i);
            lines += fnMakeGameLogLine(st, i % 3 != 0, 100 + i % 900, moment(i)) + "\r\n";
        }
        std::ofstream(path(kStatLogFile), std::ios::binary | std::ios::app) << lines;
        logSize = std::filesystem::file_size(path(kStatLogFile));
    }
    ~RecordsFolder() { std::filesystem::remove_all(folder); }

    std::string path(const char* relative) const { return fnProgramPath(st, relative); }

    static LocalDateTime moment(int i) {
        return {2020 + i / 20000 % 5, 1 + i / 1500 % 12, 1 + i / 50 % 28, i % 24, i % 60, i % 60};
    }
    void current(int i) {
        const int game = 1 + i % kGames;
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, std::to_string(game));
        fnSetPrefField(st.prefs, pref::GameName, pref::GameNameW, gameName(game));
        fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW,
                       playerName(i / kGames % kPlayers));
        fnSetPrefField(st.prefs, pref::Score, pref::ScoreW, std::to_string(10 + i % 40));
    }
    void record(int i) {
        current(i);
        fnRecordGameResult(st, {i % 3 != 0, 100 + i % 900, moment(i)});
    }
    // Takes the log back to its size before the measured games.
    void resetLog() const { std::filesystem::resize_file(path(kStatLogFile), logSize); }
};

void BM_RecordOneGame(benchmark::State& state) {
    RecordsFolder records(int(state.range(0)));
    int i = 0;
    for (auto _ : state) {
        records.record(i++);
        state.PauseTiming();
        records.resetLog();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordOneGame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// What opening the window reads: every line's place, game and player.
void BM_ReadGameLog(benchmark::State& state) {
    RecordsFolder records(int(state.range(0)));
    for (auto _ : state) {
        GameLogIndex log;
        log.open(records.st, records.path(kStatLogFile));
        benchmark::DoNotOptimize(log.size());
    }
}
BENCHMARK(BM_ReadGameLog)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

QApplication& application() {
    static int argc = 1;
    static char name[] = "kestrova_bench";
    static char* argv[] = {name, nullptr};
    if (!QApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    return *qApp;
}

// From the statistics window's button to the window shown with its rows drawn.
void BM_OpenGameLogWindow(benchmark::State& state) {
    application();
    RecordsFolder records(int(state.range(0)));
    std::vector<std::string> players{"[All players]"}, games{"[All games]"};
    for (int p = 0; p < kPlayers; ++p)
        players.push_back(playerName(p));
    for (int g = 1; g <= kGames; ++g)
        games.push_back(gameName(g));
    for (auto _ : state) {
        TfrmStatisLog window(records.st, players, games);
        window.show();
        window.grab();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.stgLog->model()->rowCount());
    }
}
BENCHMARK(BM_OpenGameLogWindow)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
