#include "games_dat_writer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/encodings.h"
#include "app/game_def_file.h"
#include "app/text_lines.h"
#include "app/text_utils.h"

namespace kst::gamesdat {
namespace {

std::string rightAligned(int value, int width) {
    std::string text = std::to_string(value);
    return text.size() >= size_t(width) ? text : fnSpaces(width - int(text.size())) + text;
}

std::string catalogueLine(const GameSource& g) {
    return rightAligned(g.category, 3) + " " + fnIntToZeroPadStr(g.id, 3) + g.flag + "  " +
           fnPadRight(g.name, 50);
}

// Field n on line n; each game owns the 11 columns from 11 * id + 17, ids without a game hold 0
// so that any id reads as a number.
std::string ruleLine(int field, const std::vector<const GameSource*>& byId) {
    std::string line = fnIntToZeroPadStr(field, 4) + fnSpaces(12);
    for (const GameSource* g : byId) {
        int value = g ? g->words[size_t(field)] : 0;
        line += fnTextSubstitute(fnPadRight(std::to_string(value), 10)) + " ";
    }
    return line;
}

} // namespace

std::optional<std::string> buildGamesFile(std::vector<GameSource> games,
                                          std::vector<std::string>& errors) {
    std::sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    bool clash = false;
    for (size_t i = 0; i < games.size(); ++i) {
        for (size_t j = 0; j < i; ++j) {
            if (games[i].id == games[j].id) {
                errors.push_back(games[i].file + ": id: " + std::to_string(games[i].id) +
                                 " is also the id of " + games[j].file);
                clash = true;
            }
            if (fnSameTextNoCase(games[i].name, games[j].name)) {
                errors.push_back(games[i].file + ": name: \"" + games[i].name +
                                 "\" is also the name of " + games[j].file +
                                 " (names are compared without regard to case)");
                clash = true;
            }
        }
    }
    if (clash) return std::nullopt;

    int maxId = games.empty() ? 0 : games.back().id;
    std::vector<const GameSource*> byId(size_t(maxId + 1), nullptr);
    for (const auto& g : games)
        byId[size_t(g.id)] = &g;

    std::vector<std::string> lines{"[Sect1]"};
    for (const auto& g : games)
        lines.push_back(fnTextSubstitute(catalogueLine(g)));
    lines.push_back("[Sect2]");
    for (int field = 1; field <= kGamesFileFields; ++field)
        lines.push_back(ruleLine(field, byId));
    lines.push_back("[SectS]");
    for (const auto& g : games)
        if (g.selected) lines.push_back(fnTextSubstitute(fnIntToZeroPadStr(g.id, 3)));
    return fnJoinLines(lines);
}

std::optional<std::string> compileGameFolders(const std::vector<std::string>& folders,
                                              std::vector<std::string>& errors) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    for (const auto& folder : folders) {
        std::error_code ec;
        for (const auto& item : fs::directory_iterator(folder, ec))
            if (item.is_regular_file() && item.path().extension() == ".game")
                files.push_back(item.path());
        if (ec) errors.push_back(folder + ": cannot read the folder (" + ec.message() + ")");
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) errors.push_back("no *.game file found");

    std::vector<GameSource> games;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) {
            errors.push_back(path.string() + ": cannot read the file");
            continue;
        }
        if (auto game = parseGameSource(path.filename().string(), text.str(), errors))
            games.push_back(std::move(*game));
    }
    if (!errors.empty()) return std::nullopt;
    return buildGamesFile(std::move(games), errors);
}

} // namespace kst::gamesdat
