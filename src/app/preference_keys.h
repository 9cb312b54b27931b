// The settings of section "Preference" that start-up loads into the settings record: the record
// field of each, and the table that names key, field, width and default in the order of loading.
#pragma once

#include <array>

namespace kst {

namespace pref {
inline constexpr int ShowToolTips = 244, ShowToolTipsW = 1;
inline constexpr int BackCard = 21, BackCardW = 3;
inline constexpr int Card = 24, CardW = 3;
inline constexpr int CardSize = 128, CardSizeW = 1;
inline constexpr int BackgroundBmp = 43, BackgroundBmpW = 4;
inline constexpr int BackgroundFixedCol = 47, BackgroundFixedColW = 15;
inline constexpr int BackgroundCol = 28, BackgroundColW = 15;
inline constexpr int BackgroundDef = 27, BackgroundDefW = 1;
inline constexpr int FadeBackground = 135, FadeBackgroundW = 1;
inline constexpr int CustomizedBackground = 246, CustomizedBackgroundW = 1;
inline constexpr int Game = 62, GameW = 4;
inline constexpr int GameName = 189, GameNameW = 50;
inline constexpr int ShowTime = 66, ShowTimeW = 1;
inline constexpr int ShowScore = 136, ShowScoreW = 1;
inline constexpr int CardsAnimate = 67, CardsAnimateW = 1;
inline constexpr int CardsShadowed = 178, CardsShadowedW = 1;
inline constexpr int PilesTT = 179, PilesTTW = 1;
inline constexpr int AutomaticFaceUp = 239, AutomaticFaceUpW = 1;
inline constexpr int DealAnimation = 241, DealAnimationW = 1;
inline constexpr int RedealAnimation = 242, RedealAnimationW = 1;
inline constexpr int Language = 68, LanguageW = 6;
inline constexpr int SpeedMoveCard = 74, SpeedMoveCardW = 2;
inline constexpr int StatusBar = 76, StatusBarW = 1;
inline constexpr int UserDefault = 77, UserDefaultW = 30;
inline constexpr int UndoEnabled = 137, UndoEnabledW = 1;
inline constexpr int WinningAnimation = 140, WinningAnimationW = 1;
inline constexpr int ConfirmQuitGame = 185, ConfirmQuitGameW = 1;
inline constexpr int ConfirmEnterHiScores = 186, ConfirmEnterHiScoresW = 1;
inline constexpr int SoundsEnabled = 141, SoundsEnabledW = 1;
inline constexpr int SoundsAbout = 142, SoundsAboutW = 1;
inline constexpr int SoundsAutoplay = 143, SoundsAutoplayW = 1;
inline constexpr int SoundsCardDown = 181, SoundsCardDownW = 1;
inline constexpr int SoundsCardUp = 182, SoundsCardUpW = 1;
inline constexpr int SoundsNewHiScores = 174, SoundsNewHiScoresW = 1;
inline constexpr int SoundsFaceUp = 180, SoundsFaceUpW = 1;
inline constexpr int SoundsGameWon = 144, SoundsGameWonW = 1;
inline constexpr int SoundsHiScores = 171, SoundsHiScoresW = 1;
inline constexpr int SoundsNewGame = 145, SoundsNewGameW = 1;
inline constexpr int SoundsPairing = 175, SoundsPairingW = 1;
inline constexpr int SoundsRedeal = 183, SoundsRedealW = 1;
inline constexpr int SoundsRedo = 146, SoundsRedoW = 1;
inline constexpr int SoundsRestart = 147, SoundsRestartW = 1;
inline constexpr int SoundsShuffle = 149, SoundsShuffleW = 1;
inline constexpr int SoundsSplash = 148, SoundsSplashW = 1;
inline constexpr int SoundsStock = 176, SoundsStockW = 1;
inline constexpr int SoundsFoundation = 184, SoundsFoundationW = 1;
inline constexpr int SoundsTableau = 177, SoundsTableauW = 1;
inline constexpr int SoundsUndo = 151, SoundsUndoW = 1;
inline constexpr int RandomBackground = 152, RandomBackgroundW = 1;
inline constexpr int RandomCard = 187, RandomCardW = 1;
inline constexpr int RandomDeck = 188, RandomDeckW = 1;
inline constexpr int VertScrollBar = 243, VertScrollBarW = 1;
inline constexpr int ShowPilesSize = 245, ShowPilesSizeW = 1;
inline constexpr int RightClickToFoundations = 247, RightClickToFoundationsW = 1;
inline constexpr int RightClickToTableaus = 248, RightClickToTableausW = 1;
inline constexpr int DoubleClickToFoundations = 249, DoubleClickToFoundationsW = 1;
inline constexpr int DoubleClickToTableaus = 250, DoubleClickToTableausW = 1;
inline constexpr int Cursor = 172, CursorW = 2;
} // namespace pref

// How a key's text becomes the field's text.
enum class PrefKind {
    Text,    // stored as read
    Number,  // an integer, stored as decimal text
    Number3, // an integer, stored with 3 digits
    Number4, // an integer, stored with 4 digits
    Present, // "Y" when the key holds anything, else "N"
};

struct PreferenceKey {
    const char* key;
    int position, width;
    PrefKind kind;
    // The default; "Card" and "Cards_Shadowed" take theirs at load time (see the loader).
    const char* def;
};

// In the order of loading. "ToolBar_Large" and "ToolBar_Flat" come before "Back_Card" but hold
// no field; the loader reads them itself.
inline constexpr std::array<PreferenceKey, 58> kPreferenceKeys = {{
    {"Show_ToolTips", pref::ShowToolTips, pref::ShowToolTipsW, PrefKind::Text, "Y"},
    {"Back_Card", pref::BackCard, pref::BackCardW, PrefKind::Number3, "11"},
    {"Card", pref::Card, pref::CardW, PrefKind::Number3, "1"},
    {"Card_Size", pref::CardSize, pref::CardSizeW, PrefKind::Text, "B"},
    {"Background_bmp", pref::BackgroundBmp, pref::BackgroundBmpW, PrefKind::Text, ""},
    {"Background_Fixed_Col", pref::BackgroundFixedCol, pref::BackgroundFixedColW, PrefKind::Number,
     "32768"},
    {"Background_Col", pref::BackgroundCol, pref::BackgroundColW, PrefKind::Number, "-2147483633"},
    {"Background_def", pref::BackgroundDef, pref::BackgroundDefW, PrefKind::Text, "N"},
    {"Fade_Background", pref::FadeBackground, pref::FadeBackgroundW, PrefKind::Text, "Y"},
    {"Customized_Background", pref::CustomizedBackground, pref::CustomizedBackgroundW,
     PrefKind::Present, ""},
    {"Game", pref::Game, pref::GameW, PrefKind::Number4, "1"},
    {"Game_name", pref::GameName, pref::GameNameW, PrefKind::Text, "FreeCell"},
    {"Show_Time", pref::ShowTime, pref::ShowTimeW, PrefKind::Text, "Y"},
    {"Show_Score", pref::ShowScore, pref::ShowScoreW, PrefKind::Text, "Y"},
    {"Cards_Animate", pref::CardsAnimate, pref::CardsAnimateW, PrefKind::Text, "Y"},
    {"Cards_Shadowed", pref::CardsShadowed, pref::CardsShadowedW, PrefKind::Text, "Y"},
    {"Piles_TT", pref::PilesTT, pref::PilesTTW, PrefKind::Text, "N"},
    {"Automatic_FaceUp", pref::AutomaticFaceUp, pref::AutomaticFaceUpW, PrefKind::Text, "Y"},
    {"Deal_Animation", pref::DealAnimation, pref::DealAnimationW, PrefKind::Text, "Y"},
    {"Redeal_Animation", pref::RedealAnimation, pref::RedealAnimationW, PrefKind::Text, "Y"},
    {"Language", pref::Language, pref::LanguageW, PrefKind::Number, "20000"},
    {"Speed_Move_Card", pref::SpeedMoveCard, pref::SpeedMoveCardW, PrefKind::Number, "10"},
    {"StatusBar", pref::StatusBar, pref::StatusBarW, PrefKind::Text, "N"},
    {"UserDefault", pref::UserDefault, pref::UserDefaultW, PrefKind::Text, ""},
    {"Undo_Enabled", pref::UndoEnabled, pref::UndoEnabledW, PrefKind::Text, "0"},
    {"Winning_Animation", pref::WinningAnimation, pref::WinningAnimationW, PrefKind::Text, "Y"},
    {"ConfirmQuitGame", pref::ConfirmQuitGame, pref::ConfirmQuitGameW, PrefKind::Text, "Y"},
    {"ConfirmEnterHiScores", pref::ConfirmEnterHiScores, pref::ConfirmEnterHiScoresW,
     PrefKind::Text, "Y"},
    {"Sounds_Enabled", pref::SoundsEnabled, pref::SoundsEnabledW, PrefKind::Text, "Y"},
    {"Sounds_About", pref::SoundsAbout, pref::SoundsAboutW, PrefKind::Text, "Y"},
    {"Sounds_Autoplay", pref::SoundsAutoplay, pref::SoundsAutoplayW, PrefKind::Text, "Y"},
    {"Sounds_CardDown", pref::SoundsCardDown, pref::SoundsCardDownW, PrefKind::Text, "Y"},
    {"Sounds_CardUp", pref::SoundsCardUp, pref::SoundsCardUpW, PrefKind::Text, "Y"},
    {"Sounds_NewHiScores", pref::SoundsNewHiScores, pref::SoundsNewHiScoresW, PrefKind::Text, "Y"},
    {"Sounds_FaceUp", pref::SoundsFaceUp, pref::SoundsFaceUpW, PrefKind::Text, "Y"},
    {"Sounds_GameWon", pref::SoundsGameWon, pref::SoundsGameWonW, PrefKind::Text, "Y"},
    {"Sounds_HiScores", pref::SoundsHiScores, pref::SoundsHiScoresW, PrefKind::Text, "Y"},
    {"Sounds_NewGame", pref::SoundsNewGame, pref::SoundsNewGameW, PrefKind::Text, "Y"},
    {"Sounds_Pairing", pref::SoundsPairing, pref::SoundsPairingW, PrefKind::Text, "Y"},
    {"Sounds_Redeal", pref::SoundsRedeal, pref::SoundsRedealW, PrefKind::Text, "Y"},
    {"Sounds_Redo", pref::SoundsRedo, pref::SoundsRedoW, PrefKind::Text, "Y"},
    {"Sounds_Restart", pref::SoundsRestart, pref::SoundsRestartW, PrefKind::Text, "Y"},
    {"Sounds_Shuffle", pref::SoundsShuffle, pref::SoundsShuffleW, PrefKind::Text, "Y"},
    {"Sounds_Splash", pref::SoundsSplash, pref::SoundsSplashW, PrefKind::Text, "Y"},
    {"Sounds_Stock", pref::SoundsStock, pref::SoundsStockW, PrefKind::Text, "Y"},
    {"Sounds_Foundation", pref::SoundsFoundation, pref::SoundsFoundationW, PrefKind::Text, "Y"},
    {"Sounds_Tableau", pref::SoundsTableau, pref::SoundsTableauW, PrefKind::Text, "Y"},
    {"Sounds_Undo", pref::SoundsUndo, pref::SoundsUndoW, PrefKind::Text, "Y"},
    {"Random_Background", pref::RandomBackground, pref::RandomBackgroundW, PrefKind::Text, "N"},
    {"Random_Card", pref::RandomCard, pref::RandomCardW, PrefKind::Text, "N"},
    {"Random_Deck", pref::RandomDeck, pref::RandomDeckW, PrefKind::Text, "N"},
    {"VertScrollBar", pref::VertScrollBar, pref::VertScrollBarW, PrefKind::Text, "Y"},
    {"ShowPilesSize", pref::ShowPilesSize, pref::ShowPilesSizeW, PrefKind::Text, "N"},
    {"RightClick_To_Foundations", pref::RightClickToFoundations, pref::RightClickToFoundationsW,
     PrefKind::Text, "Y"},
    {"RightClick_To_Tableaus", pref::RightClickToTableaus, pref::RightClickToTableausW,
     PrefKind::Text, "Y"},
    {"DoubleClick_To_Foundations", pref::DoubleClickToFoundations, pref::DoubleClickToFoundationsW,
     PrefKind::Text, "Y"},
    {"DoubleClick_To_Tableaus", pref::DoubleClickToTableaus, pref::DoubleClickToTableausW,
     PrefKind::Text, "N"},
    {"Cursor", pref::Cursor, pref::CursorW, PrefKind::Number, "11"},
}};

} // namespace kst
