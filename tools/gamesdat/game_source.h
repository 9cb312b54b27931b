// One readable game definition of data/games/ turned into its game-definition words, with every
// check a definition must pass before it may enter "GAMES.DAT".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"

namespace kst::gamesdat {

struct GameSource {
    std::string file; // as named in messages
    int id = -1;
    std::string name;
    int category = 0;
    char flag = ' '; // '2' new in this version, '9' not offered
    bool selected = false;
    std::array<int16_t, kGameDefWords> words{};
};

// The definition, or nothing when it has faults; each fault is added to errors as
// "file:line: field: what is wrong".
std::optional<GameSource> parseGameSource(const std::string& file, std::string_view text,
                                          std::vector<std::string>& errors);

} // namespace kst::gamesdat
