#include "app/game_selection.h"

#include <algorithm>

#include "app/chooser_folders.h"
#include "app/custom_games.h"
#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "app/game_option_flags.h"
#include "app/player_names.h"
#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"

namespace kst {

namespace {

constexpr int kRulesHelpBase = 3000;
// Tableau bases of "king only": the king itself, or one rank below the foundation base.
constexpr int kKingBase = 13, kBelowFoundationBase = 91;

int currentGameId(const SharedState& st) {
    return fnStrToInt(fnGetPrefField(st.prefs, pref::Game, pref::GameW)).value_or(-1);
}

void sortNoCase(std::vector<std::string>& list) {
    std::stable_sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
        return fnCompareTextNoCase(a, b) < 0;
    });
}

std::string customFillText(char fill) {
    switch (fill) {
    case '1':
        return "King only";
    case '2':
        return "Any card";
    case '3':
        return "None";
    default:
        return {};
    }
}

std::string baseFillText(int base) {
    if (base == kKingBase || base == kBelowFoundationBase) return "King only";
    if (base == -1) return "Any card";
    if (base == 0) return "None";
    return {};
}

CustomRulesPage customRulesPage(SharedState& st, int id, const std::string& name) {
    const GameOptionFlags flags = fnGameOptionFlags(st, id);
    int baseId = -1;
    std::string rules;
    fnReadCustomGame(st, id, baseId, rules);

    CustomRulesPage page;
    page.baseId = baseId;
    page.baseName = baseId >= 0 ? fnGameNameFromNumber(st, baseId) : std::string();
    page.name = fnTrimRight(name.empty() ? fnGetPrefField(st.prefs, pref::GameName, pref::GameNameW)
                                         : name);
    page.caption = "Help [" + page.name + "]";

    const auto base =
        fnReadGamesSect2(st, baseId, {gd::CardsPerClick, gd::Passes, gd::TableauBase});
    const auto customCards = fnStrToInt(fnMidStr(rules, 1, 3));
    const auto customPasses = fnStrToInt(fnMidStr(rules, 4, 3));
    const std::string fill = fnMidStr(rules, 7, 1);
    const std::string none = "-";
    if (flags.stockClick) {
        page.cardsDealt[0] = customCards ? std::to_string(*customCards) : std::string();
        page.cardsDealt[1] = std::to_string(base[0]);
    } else {
        page.cardsDealt[0] = page.cardsDealt[1] = none;
    }
    if (flags.deals) {
        page.redeals[0] = customPasses ? fnRedealsText(*customPasses) : std::string();
        page.redeals[1] = fnRedealsText(base[1]);
    } else {
        page.redeals[0] = page.redeals[1] = none;
    }
    if (flags.tableauFill) {
        page.tableauSpaces[0] = fill.empty() ? std::string() : customFillText(fill[0]);
        page.tableauSpaces[1] = baseFillText(base[2]);
    } else {
        page.tableauSpaces[0] = page.tableauSpaces[1] = none;
    }
    return page;
}

} // namespace

bool fnChosenGameLoads(SharedState& st, int id) {
    if (id == currentGameId(st) && st.GameDef[gd::CardCount] != 0) return true;
    return fnCheckGameLoads(st, id);
}

void fnKeepAsPreferredGame(IniFile& ini, int id, const std::string& name) {
    fnWritePreferredGame(ini, id, name,
                         id >= kFirstCustomGameId ? tree::Customized : kSelectedGameTreeNum);
}

void fnWritePreferredGame(IniFile& ini, int id, const std::string& name, int treeNum) {
    // One write: the game's id and name never stand in the file without each other.
    const std::string idText = std::to_string(id), treeText = std::to_string(treeNum);
    ini.writeStrings({{kSectionPreference, "Game", idText},
                      {kSectionPreference, "Game_Name", name},
                      {kSectionPreference, "Game_TreeNum", treeText}});
}

std::vector<std::string> fnReadPlayers(SharedState& st) {
    IniFile ini = fnSettingsFile(st);
    std::vector<std::string> players;
    for (int n = 1; n <= kPlayerSlots; ++n) {
        std::string name = ini.readString(kSectionUsers, fnPlayerKey(n), "");
        // A name the statistics files cannot hold as its own would read another player's records.
        if (fnIsUsablePlayerName(name)) players.push_back(std::move(name));
    }
    sortNoCase(players);
    return players;
}

std::vector<std::string> fnReadGameNames(SharedState& st) {
    std::vector<std::string> names;
    for (const auto& line : st.GameCatalogue)
        names.push_back(fnMidStr(line, 11, 50));
    std::vector<CustomGameEntry> custom;
    fnReadCustomGames(st, custom);
    for (const auto& game : custom)
        names.push_back(fnTrimRight(game.name));
    sortNoCase(names);
    return names;
}

int fnIndexOfTrimmed(const std::vector<std::string>& list, std::string_view text) {
    const std::string wanted = fnTrimRight(text);
    for (size_t i = 0; i < list.size(); ++i)
        if (fnTrimRight(list[i]) == wanted) return int(i);
    return -1;
}

int fnGameNameIndex(SharedState& st, const std::vector<std::string>& names, int id) {
    if (id < 0) return -1;
    return fnIndexOfTrimmed(names, fnGameNameFromNumber(st, id));
}

void fnShowRules(SharedState& st, int id, const std::string& name) {
    const int current = currentGameId(st);
    if (id < 0) id = current;
    if (id < 0) return;
    if (id >= kFirstCustomGameId) {
        st.ui->showCustomRules(customRulesPage(st, id, name));
        return;
    }
    st.ui->showHelp(kRulesHelpBase + id, HelpWindow::Rules);
}

} // namespace kst
