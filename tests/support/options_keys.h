// The keys of the [Preference] section that the options dialog's OK may write, each with a usual
// value and another one, and the change in the dialog's values that turns the usual into the
// other. Settings files built from them show whether OK leaves alone what the player did not
// change and writes what the player did.
#pragma once

#include <string>

#include "app/options_values.h"

namespace kst::test {

struct OptionsKey {
    const char* key;
    const char* usual;
    const char* other;
    // Turns the usual value into the other; none where the dialog has no control for the key.
    void (*change)(OptionsValues&);
    // A second key that takes a value of its own with the other value (the small cards' back).
    const char* alsoKey = nullptr;
    const char* alsoValue = nullptr;
};

// clang-format off
inline const OptionsKey kOptionsKeys[] = {
    {"Random_Background", "N", "Y", [](OptionsValues& v) { v.randomBackgrounds = true; }},
    {"Random_Card", "N", "Y", [](OptionsValues& v) { v.randomCards = true; }},
    {"Random_Deck", "N", "Y", [](OptionsValues& v) { v.randomDecks = true; }},
    {"Card", "1", "4", [](OptionsValues& v) { v.cardType = "004B"; }},
    {"Card_Size", "B", "M", [](OptionsValues& v) { v.cardType = "001M"; }, "Back_Card", "6"},
    {"Back_Card", "11", "20", [](OptionsValues& v) { v.backCode = 20; }},
    {"ConfirmQuit", "N", "Y", [](OptionsValues& v) { v.confirmQuit = true; }},
    {"ConfirmQuitGame", "Y", "N", [](OptionsValues& v) { v.confirmQuitGame = false; }},
    {"ConfirmEnterHiScores", "Y", "N", [](OptionsValues& v) { v.confirmHiScores = false; }},
    {"Tips_StartUp", "N", "Y", [](OptionsValues& v) { v.tipsStartUp = true; }},
    {"Undo_Enabled", "0", "2", [](OptionsValues& v) { v.undo = 2; }},
    // The usual background is the custom colour, button face.
    {"Background_bmp", "0", "257", [](OptionsValues& v) { v.backgroundCode = 257; }},
    {"Background_Col", "-2147483633", "170", [](OptionsValues& v) { v.customColour = 170; }},
    {"Background_Fixed_Col", "0", "8388608", [](OptionsValues& v) { v.backgroundCode = 8388608; }},
    {"Background_Def", "N", "Y", [](OptionsValues& v) { v.backgroundCode = 0; }},
    {"Fade_Background", "Y", "N", [](OptionsValues& v) { v.fade = false; }},
    {"Customized_Background", "", "/x/sea.bmp", [](OptionsValues& v) {
         v.backgroundCode = kBackgroundCustomized;
         v.customPath = "/x/sea.bmp";
     }},
    {"Speed_Move_Card", "10", "50", [](OptionsValues& v) { v.speed = 50; }},
    {"Cursor", "11", "14", [](OptionsValues& v) { v.cursor = 14; }},
    {"Cards_Animate", "Y", "N", [](OptionsValues& v) { v.animated = false; }},
    {"Cards_Shadowed", "Y", "N", [](OptionsValues& v) { v.shadowed = false; }},
    {"Piles_TT", "N", "Y", [](OptionsValues& v) { v.irregularPiles = true; }},
    {"Automatic_FaceUp", "Y", "N", [](OptionsValues& v) { v.automaticFaceUp = false; }},
    {"Deal_Animation", "Y", "N", [](OptionsValues& v) { v.dealAnimation = false; }},
    {"Redeal_Animation", "Y", "N", [](OptionsValues& v) { v.redealAnimation = false; }},
    {"Show_ToolTips", "Y", "N", [](OptionsValues& v) { v.showToolTips = false; }},
    {"Winning_Animation", "Y", "N", [](OptionsValues& v) { v.winningAnimation = false; }},
    {"VertScrollBar", "Y", "N", [](OptionsValues& v) { v.vertScrollBar = false; }},
    {"ShowPilesSize", "N", "Y", [](OptionsValues& v) { v.pilesSize = true; }},
    {"ToolBar_Large", "N", "Y", [](OptionsValues& v) { v.toolbarLarge = true; }},
    {"ToolBar_Flat", "Y", "N", [](OptionsValues& v) { v.toolbarFlat = false; }},
    {"Show_Time", "Y", "N", [](OptionsValues& v) { v.showTime = false; }},
    {"Show_Score", "Y", "N", [](OptionsValues& v) { v.showScore = false; }},
    {"Sounds_Enabled", "Y", "N", [](OptionsValues& v) { v.soundsDisabled = true; }},
    {"Sounds_About", "Y", "N", [](OptionsValues& v) { v.soundOn[0] = false; }},
    {"Sounds_Autoplay", "Y", "N", [](OptionsValues& v) { v.soundOn[1] = false; }},
    {"Sounds_CardDown", "Y", "N", [](OptionsValues& v) { v.soundOn[2] = false; }},
    {"Sounds_CardUp", "Y", "N", [](OptionsValues& v) { v.soundOn[3] = false; }},
    {"Sounds_NewHiScores", "Y", "N", [](OptionsValues& v) { v.soundOn[4] = false; }},
    {"Sounds_FaceUp", "Y", "N", [](OptionsValues& v) { v.soundOn[5] = false; }},
    {"Sounds_Foundation", "Y", "N", [](OptionsValues& v) { v.soundOn[10] = false; }},
    {"Sounds_GameWon", "Y", "N", [](OptionsValues& v) { v.soundOn[6] = false; }},
    {"Sounds_HiScores", "Y", "N", [](OptionsValues& v) { v.soundOn[7] = false; }},
    {"Sounds_NewGame", "Y", "N", [](OptionsValues& v) { v.soundOn[8] = false; }},
    {"Sounds_Pairing", "Y", "N", [](OptionsValues& v) { v.soundOn[9] = false; }},
    {"Sounds_Redeal", "Y", "N", [](OptionsValues& v) { v.soundOn[12] = false; }},
    {"Sounds_Redo", "Y", "N", [](OptionsValues& v) { v.soundOn[13] = false; }},
    {"Sounds_Restart", "Y", "N", [](OptionsValues& v) { v.soundOn[14] = false; }},
    {"Sounds_Shuffle", "Y", "N", [](OptionsValues& v) { v.soundOn[15] = false; }},
    {"Sounds_Splash", "Y", "N", nullptr},
    {"Sounds_Tableau", "Y", "N", [](OptionsValues& v) { v.soundOn[11] = false; }},
    {"Sounds_Stock", "Y", "N", [](OptionsValues& v) { v.soundOn[16] = false; }},
    {"Sounds_Undo", "Y", "N", [](OptionsValues& v) { v.soundOn[17] = false; }},
    {"RightClick_To_Foundations", "Y", "N", [](OptionsValues& v) { v.rightClickFoundations = false; }},
    {"RightClick_To_Tableaus", "Y", "N", [](OptionsValues& v) { v.rightClickTableaus = false; }},
    {"DoubleClick_To_Foundations", "Y", "N", [](OptionsValues& v) { v.doubleClickFoundations = false; }},
    {"DoubleClick_To_Tableaus", "N", "Y", [](OptionsValues& v) { v.doubleClickTableaus = true; }},
};
// clang-format on

// A settings file holding every key above with its usual value, except the given one (and its
// second key), which holds its other value; the player's own background of the table is listed.
inline std::string fnOptionsSettingsFile(const OptionsKey* other = nullptr) {
    std::string text = "[Preference]\r\nAutoPlay=N\r\nUserDefault=Player 1\r\n";
    for (const OptionsKey& k : kOptionsKeys) {
        const bool isOther = other && other->key == k.key;
        const bool isAlso = other && other->alsoKey && std::string(other->alsoKey) == k.key;
        text += std::string(k.key) + "=" +
                (isOther  ? k.other
                 : isAlso ? other->alsoValue
                          : k.usual) +
                "\r\n";
    }
    return text + "[Users]\r\nUser001=Player 1\r\n[Customized backgrounds]\r\n"
                  "Background000=sea.bmp (/x/)\r\n";
}

} // namespace kst::test
