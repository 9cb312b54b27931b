#include "app/game_catalogue.h"

#include <array>

#include "app/custom_games.h"
#include "app/game_def_file.h"
#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/text_utils.h"
#include "platform/missing_file.h"

namespace kst {
namespace {

std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ') out += c;
    return out;
}

// The catalogue line of a built-in game: the line at index id when it is that game's (the usual
// case, ids follow the file order), else the first line with that id.
const std::string* catalogueLine(const SharedState& st, int id) {
    if (id < 0) return nullptr;
    const auto& lines = st.GameCatalogue;
    if (size_t(id) < lines.size() && fnCatalogueLineId(lines[size_t(id)]) == id)
        return &lines[size_t(id)];
    for (const auto& line : lines)
        if (fnCatalogueLineId(line) == id) return &line;
    return nullptr;
}

constexpr std::array<const char*, 12> kCategoryImages = {
    "TREE5_CANFIELD_TYPE", "TREE5_FORTYTHIEVES_TYPE", "TREE5_FREECELL_TYPE",
    "TREE5_KLONDIKE_TYPE", "TREE5_PAIRING_TYPE",      "TREE5_SIMPLEGAMES_TYPE",
    "TREE5_SPIDER_TYPE",   "TREE5_1DECK_TYPE",        "TREE5_2DECK_TYPE",
    "TREE5_FAN_TYPE",      "TREE5_BAKERSDOZEN_TYPE",  "TREE5_ROW_TYPE"};

} // namespace

int fnCatalogueLineId(std::string_view line) {
    auto id = fnStrToInt(fnMidStr(line, 5, 3));
    return id ? *id : -1;
}

int fnCatalogueLineCategory(std::string_view line) {
    auto category = fnStrToInt(withoutBlanks(fnMidStr(line, 1, 3)));
    return category ? *category : -1;
}

std::string fnCatalogueLineName(std::string_view line) {
    return fnTrimRight(fnMidStr(line, 11, 50));
}

std::string fnGameNameFromNumber(SharedState& st, int id) {
    if (id >= kFirstCustomGameId) return fnCustomGameName(st, id);
    const std::string* line = catalogueLine(st, id);
    return line ? fnCatalogueLineName(*line) : std::string();
}

int fnGameNumberFromName(SharedState& st, std::string_view name) {
    const std::string wanted = fnTrimRight(name);
    for (const auto& line : st.GameCatalogue)
        if (fnSameTextNoCase(fnCatalogueLineName(line), wanted)) return fnCatalogueLineId(line);
    return fnCustomGameIdByName(st, wanted);
}

int fnGameCategoryFromNumber(SharedState& st, int id) {
    if (id >= kFirstCustomGameId) return kCustomGameCategory;
    const std::string* line = catalogueLine(st, id);
    return line ? fnCatalogueLineCategory(*line) : -1;
}

bool fnStartupReadCatalogue(SharedState& st) {
    if (!fnCheckFile(*st.ui, fnGamesFilePath(st))) return false;
    if (std::string error = fnLoadGameCatalogue(st); !error.empty()) {
        st.ui->showStop(error, "Error");
        st.ui->terminate(kExitDamagedGamesFile);
        return false;
    }
    fnCheckCurrentGame(st);
    return true;
}

void fnCheckCurrentGame(SharedState& st) {
    IniFile ini = fnSettingsFile(st);
    const IniFile::Batch once = ini.batch();
    const auto id = fnStrToInt(fnGetPrefField(st.prefs, pref::Game, pref::GameW));
    const std::string name = id && *id >= 0 ? fnGameNameFromNumber(st, *id) : std::string();
    if (name.empty()) {
        if (id == -1) return; // no current game
        fnSetPrefField(st.prefs, pref::Game, pref::GameW, fnIntToZeroPadStr(-1, 4));
        fnSetPrefField(st.prefs, pref::GameName, pref::GameNameW, "");
        ini.writeString(kSectionPreference, "Game", "-1");
        ini.writeString(kSectionPreference, "Game_Name", "");
    } else if (fnGetPrefField(st.prefs, pref::GameName, pref::GameNameW) != name) {
        // The name goes into the game log and the captions: it is the catalogue's.
        fnSetPrefField(st.prefs, pref::GameName, pref::GameNameW, name);
        ini.writeString(kSectionPreference, "Game_Name", name);
    }
}

std::string fnGameCategoryImage(SharedState& st, int category) {
    if (category >= 2 && category <= 13) return kCategoryImages[size_t(category - 2)];
    if (category == kCustomGameCategory) return "TREE5_CUSTOMIZED_GAMES";
    st.ui->showInfo("GameCategory not found (" + std::to_string(category) + ")");
    return {};
}

} // namespace kst
