#include "app/chooser_folders.h"

#include <algorithm>
#include <cstdint>

#include "app/custom_games.h"
#include "app/favourite_games.h"
#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "app/text_utils.h"

namespace kst {

const std::array<GameTypeFolder, 12> kGameTypeFolders{{
    {"Baker's Dozen type", -202005, 12, 25},
    {"Canfield type", -202010, 2, 11},
    {"Fan type", -202015, 11, 12},
    {"Forty Thieves type", -202020, 3, 13},
    {"FreeCell type", -202025, 4, 14},
    {"Klondike type", -202030, 5, 15},
    {"Pairing games", -202035, 6, 16},
    {"Row type", -202040, 13, 34},
    {"Simple games", -202045, 7, 17},
    {"Spider type", -202050, 8, 18},
    {"1 deck games", -202055, 9, 19},
    {"2 deck games", -202060, 10, 20},
}};

namespace {

constexpr int kNameWidth = 50;

// The rating words by stored value.
const std::array<std::vector<std::string>, 4> kRatingWords{{
    {"Long", "Medium", "Quick"},
    {"Easy", "Medium", "Hard"},
    {"Difficult", "Mostly skill", "Moderate", "Mostly chance", "Chance only"},
    {"Very high", "High", "Medium", "Low", "Very low"},
}};
const std::array<std::vector<std::string>, 4> kRatingIcons{{
    {"PROG_TIME_LONG", "PROG_TIME_MEDIUM", "PROG_TIME_QUICK"},
    {"PROG_DIFF_EASY", "PROG_DIFF_MEDIUM", "PROG_DIFF_HARD"},
    {"PROG_SKILL_DIFFICULT", "PROG_SKILL_MOSTLYSKILL", "PROG_SKILL_MODERATE",
     "PROG_SKILL_MOSTLYCHANCE", "PROG_SKILL_CHANCEONLY"},
    {"PROG_CHAN_VERYHIGH", "PROG_CHAN_HIGH", "PROG_CHAN_MEDIUM", "PROG_CHAN_LOW",
     "PROG_CHAN_VERYLOW"},
}};

struct SortedEntry {
    std::string name;
    int category = -1, id = -1;
    bool isNew = false;
};

SortedEntry parseEntry(const std::string& entry) {
    SortedEntry e;
    e.name = fnTrimRight(fnMidStr(entry, 1, kNameWidth));
    e.category = fnStrToInt(fnMidStr(entry, 51, 3)).value_or(-1);
    e.id = fnStrToInt(fnMidStr(entry, 54, 3)).value_or(-1);
    e.isNew = fnMidStr(entry, 57, 1) == "2";
    return e;
}

ChooserNode catalogueNode(const SortedEntry& e) {
    return {e.name, e.id, fnCategoryTreeImage(e.category)};
}

// A game-definition value as the 16-bit word the program keeps (65535 is -1).
int word(int value) {
    return value == kNoSect2Value ? value : int(int16_t(uint16_t(value)));
}

} // namespace

const std::vector<RatingGroup>& fnRatingGroups() {
    static const std::vector<RatingGroup> groups{
        {"by Game Time",
         tree::ByTime,
         26,
         27,
         {{"Quick", -203010, gd::RatingTime, 2},
          {"Medium", -203020, gd::RatingTime, 1},
          {"Long", -203030, gd::RatingTime, 0}}},
        {"by Difficulty Level",
         tree::ByDifficulty,
         28,
         29,
         {{"Easy", -204010, gd::RatingDifficulty, 0},
          {"Medium", -204020, gd::RatingDifficulty, 1},
          {"Hard", -204030, gd::RatingDifficulty, 2}}},
        {"by Skill or Chance",
         tree::BySkill,
         30,
         31,
         {{"Chance only", -205050, gd::RatingSkill, 4},
          {"Mostly chance", -205040, gd::RatingSkill, 3},
          {"Moderate", -205030, gd::RatingSkill, 2},
          {"Mostly skill", -205020, gd::RatingSkill, 1},
          {"Difficult", -205010, gd::RatingSkill, 0}}},
        {"by Chance of Winning",
         tree::ByChance,
         32,
         33,
         {{"Very low", -206010, gd::RatingChance, 4},
          {"Low", -206020, gd::RatingChance, 3},
          {"Medium", -206030, gd::RatingChance, 2},
          {"High", -206040, gd::RatingChance, 1},
          {"Very high", -206050, gd::RatingChance, 0}}},
    };
    return groups;
}

int fnCategoryTreeImage(int category) {
    for (const auto& folder : kGameTypeFolders)
        if (folder.category == category) return folder.image;
    return tree::FolderImage;
}

std::vector<std::string> fnCatalogueSortedList(const SharedState& st) {
    std::vector<std::string> list;
    list.reserve(st.GameCatalogue.size());
    for (const auto& line : st.GameCatalogue)
        list.push_back(fnPadRight(fnMidStr(line, 11, kNameWidth), kNameWidth) +
                       fnPadRight(fnMidStr(line, 1, 3), 3) + fnPadRight(fnMidStr(line, 5, 3), 3) +
                       fnPadRight(fnMidStr(line, 8, 1), 1));
    std::stable_sort(list.begin(), list.end(), [](const std::string& a, const std::string& b) {
        return fnCompareTextNoCase(a, b) < 0;
    });
    return list;
}

std::vector<ChooserNode> fnCatalogueFolderNodes(SharedState& st, int folderCode,
                                                const std::vector<std::string>& sortedList) {
    std::vector<ChooserNode> nodes;
    const auto addWhere = [&](auto wanted) {
        for (const auto& entry : sortedList) {
            const SortedEntry e = parseEntry(entry);
            if (e.id >= 0 && wanted(e)) nodes.push_back(catalogueNode(e));
        }
    };
    if (folderCode == tree::AllGames) {
        addWhere([](const SortedEntry&) { return true; });
        return nodes;
    }
    if (folderCode == tree::NewGames) {
        addWhere([](const SortedEntry& e) { return e.isNew; });
        return nodes;
    }
    if (folderCode == tree::Selected) {
        std::vector<std::string> entries;
        for (int id : fnReadSelectedGames(st)) {
            const std::string name = fnGameNameFromNumber(st, id);
            if (!name.empty()) entries.push_back(fnPadRight(name, kNameWidth) + std::to_string(id));
        }
        std::stable_sort(entries.begin(), entries.end(),
                         [](const std::string& a, const std::string& b) {
                             return fnCompareTextNoCase(a, b) < 0;
                         });
        for (const auto& entry : entries) {
            const int id = fnStrToInt(entry.substr(kNameWidth)).value_or(-1);
            nodes.push_back({fnTrimRight(fnMidStr(entry, 1, kNameWidth)), id,
                             fnCategoryTreeImage(fnGameCategoryFromNumber(st, id))});
        }
        return nodes;
    }
    for (const auto& folder : kGameTypeFolders)
        if (folder.code == folderCode) {
            addWhere([&](const SortedEntry& e) { return e.category == folder.category; });
            return nodes;
        }
    for (const auto& group : fnRatingGroups())
        for (const auto& folder : group.folders)
            if (folder.code == folderCode) {
                addWhere([&](const SortedEntry& e) {
                    return word(fnReadGamesSect2(st, e.id, {folder.field})[0]) == folder.value;
                });
                return nodes;
            }
    return nodes;
}

std::vector<ChooserNode> fnCustomizedFolderNodes(SharedState& st, ChooserCustomGames& games) {
    games.clear();
    std::vector<CustomGameEntry> entries;
    fnReadCustomGames(st, entries);
    std::vector<ChooserNode> nodes;
    for (const auto& e : entries) {
        games[e.id] = {e.baseId, fnMidStr(e.rules, 4, 3), e.rules};
        nodes.push_back({fnTrimRight(e.name), e.id, tree::CustomGameImage});
    }
    if (nodes.empty())
        nodes.push_back({"(How to customize a game)", tree::NoCustomGames, tree::PlaceholderImage});
    return nodes;
}

bool fnOfferedCustomGameHolds(SharedState& st, int id, std::string_view name,
                              const ChooserCustomGames& offered) {
    const CustomGameRecord record = fnFindCustomGame(st, id);
    if (!record.found || record.name != fnTrimRight(name)) return false;
    const auto it = offered.find(id);
    return it == offered.end() || (record.baseId.value_or(-1) == it->second.baseId &&
                                   fnMidStr(record.rules, 1, 7) == it->second.rules);
}

std::vector<ChooserNode> fnFavouritesFolderNodes(SharedState& st) {
    const std::vector<std::string> names = fnReadFavouriteGames(st);
    std::vector<ChooserNode> nodes;
    if (names.empty()) {
        nodes.push_back(
            {"(Double click to customize)", tree::NoFavourites, tree::PlaceholderImage});
        return nodes;
    }
    for (const auto& name : names) {
        const int id = fnGameNumberFromName(st, name);
        if (id < 0) continue;
        nodes.push_back(
            {fnTrimRight(name), id,
             id >= kFirstCustomGameId ? tree::CustomGameImage : tree::FavouriteGameImage});
    }
    return nodes;
}

std::string fnRedealsText(int passes) {
    passes = int(int16_t(uint16_t(passes)));
    if (passes == -1) return "Unlimited";
    if (passes == 0) return "0";
    return std::to_string(passes - 1);
}

ChooserDescription fnDescribeChooserGame(SharedState& st, int id,
                                         const ChooserCustomGames& custom) {
    ChooserDescription d;
    const bool customised = id >= kFirstCustomGameId;
    std::string customDeals;
    d.baseId = id;
    if (customised) {
        if (auto it = custom.find(id); it != custom.end()) {
            d.baseId = it->second.baseId;
            customDeals = it->second.deals;
        } else {
            std::string rules;
            fnReadCustomGame(st, id, d.baseId, rules);
            customDeals = fnMidStr(rules, 4, 3);
        }
    }
    const auto v = fnReadGamesSect2(st, d.baseId,
                                    {gd::RatingTime, gd::RatingDifficulty, gd::RatingSkill,
                                     gd::RatingChance, gd::OddsWon, gd::OddsOf, gd::Passes});
    if (customised) {
        d.texts.fill("Customized game");
        d.icons.fill("PROG_DISABLED");
        const auto deals = fnStrToInt(customDeals);
        d.redeals = deals ? fnRedealsText(*deals) : std::string();
        return d;
    }
    for (size_t r = 0; r < 4; ++r) {
        const int value = word(v[r]);
        if (value >= 0 && size_t(value) < kRatingWords[r].size()) {
            d.texts[r] = kRatingWords[r][size_t(value)];
            d.icons[r] = kRatingIcons[r][size_t(value)];
        }
    }
    if (v[5] != 0 && v[5] != kNoSect2Value)
        d.texts[3] +=
            " (about " + std::to_string(word(v[4])) + " in " + std::to_string(word(v[5])) + ")";
    d.redeals = v[6] == kNoSect2Value ? std::string() : fnRedealsText(v[6]);
    return d;
}

} // namespace kst
