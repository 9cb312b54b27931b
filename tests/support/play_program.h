// A program folder ready to play: the fixture game-definition file, the settings loaded with
// their defaults (three players), the catalogue read, the card table and the piles built, a
// recording table view, a clock the test moves by hand and a recorder of finished games.
#pragma once

#include <string>
#include <vector>

#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/settings_file.h"
#include "engine/cards.h"
#include "engine/game_records.h"
#include "engine/piles.h"
#include "support/games_program.h"
#include "support/recording_table_view.h"

namespace kst::test {

// Finished games in the order they ended, and an outcome to give.
struct RecordsRecorder final : GameRecords {
    std::vector<GameResult> games;
    std::vector<std::string> players;
    GameRecordOutcome reply;
    GameRecordOutcome recordGame(SharedState& st, const GameResult& result) override {
        games.push_back(result);
        players.push_back(fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW));
        return reply;
    }
};

struct PlayProgram : GamesProgram {
    RecordingTableView view;
    RecordsRecorder records;
    int64_t nowMs = 1'000'000;

    PlayProgram() {
        dir.write("DATA/CFG.DAT", "");
        fnLoadPreferences(st, 1 << 24);
        fnSetPrefField(st.prefs, pref::ScoringMode, pref::ScoringModeW, "01");
        fnLoadGameCatalogue(st);
        fnBuildCardTable(st.CardTable);
        fnAddEmptyPiles(st);
        st.view = &view;
        st.records = &records;
        st.ClockSource = [this] { return nowMs; };
        st.Random.seed(7);
        ui.answer = Answer::Ok;
    }
    std::string settings(const std::string& section, const std::string& key) {
        return fnSettingsFile(st).readString(section, key, "<none>");
    }
};

} // namespace kst::test
