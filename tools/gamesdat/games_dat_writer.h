// Writes "GAMES.DAT" from checked game definitions: the catalogue, the rule matrix and the
// selected games, stored through the file's character substitution.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game_source.h"

namespace kst::gamesdat {

// The bytes of the file, or nothing when two definitions share an id or a name (each such clash
// is added to errors).
std::optional<std::string> buildGamesFile(std::vector<GameSource> games,
                                          std::vector<std::string>& errors);

// Every "*.game" file of the folders, in name order, checked and written as one file.
std::optional<std::string> compileGameFolders(const std::vector<std::string>& folders,
                                              std::vector<std::string>& errors);

} // namespace kst::gamesdat
