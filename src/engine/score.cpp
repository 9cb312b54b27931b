#include "engine/score.h"

#include <charconv>
#include <string>

#include "app/game_def_words.h"
#include "app/shared_state.h"

namespace kst {

namespace {
constexpr int kPokerSquareGame = 9;
}

int fnCurrentScore(const SharedState& st) {
    std::string text = fnGetPrefField(st.prefs, pref::Score, pref::ScoreW);
    size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    int value = 0;
    auto [end, err] = std::from_chars(text.data() + first, text.data() + text.size(), value);
    return err == std::errc() && end == text.data() + text.size() ? value : 0;
}

void fnAddScore(SharedState& st, int points, bool reset) {
    if (st.GameDef[gd::GameType] == kPokerSquareGame) return;
    int score = fnCurrentScore(st);
    if (fnGetPrefField(st.prefs, pref::ScoringMode, pref::ScoringModeW) == "01")
        score = reset ? -st.GameDef[gd::CardCount] : score + 5 * points;
    fnSetPrefField(st.prefs, pref::Score, pref::ScoreW, std::to_string(score));
    st.view->showScore(score);
}

} // namespace kst
