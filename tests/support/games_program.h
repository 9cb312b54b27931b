// A test program folder that holds a game-definition file: by default the fixture compiled from
// tests/fixtures/games.
#pragma once

#include <string>

#include "app/preference_keys.h"
#include "platform/file_system.h"
#include "support/test_program.h"

namespace kst::test {

inline std::string fixtureGamesFile() {
    return fnReadWholeFile(KESTROVA_FIXTURES "/GAMES.DAT").value_or("");
}

struct GamesProgram : TestProgram {
    explicit GamesProgram(const std::string& gamesFile = fixtureGamesFile()) {
        dir.write("GAMES.DAT", gamesFile);
    }
    // Makes the game the current one, as the game selection does.
    void selectGame(int id) {
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, std::to_string(id));
    }
};

} // namespace kst::test
