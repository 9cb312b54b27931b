// What the game chooser's tree shows: the folder codes, which games each folder holds with their
// pictures, and the description of a game (its four ratings and its redeals).
//
// Every tree node carries one integer: a folder's code (negative) or a game's id. Pictures are
// indexes into the chooser's list of 35 tree pictures.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kst {

struct SharedState;

namespace tree {
// Placeholders: a folder not filled yet, the empty favourites, the empty customised games.
inline constexpr int Unfilled = -1, NoFavourites = -2, NoCustomGames = -3;
inline constexpr int Favourites = -10, FoldersList = -20, AllGames = -30;
inline constexpr int Selected = -2010, GameTypes = -2020, ByTime = -2030, ByDifficulty = -2040,
                     BySkill = -2050, ByChance = -2060, Customized = -2070, NewGames = -2080;
// Pictures the chooser names itself.
inline constexpr int FolderImage = 0, OpenFolderImage = 1, PlaceholderImage = 4,
                     CustomGameImage = 23, FavouriteGameImage = 24;
} // namespace tree

// A folder of games by catalogue category.
struct GameTypeFolder {
    const char* caption;
    int code;
    int category;
    int image;
};
extern const std::array<GameTypeFolder, 12> kGameTypeFolders;

// A folder of games by one rating value: game-definition field and value.
struct RatingFolder {
    const char* caption;
    int code;
    int field;
    int value;
};
// The rating parents in tree order, each with its folders.
struct RatingGroup {
    const char* caption;
    int code;
    int image, openImage;
    std::vector<RatingFolder> folders;
};
const std::vector<RatingGroup>& fnRatingGroups();

// The picture of a catalogue category (the folder picture for an unknown one).
int fnCategoryTreeImage(int category);

// One catalogue game: its entry of 57 characters (name padded to 50, category, id, new-game
// flag). The list is sorted by the whole entry without regard to case, which orders it by name.
std::vector<std::string> fnCatalogueSortedList(const SharedState& st);

struct ChooserNode {
    std::string text;
    int code = 0;
    int image = 0;
};

// A customised game as the description needs it: its base game and its deals value (characters
// 4-6 of its rules line); and the rules it was offered with (the first 7 characters).
struct ChooserCustomGame {
    int baseId = -1;
    std::string deals;
    std::string rules;
};
using ChooserCustomGames = std::map<int, ChooserCustomGame>;

// Whether the customised game offered as `name` under `id` is still the game its record holds:
// another running copy may have deleted it and given its number to a new game since the folder
// was filled.
bool fnOfferedCustomGameHolds(SharedState& st, int id, std::string_view name,
                              const ChooserCustomGames& offered);

// The games of a folder filled from the catalogue (every folder but the favourites and the
// customised games); an empty list for any other code.
std::vector<ChooserNode> fnCatalogueFolderNodes(SharedState& st, int folderCode,
                                                const std::vector<std::string>& sortedList);
// The customised games sorted by name (rebuilding `games`), or the how-to placeholder.
std::vector<ChooserNode> fnCustomizedFolderNodes(SharedState& st, ChooserCustomGames& games);
// The favourites in key order; names that match no game are left out. The placeholder only
// when the section holds no name at all.
std::vector<ChooserNode> fnFavouritesFolderNodes(SharedState& st);

// The description panel of a game.
struct ChooserDescription {
    int baseId = -1;
    // Game time, difficulty, skill, chance of winning: the text and the icon's picture name
    // ("" leaves the icon as it was).
    std::array<std::string, 4> texts, icons;
    std::string redeals;
};
ChooserDescription fnDescribeChooserGame(SharedState& st, int id, const ChooserCustomGames& custom);

// The "Redeals:" text of a passes value: "Unlimited" for -1 (also stored as 65535), "0" for 0,
// otherwise one less.
std::string fnRedealsText(int passes);

} // namespace kst
