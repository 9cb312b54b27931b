// What the game chooser's folders hold and how it describes a game, on the fixture catalogue:
// FreeCell (id 1, FreeCell type, a selected game) and Stock Game (id 2, Klondike type, new in
// this version, 3 passes).
#include <gtest/gtest.h>

#include "app/chooser_folders.h"
#include "app/custom_games.h"
#include "app/favourite_games.h"
#include "app/game_def_file.h"
#include "app/game_selection.h"
#include "app/settings_file.h"
#include "app/text_utils.h"
#include "platform/file_system.h"
#include "support/games_program.h"

using namespace kst;

namespace {

struct Program : kst::test::GamesProgram {
    Program() {
        fnCreateDirectory(dir.file("DATA"));
        EXPECT_EQ(fnLoadGameCatalogue(st), "");
        sorted = fnCatalogueSortedList(st);
    }
    std::vector<std::string> sorted;
    std::vector<std::string> texts(int folder) {
        std::vector<std::string> out;
        for (const auto& node : fnCatalogueFolderNodes(st, folder, sorted))
            out.push_back(node.text + "#" + std::to_string(node.code) + "@" +
                          std::to_string(node.image));
        return out;
    }
};

std::vector<std::string> texts(const std::vector<ChooserNode>& nodes) {
    std::vector<std::string> out;
    for (const auto& node : nodes)
        out.push_back(node.text + "#" + std::to_string(node.code) + "@" +
                      std::to_string(node.image));
    return out;
}

using List = std::vector<std::string>;

// Records whose id is not a number ("abcd" reads as 0) or is a built-in game's: neither names a
// customised game, so no list offers them.
void appendBadRecords(Program& p) {
    std::string bytes = p.dir.read("DATA/GAM_CUST.DAT");
    for (std::string id : {"abcd", "0001"}) {
        bytes += id + fnPadRight("Bad " + id, 50) + "0002\r\n0010010\r\n";
        for (int line = 2; line < kCustomRecordLines; ++line)
            bytes += "\r\n";
    }
    p.dir.write("DATA/GAM_CUST.DAT", bytes);
}

} // namespace

TEST(ChooserFolders, CatalogueFoldersHoldTheirGamesByName) {
    Program p;
    ASSERT_EQ(p.sorted.size(), 2u);
    EXPECT_EQ(p.sorted[0].size(), 57u);
    // Category pictures: FreeCell type 14, Klondike type 15.
    EXPECT_EQ(p.texts(tree::AllGames), (List{"FreeCell#1@14", "Stock Game#2@15"}));
    EXPECT_EQ(p.texts(tree::NewGames), (List{"Stock Game#2@15"}));
    EXPECT_EQ(p.texts(tree::Selected), (List{"FreeCell#1@14"}));
    EXPECT_EQ(p.texts(-202025), (List{"FreeCell#1@14"}));
    EXPECT_EQ(p.texts(-202030), (List{"Stock Game#2@15"}));
    EXPECT_EQ(p.texts(-202050), List{});
    // Ratings: FreeCell's chance of winning is "Very high" (0).
    EXPECT_EQ(p.texts(-206050), (List{"FreeCell#1@14"}));
    // Folders that are not the catalogue's hold nothing here.
    EXPECT_EQ(p.texts(tree::Favourites), List{});
    EXPECT_EQ(p.texts(tree::FoldersList), List{});
}

TEST(ChooserFolders, FavouritesKeepTheirOrderAndDropUnknownNames) {
    Program p;
    // Nothing stored: the placeholder that opens the editor.
    EXPECT_EQ(texts(fnFavouritesFolderNodes(p.st)), (List{"(Double click to customize)#-2@4"}));

    ASSERT_TRUE(fnWriteFavouriteGames(p.st, {"Stock Game", "No Such Game", "freecell"}));
    EXPECT_EQ(fnReadFavouriteGames(p.st), (List{"Stock Game", "No Such Game", "freecell"}));
    EXPECT_EQ(texts(fnFavouritesFolderNodes(p.st)), (List{"Stock Game#2@24", "freecell#1@24"}));

    // Only unknown names: an empty folder, no placeholder.
    ASSERT_TRUE(fnWriteFavouriteGames(p.st, {"Gone"}));
    EXPECT_EQ(texts(fnFavouritesFolderNodes(p.st)), List{});

    // Rewriting leaves no stale key behind.
    ASSERT_TRUE(fnWriteFavouriteGames(p.st, {}));
    EXPECT_EQ(fnReadFavouriteGames(p.st), List{});
    EXPECT_EQ(fnSettingsFile(p.st).readString(kSectionFavouriteGames, "Game000", "<none>"),
              "<none>");
}

TEST(ChooserFolders, DescriptionsOfBuiltInAndCustomisedGames) {
    Program p;
    ChooserCustomGames custom;
    EXPECT_EQ(texts(fnCustomizedFolderNodes(p.st, custom)),
              (List{"(How to customize a game)#-3@4"}));

    const ChooserDescription stock = fnDescribeChooserGame(p.st, 2, custom);
    EXPECT_EQ(stock.baseId, 2);
    EXPECT_EQ(stock.redeals, "2");
    // Unrated words of the definition read as the middle values.
    EXPECT_EQ(stock.texts[0], "Medium");
    EXPECT_EQ(stock.icons[0], "PROG_TIME_MEDIUM");
    EXPECT_EQ(stock.texts[3], "Medium"); // no odds: the word alone

    p.selectGame(2);
    ASSERT_EQ(fnAddCustomGame(p.st, "Endless Stock", 1, -1, 0), 8000);
    ASSERT_EQ(fnAddCustomGame(p.st, "Another Stock", 1, 4, 0), 8001);
    appendBadRecords(p);
    EXPECT_EQ(texts(fnCustomizedFolderNodes(p.st, custom)),
              (List{"Another Stock#8001@23", "Endless Stock#8000@23"}));
    const ChooserDescription endless = fnDescribeChooserGame(p.st, 8000, custom);
    EXPECT_EQ(endless.baseId, 2);
    EXPECT_EQ(endless.redeals, "Unlimited");
    EXPECT_EQ(endless.texts[2], "Customized game");
    EXPECT_EQ(endless.icons[3], "PROG_DISABLED");
    EXPECT_EQ(fnDescribeChooserGame(p.st, 8001, custom).redeals, "3");
    // Without the folder's list the record is read.
    EXPECT_EQ(fnDescribeChooserGame(p.st, 8001, {}).redeals, "3");

    ASSERT_TRUE(fnWriteFavouriteGames(p.st, {"Endless Stock", "Bad abcd", "Bad 0001", "FreeCell"}));
    EXPECT_EQ(texts(fnFavouritesFolderNodes(p.st)),
              (List{"Endless Stock#8000@23", "FreeCell#1@24"}));
    // The pick-lists of the favourites editor and the statistics windows leave them out too.
    EXPECT_EQ(fnReadGameNames(p.st).size(), p.sorted.size() + 2);
}

TEST(ChooserFolders, RedealsText) {
    for (auto [passes, text] :
         {std::pair{-1, "Unlimited"}, {65535, "Unlimited"}, {0, "0"}, {1, "0"}, {3, "2"}})
        EXPECT_EQ(fnRedealsText(passes), text) << passes;
}
