// A test program folder that holds a game-definition file: by default the fixture compiled from
// tests/fixtures/games.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "app/encodings.h"
#include "app/preference_keys.h"
#include "app/text_utils.h"
#include "platform/file_system.h"
#include "support/test_program.h"

namespace kst::test {

inline std::string fixtureGamesFile() {
    return fnReadWholeFile(KESTROVA_FIXTURES "/GAMES.DAT").value_or("");
}

// The index of the first line that begins with the header.
inline size_t sectionStart(const std::vector<std::string>& lines, std::string_view header) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i].rfind(header, 0) == 0) return i;
    ADD_FAILURE() << "no " << header;
    return 0;
}

// Puts plain text into the cell of game id on the line of field (stored substituted).
inline void setCell(std::vector<std::string>& lines, int field, int id, std::string_view text) {
    std::string& line = lines[sectionStart(lines, "[Sect2]") + size_t(field)];
    line = fnReplaceAt(line, 11 * id + 17, 10, fnTextSubstitute(fnPadRight(text, 10)));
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
