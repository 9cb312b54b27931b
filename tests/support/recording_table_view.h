// A table view for tests: remembers every event the engine sent to the screen, in order, as
// short texts ("moved 001 Fila1>Dest1", "sound Tableau on"), and the last score shown.
#pragma once

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "app/table_view.h"

namespace kst {

class RecordingTableView final : public TableView {
  public:
    std::vector<std::string> events;
    int lastScore = 0;
    int wins = 0;

    void paintEmptyTable() override { add({"paintEmptyTable"}); }
    void showScore(int score) override {
        lastScore = score;
        add({"showScore ", std::to_string(score)});
    }
    void refreshCaption() override { add({"refreshCaption"}); }

    void cardMoved(const CardMove& m) override {
        std::string more = m.cards > 1 ? std::to_string(m.cards - 1) : "";
        add({"moved ", code(m.card), more.empty() ? "" : "+", more, " ", m.from, ">", m.to,
             m.asBack ? " back" : ""});
    }
    void cardTurnedUp(int card, const std::string& pile) override {
        add({"turned ", code(card), " ", pile});
    }
    void pileChanged(const std::string& pile) override { add({"pile ", pile}); }
    void tableChanged() override { add({"table"}); }
    void stockRedealMark(bool armed) override { add({armed ? "redeal mark" : "redeal mark off"}); }
    void cardHighlighted(int card, bool on) override {
        add({"highlight ", code(card), on ? " on" : " off"});
    }
    void overlaysChanged() override { add({"hints"}); }
    void playSound(const std::string& name, bool enabled) override {
        add({"sound ", name, enabled ? " on" : " off"});
    }
    void playSoundLoop(const std::string& name, bool enabled) override {
        add({"loop ", name, enabled ? " on" : " off"});
    }
    void stopSound() override { add({"stop sound"}); }
    void countCard(int card, int area, bool entered, bool faceUp) override {
        add({"count ", code(card), entered ? " in " : " out ", std::to_string(area),
             faceUp ? " up" : " down"});
    }
    void countAllCards() override { add({"count all"}); }
    void recountAllCards() override { add({"recount all"}); }
    void pokerHand(const std::string& name, int points, int runningTotal,
                   const std::array<int, 5>&) override {
        add({"hand ", name, " ", std::to_string(points), " total ", std::to_string(runningTotal)});
    }
    void pokerTotal(int total) override { add({"poker total ", std::to_string(total)}); }
    void undoRedoEnabled(bool enabled) override { add({enabled ? "undo on" : "undo off"}); }
    void gameWon() override {
        ++wins;
        add({"won"});
    }

    void prepareTable() override { add({"prepareTable"}); }
    void showNewDeal(bool animate) override { add({animate ? "deal animated" : "deal shown"}); }
    void gameRunningChanged(bool running) override {
        add({running ? "game running" : "game stopped"});
    }
    void gameControlsEnabled(bool enabled) override {
        add({enabled ? "controls on" : "controls off"});
    }
    void clockChanged() override { add({"clock"}); }
    void refreshWindow() override { add({"refresh"}); }
    void delay(int ms) override { add({"delay ", std::to_string(ms)}); }
    void celebrateWin(int style, bool sound) override {
        add({"celebrate ", std::to_string(style), sound ? " sound" : " quiet"});
        if (onCelebrate) onCelebrate();
    }
    void closeWindow() override { add({"close"}); }
    void showGameWon() override { add({"game won dialog"}); }
    void showHiScores(int row, const std::string& caption) override {
        add({"hi-scores ", std::to_string(row), " ", caption});
    }
    void openGameChooser() override { add({"chooser"}); }
    void demoModeChanged(bool on) override { add({on ? "demo on" : "demo off"}); }
    void demoPosition(int position, int last) override {
        add({"demo ", std::to_string(position), "/", std::to_string(last)});
    }
    // Runs inside the winning animation (a test's stand-in for input during it).
    std::function<void()> onCelebrate;

    // Events that begin with the prefix, in order.
    std::vector<std::string> starting(std::string_view prefix) const {
        std::vector<std::string> out;
        std::copy_if(events.begin(), events.end(), std::back_inserter(out),
                     [&](const std::string& e) { return e.rfind(prefix, 0) == 0; });
        return out;
    }

  private:
    // Built by appending: concatenating temporaries draws false overlap warnings from GCC 12.
    void add(std::initializer_list<std::string_view> parts) {
        std::string text;
        for (std::string_view p : parts)
            text.append(p);
        events.push_back(std::move(text));
    }
    static std::string code(int card) {
        std::string text = std::to_string(card);
        text.insert(0, text.size() < 3 ? 3 - text.size() : 0, '0');
        return text;
    }
};

} // namespace kst
