// The names of every picture, pointer and sound the program fetches, in one place: the asset
// generator makes exactly these, the loaders build their names with the same routines, and a
// test checks the built card-image library against the lists.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/picture_twins.h"

namespace kst {

// Card sizes by letter: "B" 71 x 96, "M" 59 x 80, "L" 25 x 32.
struct CardPixelSize {
    int width = 0, height = 0;
};
inline constexpr std::array<char, 3> kCardSizeLetters{'B', 'M', 'L'};
std::optional<CardPixelSize> fnCardSizeOfLetter(char letter);

inline constexpr int kCardFaceSets = 5;
inline constexpr std::array<char, 4> kSuitLetters{'H', 'D', 'C', 'S'};

// "C" + size letter + 3-digit face set + suit letter: one suit sheet, 5 x 3 cards
// (ace to 5, 6 to 10, jack to king).
std::string fnSuitSheetName(char sizeLetter, std::string_view faceSet, char suitLetter);
inline constexpr int kSuitSheetColumns = 5, kSuitSheetRows = 3;

// Empty-pile and rank signs: "W" + size letter + code.
inline constexpr std::array<std::string_view, 22> kPileSignCodes{
    "001", "003", "004", "005", "006", "008", "009", "010", "011", "012",    "013",
    "014", "015", "016", "017", "018", "019", "020", "021", "022", "_WASTE", "_TABLEAU"};
std::string fnPileSignName(char sizeLetter, std::string_view code);
// The sign code of a rank (1 ace .. 13 king).
std::string_view fnRankSignCode(int rank);

// Drag shadow strips (transparent white) and stock edge strips (transparent pure blue);
// n is 1 (right of the card) or 2 (below it).
std::string fnShadowName(char sizeLetter, int n);
std::string fnStockEdgeName(char sizeLetter, int n);
// The edge strips hold 16 edge lines: the stock shows at most 15 plus its own bottom card.
inline constexpr int kStockEdgeLines = 16;
// Shadow strips are this many pixels thick.
inline constexpr int kShadowThickness = 7;

// The card counter's cells: 13 x 17 pixels, suit headers 14 x 17.
inline constexpr int kCounterCellWidth = 13, kCounterCellHeight = 17, kCounterHeaderWidth = 14;
std::string fnCounterCellName(int rank, bool faceUp);
inline constexpr std::array<std::string_view, 4> kCounterSuitNames{"card_hearts", "card_diamonds",
                                                                   "card_clubs", "card_spades"};
inline constexpr std::string_view kCounterNoneName = "Card_None";

// Game preview: "GAME" + 4-digit game id.
std::string fnGamePreviewName(int gameId);

// The twelve table pointers by id (10 to 15 the table pointers, 20 to 25 their dragging forms).
struct PointerName {
    int id;
    std::string_view name;
};
extern const std::array<PointerName, 12> kPointerNames;

// Every bitmap name of the card-image library except the game previews, and the pointer names.
std::vector<std::string> fnCardLibraryBitmapNames();
std::vector<std::string> fnCardLibraryPointerNames();

// Picture files of the "Images" folder.
inline constexpr int kDeckBacks = 27;
std::string fnDeckBackName(char sizeLetter, int number); // "DB011" (without ".bmp")
// The numbered backgrounds the options offer, and the demo background.
const std::vector<int>& fnOfferedBackgroundNumbers();
std::string fnBackgroundName(int number); // "B257"
inline constexpr std::string_view kDemoBackgroundName = "Y001";
// The splash window's picture in "Images", and the window's client size.
inline constexpr std::string_view kSplashPictureFile = "Splash.png";
inline constexpr int kSplashWidth = 393, kSplashHeight = 309;
// Every picture file, with ".bmp".
std::vector<std::string> fnImageFileNames();

// The picture file "DB011.bmp" of "Images" has its twin for screens of device pixel ratio 2 in
// "DB011@2x.png" (picture_twins.h).
std::string fnImageFileTwinName(std::string_view name); // "DB011" -> "DB011@2x.png"

// Sounds: the names the callers pass, and the files that the "SOUNDS" folder holds for them.
std::vector<std::string> fnSoundNames();
std::vector<std::string> fnSoundFileNames();

} // namespace kst
