/*
 * Moves the player's options between three holders: an OptionsValues, the settings record in
 * st.prefs with its fixed positions and widths, and the [Preference] section of the settings file.
 * fnLoadOptions fills the values from record and file. On OK, fnSaveOptions rewrites the record
 * and then compares two key lists, built alike from the opened and the final values, to find what
 * the file needs. On Apply, fnSetAppearanceRecords changes only the record, and a snapshot taken
 * beforehand with fnTakeAppearanceSnapshot lets fnRestoreAppearanceSnapshot undo that.
 */
#include "app/options_values.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "app/preference_keys.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "app/write_failures.h"
#include "platform/colors.h"

namespace kst {

// The index of an entry ties several tables together: soundOn[i] in OptionsValues belongs to
// kSoundItems[i], and kSoundKeyOrder holds indexes into this list. Moving or inserting an entry
// means renumbering kSoundKeyOrder and raising kSoundItemCount with it.
const std::array<SoundItem, kSoundItemCount> kSoundItems{{
    {"About form", pref::SoundsAbout, "Sounds_About", "About"},
    {"Autoplay move", pref::SoundsAutoplay, "Sounds_Autoplay", "Autoplay"},
    {"Card down", pref::SoundsCardDown, "Sounds_CardDown", "Card_down"},
    {"Card up", pref::SoundsCardUp, "Sounds_CardUp", "Card_up"},
    {"Enter Hi-Scores", pref::SoundsNewHiScores, "Sounds_NewHiScores", "Scores"},
    {"Face up", pref::SoundsFaceUp, "Sounds_FaceUp", "Face_up"},
    {"Game won", pref::SoundsGameWon, "Sounds_GameWon", "Won"},
    {"Hi-Scores form", pref::SoundsHiScores, "Sounds_HiScores", "Hi-Scor"},
    {"New game", pref::SoundsNewGame, "Sounds_NewGame", "New"},
    {"Pairing", pref::SoundsPairing, "Sounds_Pairing", "Pairing"},
    {"Play on foundation", pref::SoundsFoundation, "Sounds_Foundation", "Foundation"},
    {"Play on tableau", pref::SoundsTableau, "Sounds_Tableau", "Tableau"},
    {"Redeal", pref::SoundsRedeal, "Sounds_Redeal", "Redeal"},
    {"Redo", pref::SoundsRedo, "Sounds_Redo", "Redo"},
    {"Restart game", pref::SoundsRestart, "Sounds_Restart", "Restart"},
    {"Shuffle the deck", pref::SoundsShuffle, "Sounds_Shuffle", "Shuffle"},
    {"Stock", pref::SoundsStock, "Sounds_Stock", "Stock"},
    {"Undo", pref::SoundsUndo, "Sounds_Undo", "Undo"},
}};

namespace {

// The sound items in the order their keys are written.
constexpr int kSoundKeyOrder[kSoundItemCount] = {0, 1, 2,  3,  4,  5,  10, 6,  7,
                                                 8, 9, 12, 13, 14, 15, 11, 16, 17};

std::string field(const SharedState& st, int position, int width) {
    return fnGetPrefField(st.prefs, position, width);
}
void setField(SharedState& st, int position, int width, const std::string& value) {
    fnSetPrefField(st.prefs, position, width, value);
}
// A flag that is off unless stored as "Y": a blank or unknown character reads as off. Its
// counterpart unlessN reads the same blank as on, so the choice between the two sets the default
// of a field that was never written.
bool onlyY(const SharedState& st, int position) {
    return field(st, position, 1) == "Y";
}
bool unlessN(const SharedState& st, int position) {
    return field(st, position, 1) != "N";
}
// Text that is not a number, such as a blank field, gives the fallback; a stored 0 is a number and
// is returned as 0.
int number(const SharedState& st, int position, int width, int fallback) {
    const auto n = fnStrToInt(field(st, position, width));
    return n ? *n : fallback;
}
const char* yn(bool on) {
    return on ? "Y" : "N";
}

// The face set (3 digits) and the size letter of the card type code.
std::string cardSet(const OptionsValues& v) {
    // With "001B" this gives "001" and cardSize gives "B". A code shorter than three characters
    // comes back whole.
    return v.cardType.substr(0, 3);
}
std::string cardSize(const OptionsValues& v) {
    // The length test comes first because substr throws when its start lies past the end of the
    // text. A code without a size letter gives "", which backCardField then treats like the small
    // cards.
    return v.cardType.size() > 3 ? v.cardType.substr(3, 1) : "";
}

// The deck back the record takes: the small cards have one fixed back; otherwise the chosen back,
// or the one in use while none is chosen.
std::string backCardField(const std::string& size, const OptionsValues& v,
                          const std::string& inUse) {
    // Example: size "B" with back 12 gives "012"; size "B" with back 0 gives inUse unchanged; for
    // another size the chosen number is ignored.
    if (size != "B") return "006";
    if (v.backCode > 0) return fnIntToZeroPadStr(v.backCode, 3);
    return inUse;
}

// The background chosen; while no node is chosen, the one shown when the dialog opened.
BackgroundChoice backgroundOf(const OptionsValues& v) {
    return v.backgroundCode ? fnBackgroundChoiceOf(*v.backgroundCode) : v.loadedBackground;
}

// Writes the five background fields together, so that no flag or number of the previous background
// stays behind. The colour is passed separately because BackgroundChoice has no place for it, and
// the callers differ in what they pass.
void setBackgroundRecords(SharedState& st, const BackgroundChoice& b, int colour) {
    setField(st, pref::BackgroundBmp, pref::BackgroundBmpW, b.bitmapNumber);
    setField(st, pref::BackgroundCol, pref::BackgroundColW, std::to_string(colour));
    setField(st, pref::BackgroundFixedCol, pref::BackgroundFixedColW,
             std::to_string(b.fixedColour));
    setField(st, pref::BackgroundDef, pref::BackgroundDefW, yn(b.useDefault));
    setField(st, pref::CustomizedBackground, pref::CustomizedBackgroundW, yn(b.customised));
}

void setCardRecords(SharedState& st, const OptionsValues& v) {
    setField(st, pref::Card, pref::CardW, cardSet(v));
    setField(st, pref::CardSize, pref::CardSizeW, cardSize(v));
}

} // namespace

// Sets at most one member, and the others keep their "none" values. 250 gives bitmapNumber "250",
// 1001 gives fixedColour 1001, and -100 gives the default. The customised code is tested first
// because it is negative too and would otherwise be taken for the default. Code 1 matches no
// branch: a choice with nothing set stands for the custom colour, whose value travels separately.
BackgroundChoice fnBackgroundChoiceOf(int code) {
    BackgroundChoice b;
    if (code == kBackgroundCustomized)
        b.customised = true;
    else if (code <= 0)
        b.useDefault = true;
    else if (code > 1 && code <= 1000)
        b.bitmapNumber = std::to_string(code);
    else if (code > 1000)
        b.fixedColour = code;
    return b;
}

namespace {
// Milliseconds by slider position, slowest first; position p is at index p - 1.
constexpr int kSpeeds[5] = {50, 25, 10, 3, 0};
}

// A position outside the slider is brought to its nearest end: 0 gives 50 and 9 gives 0.
int fnSpeedOfPosition(int position) {
    return kSpeeds[std::clamp(position, 1, 5) - 1];
}

// Compares the distance to each of the five speeds. 7 is 3 away from 10 and 4 away from 3, so it
// gives position 3. No whole number lies midway between two neighbouring speeds, so there are no
// ties to settle.
int fnPositionOfSpeed(int milliseconds) {
    int best = 1;
    for (int p = 1; p <= 5; ++p)
        if (std::abs(kSpeeds[p - 1] - milliseconds) < std::abs(kSpeeds[best - 1] - milliseconds))
            best = p;
    return best;
}

// Most values come from the record. The file supplies the two toolbar flags, the quit question,
// the start-up tips, the customised picture's path and the custom colour. backgroundCode stays
// empty, which later means that the player chose no node and loadedBackground still holds.
OptionsValues fnLoadOptions(SharedState& st) {
    const IniFile ini = fnSettingsFile(st);
    const auto fileFlag = [&](const char* key, const char* def) {
        return ini.readString(kSectionPreference, key, def);
    };
    OptionsValues v;
    v.toolbarLarge = fileFlag("ToolBar_Large", "N") == "Y";
    v.toolbarFlat = fileFlag("ToolBar_Flat", "Y") == "Y";
    // Only the first character counts here, and anything but "N" turns the option on, unlike the
    // toolbar flags above, which need exactly "Y".
    v.confirmQuit = fileFlag("ConfirmQuit", "N").substr(0, 1) != "N";
    v.confirmQuitGame = unlessN(st, pref::ConfirmQuitGame);
    v.confirmHiScores = unlessN(st, pref::ConfirmEnterHiScores);
    v.tipsStartUp = fileFlag("Tips_StartUp", "N").substr(0, 1) != "N";
    const std::string undo = field(st, pref::UndoEnabled, pref::UndoEnabledW);
    // Only "1" and "2" are told apart; any other content, a blank included, means unlimited undo.
    v.undo = undo == "2" ? 2 : undo == "1" ? 1 : 0;
    v.showToolTips = onlyY(st, pref::ShowToolTips);
    v.winningAnimation = onlyY(st, pref::WinningAnimation);
    v.vertScrollBar = onlyY(st, pref::VertScrollBar);
    v.pilesSize = onlyY(st, pref::ShowPilesSize);
    v.showTime = unlessN(st, pref::ShowTime);
    v.showScore = unlessN(st, pref::ShowScore);
    v.rightClickFoundations = unlessN(st, pref::RightClickToFoundations);
    v.rightClickTableaus = unlessN(st, pref::RightClickToTableaus);
    v.doubleClickFoundations = unlessN(st, pref::DoubleClickToFoundations);
    v.doubleClickTableaus = unlessN(st, pref::DoubleClickToTableaus);
    v.cursor = number(st, pref::Cursor, pref::CursorW, 11);

    v.fade = onlyY(st, pref::FadeBackground);
    v.backCode = number(st, pref::BackCard, pref::BackCardW, 0);
    // An empty picture number reads as none.
    v.loadedBackground.bitmapNumber =
        std::to_string(number(st, pref::BackgroundBmp, pref::BackgroundBmpW, 0));
    v.loadedBackground.fixedColour =
        number(st, pref::BackgroundFixedCol, pref::BackgroundFixedColW, 0);
    v.loadedBackground.useDefault = onlyY(st, pref::BackgroundDef);
    v.loadedBackground.customised = onlyY(st, pref::CustomizedBackground);
    v.loadedCustomPath = ini.readString(kSectionPreference, "Customized_Background", "");
    // The record holds the custom colour only while it is the background in use; the file keeps
    // it whichever background is chosen.
    v.customColour = ini.readInteger(kSectionPreference, "Background_Col",
                                     number(st, pref::BackgroundCol, pref::BackgroundColW, 0));
    // Zero counts as no colour stored, so the dialog starts from the button face colour instead.
    if (v.customColour == 0) v.customColour = kColorBtnFace;

    v.randomBackgrounds = unlessN(st, pref::RandomBackground);
    v.randomCards = unlessN(st, pref::RandomCard);
    v.randomDecks = unlessN(st, pref::RandomDeck);
    // The record says whether sounds are enabled while the dialog holds the opposite. The negation
    // here is matched by one in preferenceKeys and one in fnSaveOptions, and all three have to
    // change together.
    v.soundsDisabled = field(st, pref::SoundsEnabled, pref::SoundsEnabledW) != "Y";
    for (int i = 0; i < kSoundItemCount; ++i)
        v.soundOn[size_t(i)] = onlyY(st, kSoundItems[size_t(i)].position);

    v.shadowed = unlessN(st, pref::CardsShadowed);
    v.animated = unlessN(st, pref::CardsAnimate);
    v.irregularPiles = unlessN(st, pref::PilesTT);
    v.automaticFaceUp = unlessN(st, pref::AutomaticFaceUp);
    v.dealAnimation = unlessN(st, pref::DealAnimation);
    v.redealAnimation = unlessN(st, pref::RedealAnimation);
    v.speed = number(st, pref::SpeedMoveCard, pref::SpeedMoveCardW, 10);
    // Builds the code that cardSet and cardSize take apart again: "001" and "B" become "001B". The
    // split at the fourth character relies on the set filling three.
    v.cardType = field(st, pref::Card, pref::CardW) +
                 field(st, pref::CardSize, pref::CardSizeW).substr(0, 1);
    return v;
}

std::string fnChosenCustomPath(const OptionsValues& v) {
    // With no node chosen, the loaded path counts only if the loaded background was the customised
    // picture. A path left in the file while another background is in use therefore gives "".
    if (!v.backgroundCode) return v.loadedBackground.customised ? v.loadedCustomPath : "";
    return *v.backgroundCode == kBackgroundCustomized ? v.customPath : "";
}

namespace {

// One key of the [Preference] section as OK writes it; without a value the key is left as it is.
struct WrittenKey {
    const char* key;
    // No value is different from "": the first leaves the key alone, the second writes an empty
    // value over it.
    std::optional<std::string> value;
};

// The keys OK may write, in the order it writes them, with the values v stands for. backInUse is
// the deck back the record holds, kept while no back is chosen.
std::vector<WrittenKey> preferenceKeys(const OptionsValues& v, const std::string& backInUse) {
    // Every call adds the same keys in the same order whatever v holds, because fnSaveOptions
    // compares two of these lists entry by entry. A key that should not be written must be put
    // without a value, not left out, or all later entries would be compared with the wrong key.
    std::vector<WrittenKey> keys;
    const auto put = [&](const char* key, std::optional<std::string> value) {
        keys.push_back({key, std::move(value)});
    };
    const auto putFlag = [&](const char* key, bool on) { put(key, yn(on)); };
    const auto putInt = [&](const char* key, int value) { put(key, std::to_string(value)); };

    putFlag("Random_Background", v.randomBackgrounds);
    putFlag("Random_Card", v.randomCards);
    putFlag("Random_Deck", v.randomDecks);
    const auto set = fnStrToInt(cardSet(v));
    // The file takes the set as a plain number, "1" for "001", while the record keeps three
    // digits. A set that is not a number goes through as text.
    put("Card", set ? std::to_string(*set) : cardSet(v));
    put("Card_Size", cardSize(v));
    // The back goes through the same rule as for the record and then loses its padding: "012" is
    // written as 12, and text that is no number as 0.
    putInt("Back_Card", fnStrToInt(backCardField(cardSize(v), v, backInUse)).value_or(0));

    putFlag("ConfirmQuit", v.confirmQuit);
    putFlag("ConfirmQuitGame", v.confirmQuitGame);
    putFlag("ConfirmEnterHiScores", v.confirmHiScores);
    putFlag("Tips_StartUp", v.tipsStartUp);
    putInt("Undo_Enabled", v.undo);

    const BackgroundChoice bg = backgroundOf(v);
    put("Background_bmp", bg.bitmapNumber);
    // The custom colour is kept whichever background is chosen, so it is there next time.
    putInt("Background_Col", v.customColour);
    putInt("Background_Fixed_Col", bg.fixedColour);
    put("Background_Def", yn(bg.useDefault));
    putFlag("Fade_Background", v.fade);
    // Without a chosen node the path in the file is left alone. Choosing any node other than the
    // customised picture gives "", which clears the stored path.
    put("Customized_Background",
        v.backgroundCode ? std::optional<std::string>(fnChosenCustomPath(v)) : std::nullopt);

    putInt("Speed_Move_Card", v.speed);
    putInt("Cursor", v.cursor);

    const std::pair<const char*, bool> flags[] = {
        {"Cards_Animate", v.animated},       {"Cards_Shadowed", v.shadowed},
        {"Piles_TT", v.irregularPiles},      {"Automatic_FaceUp", v.automaticFaceUp},
        {"Deal_Animation", v.dealAnimation}, {"Redeal_Animation", v.redealAnimation},
        {"Show_ToolTips", v.showToolTips},   {"Winning_Animation", v.winningAnimation},
        {"VertScrollBar", v.vertScrollBar},  {"ShowPilesSize", v.pilesSize},
        {"ToolBar_Large", v.toolbarLarge},   {"ToolBar_Flat", v.toolbarFlat},
        {"Show_Time", v.showTime},           {"Show_Score", v.showScore}};
    for (const auto& [key, on] : flags)
        putFlag(key, on);

    // The splash sound has no switch in the dialog: its key stays as it is.
    putFlag("Sounds_Enabled", !v.soundsDisabled);
    for (int item : kSoundKeyOrder)
        putFlag(kSoundItems[size_t(item)].key, v.soundOn[size_t(item)]);

    const std::pair<const char*, bool> clicks[] = {
        {"RightClick_To_Foundations", v.rightClickFoundations},
        {"RightClick_To_Tableaus", v.rightClickTableaus},
        {"DoubleClick_To_Foundations", v.doubleClickFoundations},
        {"DoubleClick_To_Tableaus", v.doubleClickTableaus}};
    for (const auto& [key, on] : clicks)
        putFlag(key, on);
    return keys;
}

} // namespace

void fnSaveOptions(SharedState& st, const OptionsValues& v, const OptionsValues& opened) {
    // Has to be read before the record is changed below, since BackCard is overwritten there. Both
    // lists get this same text, so a back that was not chosen in either gives equal values and
    // causes no write.
    const std::string backInUse = field(st, pref::BackCard, pref::BackCardW);
    const std::vector<WrittenKey> now = preferenceKeys(v, backInUse);
    const std::vector<WrittenKey> before = preferenceKeys(opened, backInUse);

    setField(st, pref::RandomBackground, pref::RandomBackgroundW, yn(v.randomBackgrounds));
    setField(st, pref::RandomCard, pref::RandomCardW, yn(v.randomCards));
    setField(st, pref::RandomDeck, pref::RandomDeckW, yn(v.randomDecks));
    const auto set = fnStrToInt(cardSet(v));
    // Pads the set to the three digits cardSet expects at the next load: 1 is stored as "001".
    setField(st, pref::Card, pref::CardW, set ? fnIntToZeroPadStr(*set, 3) : cardSet(v));
    setField(st, pref::CardSize, pref::CardSizeW, cardSize(v));
    setField(st, pref::BackCard, pref::BackCardW, backCardField(cardSize(v), v, backInUse));
    // When no node was chosen this writes the loaded background back, so the record describes that
    // background even if an earlier Apply had put another one there.
    setBackgroundRecords(st, backgroundOf(v), v.customColour);
    setField(st, pref::FadeBackground, pref::FadeBackgroundW, yn(v.fade));
    setField(st, pref::ConfirmQuitGame, pref::ConfirmQuitGameW, yn(v.confirmQuitGame));
    setField(st, pref::ConfirmEnterHiScores, pref::ConfirmEnterHiScoresW, yn(v.confirmHiScores));
    setField(st, pref::UndoEnabled, pref::UndoEnabledW, std::to_string(v.undo));
    setField(st, pref::SpeedMoveCard, pref::SpeedMoveCardW, std::to_string(v.speed));
    setField(st, pref::Cursor, pref::CursorW, std::to_string(v.cursor));
    const std::pair<int, bool> records[] = {
        {pref::CardsAnimate, v.animated},
        {pref::CardsShadowed, v.shadowed},
        {pref::PilesTT, v.irregularPiles},
        {pref::AutomaticFaceUp, v.automaticFaceUp},
        {pref::DealAnimation, v.dealAnimation},
        {pref::RedealAnimation, v.redealAnimation},
        {pref::ShowToolTips, v.showToolTips},
        {pref::WinningAnimation, v.winningAnimation},
        {pref::VertScrollBar, v.vertScrollBar},
        {pref::ShowPilesSize, v.pilesSize},
        {pref::ShowTime, v.showTime},
        {pref::ShowScore, v.showScore},
        {pref::SoundsEnabled, !v.soundsDisabled},
        {pref::RightClickToFoundations, v.rightClickFoundations},
        {pref::RightClickToTableaus, v.rightClickTableaus},
        {pref::DoubleClickToFoundations, v.doubleClickFoundations},
        {pref::DoubleClickToTableaus, v.doubleClickTableaus}};
    for (const auto& [position, on] : records)
        setField(st, position, 1, yn(on));
    for (int i = 0; i < kSoundItemCount; ++i)
        setField(st, kSoundItems[size_t(i)].position, 1, yn(v.soundOn[size_t(i)]));

    // Only what the player changed, in one write of the file: a key the player left alone keeps
    // what the file holds, also when another running copy wrote it after this dialog opened.
    const PlayersAction choice(st);
    IniFile ini = fnSettingsFile(st);
    // Held in a named object so that it lasts through the loop below; a temporary would end at
    // once and the writes would no longer belong to one batch. Declared after ini, it is also
    // destroyed before it.
    const IniFile::Batch once = ini.batch();
    // An entry is written when it has a value that differs from the opened one. If undo went from
    // 0 to 2, Undo_Enabled is written; a flag switched on and off again compares equal and is
    // skipped. An empty text against no value counts as a difference.
    for (size_t i = 0; i < now.size(); ++i)
        if (now[i].value && now[i].value != before[i].value)
            ini.writeString(kSectionPreference, now[i].key, *now[i].value);
}

// Touches exactly the fields listed in kSnapshotFields. A field added here has to be added there
// too, or Cancel would leave the tried value in the record.
void fnSetAppearanceRecords(SharedState& st, const OptionsValues& v) {
    setCardRecords(st, v);
    setField(st, pref::FadeBackground, pref::FadeBackgroundW, yn(v.fade));
    setField(st, pref::BackCard, pref::BackCardW,
             backCardField(cardSize(v), v, field(st, pref::BackCard, pref::BackCardW)));
    // With no node chosen the background fields stay as they are. For a picture, a fixed colour or
    // the default the colour field is set to 0, whereas fnSaveOptions passes the custom colour in
    // every case.
    if (v.backgroundCode)
        setBackgroundRecords(st, fnBackgroundChoiceOf(*v.backgroundCode),
                             *v.backgroundCode == kBackgroundCustomColour ? v.customColour : 0);
    setField(st, pref::PilesTT, pref::PilesTTW, yn(v.irregularPiles));
}

namespace {
// The position in this list is the index into AppearanceSnapshot::fields, so both need the same
// length. Taking and restoring walk the list the same way, and its order matters only while a
// snapshot is held.
constexpr std::pair<int, int> kSnapshotFields[10] = {
    {pref::CardSize, pref::CardSizeW},
    {pref::Card, pref::CardW},
    {pref::FadeBackground, pref::FadeBackgroundW},
    {pref::BackCard, pref::BackCardW},
    {pref::BackgroundBmp, pref::BackgroundBmpW},
    {pref::BackgroundCol, pref::BackgroundColW},
    {pref::BackgroundFixedCol, pref::BackgroundFixedColW},
    {pref::BackgroundDef, pref::BackgroundDefW},
    {pref::CustomizedBackground, pref::CustomizedBackgroundW},
    {pref::PilesTT, pref::PilesTTW}};
}

AppearanceSnapshot fnTakeAppearanceSnapshot(const SharedState& st) {
    AppearanceSnapshot s;
    for (size_t i = 0; i < s.fields.size(); ++i)
        s.fields[i] = field(st, kSnapshotFields[i].first, kSnapshotFields[i].second);
    return s;
}

// Puts the text back as it was read, without interpreting it, so unusual field contents are not
// normalised on the way. The snapshot must have been filled first: a fresh one holds ten empty
// texts.
void fnRestoreAppearanceSnapshot(SharedState& st, const AppearanceSnapshot& s) {
    for (size_t i = 0; i < s.fields.size(); ++i)
        setField(st, kSnapshotFields[i].first, kSnapshotFields[i].second, s.fields[i]);
}

} // namespace kst
