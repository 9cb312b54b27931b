// What the program's own readers make of the records of three games and two players: two
// readings are equal when every window would show the same.
#pragma once

#include <iterator>
#include <string>
#include <vector>

#include "app/record_paths.h"
#include "app/shared_state.h"
#include "records/game_log_index.h"
#include "records/game_result.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"

namespace kst::testing {

inline const int kGames[] = {1, 2, 3};
inline const char* const kPlayers[] = {"Player 1", "Player 2"};
inline const GameResult kResult{true, 77, {2024, 6, 1, 12, 0, 0}};

// What the program's readers make of every record of the games and players the tests use.
struct RecordsView {
    std::vector<std::string> log;
    std::vector<std::string> statistics;
    std::vector<std::string> hiScores; // the players' own entries; the made-up ones vary by date
    std::vector<std::string> ranking;  // player, overall score and time
    std::vector<int64_t> bests;        // each player's best score and its time in each game
    bool operator==(const RecordsView&) const = default;
};

inline RecordsView readBack(SharedState& st) {
    RecordsView view;
    GameLogIndex log;
    log.open(st, fnProgramPath(st, kStatLogFile));
    for (size_t i = 0; i < log.size(); ++i)
        view.log.push_back(log.line(i));
    std::vector<std::string> players, scores, times, published;
    fnReadOverallScores(st, players, scores, times, published);
    for (size_t i = 0; i < players.size(); ++i)
        view.ranking.push_back(players[i] + " " + scores[i] + " " + times[i]);
    for (int game : kGames) {
        std::vector<std::string> list;
        fnReadHiScores(st, game, "01", list);
        for (const std::string& entry : list)
            if (entry.compare(32, 2, "* ") != 0 &&
                entry.find_first_not_of(" x") != std::string::npos)
                view.hiScores.push_back(entry);
    }
    for (const char* player : kPlayers) {
        for (int game : kGames)
            view.statistics.push_back(
                fnFormatStatRecord(fnReadGameStatistics(st, game, player).record));
        std::vector<int64_t> best, bestTime;
        fnReadOverallGameBests(st, player, {std::begin(kGames), std::end(kGames)}, best, bestTime);
        view.bests.insert(view.bests.end(), best.begin(), best.end());
        view.bests.insert(view.bests.end(), bestTime.begin(), bestTime.end());
    }
    return view;
}

} // namespace kst::testing
