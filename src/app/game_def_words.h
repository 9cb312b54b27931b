// Indexes of the game-definition words. The rule code reads words by these names; per-pile
// groups are a first index plus the 0-based pile index.
#pragma once

namespace kst::gd {

inline constexpr int FoundationOneStarter = 1; // 1: a card dealt to foundation 1 sets every base
inline constexpr int RunFollowsRule = 2;       // 1 or 10: a moved run obeys the build rule pairwise
inline constexpr int TableauSpread = 3, FoundationSpread = 4, ReserveSpread = 5;
inline constexpr int StockFaceDown = 6;
inline constexpr int StockOnTable = 7, WasteOnTable = 8;
inline constexpr int FoundationOneExtra = 10;
inline constexpr int MaxRun = 11;
inline constexpr int CoveredReserveDrag = 12;
inline constexpr int Passes = 13;
inline constexpr int RedealKind = 14;
inline constexpr int StockClickMode = 15;
inline constexpr int FoundationTakeBack = 16;
inline constexpr int WasteNotPlayed = 17;
inline constexpr int AutoPlayAvailable = 18;
inline constexpr int CardsPerClick = 20;
inline constexpr int RefillSource = 21;
inline constexpr int DealOrder = 22;
inline constexpr int GridRows = 23, GridColumns = 24;
inline constexpr int ReorderFoundation = 26;
inline constexpr int KingsToBottom = 27;
inline constexpr int MaxFoundationCards = 28;
inline constexpr int DealPattern = 29;
inline constexpr int SourceRestriction = 30;
inline constexpr int ReducedSetSmallScreen = 33;
inline constexpr int PairSum = 34;
inline constexpr int FirstMoveToFoundation = 35;
inline constexpr int RefillAfterFirstMove = 36;
inline constexpr int ScoreBonusCount = 37;
inline constexpr int MaxScore = 38;
inline constexpr int GameType = 39;
inline constexpr int FoundationBase = 40;      // 16 words
inline constexpr int FoundationDirection = 56; // 16 words: 0 down, 1 up, 2 both
inline constexpr int FoundationBuildKind = 72; // 16 words
inline constexpr int FoundationStarter = 88;   // 16 words
inline constexpr int TableauBase = 104;        // 28 words
inline constexpr int TableauDirection = 132;   // 28 words
inline constexpr int TableauBuildKind = 160;   // 28 words
inline constexpr int TableauWrap = 188;        // 28 words
inline constexpr int AddTableausGives = 216;   // 28 words
inline constexpr int ReserveKind = 244;        // 8 words
inline constexpr int ReserveDealGives = 252;   // 8 words
inline constexpr int SecondWasteStarter = 260;
inline constexpr int DropOnWaste = 261;
inline constexpr int StockNoDrop = 262;
inline constexpr int StockLayout = 263, StockRow = 264;
inline constexpr int FoundationLayout = 265, FoundationRow = 266;
inline constexpr int TableauLayout = 267, TableauRow = 268;
inline constexpr int TableauGridRows = 269;
inline constexpr int ReserveLayout = 270, ReserveRow = 271;
inline constexpr int SecondWasteLayout = 272, SecondWasteRow = 273;
inline constexpr int StockCount = 274, FoundationCount = 275, TableauCount = 276;
inline constexpr int ReserveCount = 277, SecondWasteCount = 278;
inline constexpr int CardCount = 279;
inline constexpr int StockDealt = 280, WasteDealt = 281;
inline constexpr int TableauDealt = 282;  // 28 words
inline constexpr int TableauFaceUp = 310; // 28 words
inline constexpr int SecondWasteDealt = 338;
inline constexpr int ReserveDealt = 339;  // 8 words
inline constexpr int ReserveFaceUp = 347; // 8 words
inline constexpr int CustomStockClick = 355, CustomPasses = 356, CustomEmptyTableau = 357;
inline constexpr int RatingTime = 358, RatingDifficulty = 359, RatingSkill = 360;
inline constexpr int RatingChance = 361, OddsWon = 362, OddsOf = 363;

} // namespace kst::gd
