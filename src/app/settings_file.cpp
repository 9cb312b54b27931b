#include "app/settings_file.h"

#include <cctype>

#include "app/game_selection.h"
#include "app/player_changes.h"
#include "app/player_names.h"
#include "app/preference_keys.h"
#include "app/program_paths.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "app/write_failures.h"
#include "platform/folder_lock.h"

namespace kst {

namespace {

// The field's text for a number, or "" when it cannot be written in the field's form.
std::string numberText(int32_t value, PrefKind kind, int width) {
    std::string text = kind == PrefKind::Number3   ? fnIntToZeroPadStr(value, 3)
                       : kind == PrefKind::Number4 ? fnIntToZeroPadStr(value, 4)
                                                   : std::to_string(value);
    if (text.find('*') != std::string::npos || text.size() > size_t(width)) return {};
    return text;
}

int32_t numberOr(std::string_view text, int32_t fallback) {
    int32_t value;
    return profileParseInt(text, value) ? value : fallback;
}

std::string field(const SharedState& st, const PreferenceKey& k) {
    return fnGetPrefField(st.prefs, k.position, k.width);
}

// No value of a line can hold a line end: the default a read returns only for an absent key.
constexpr std::string_view kAbsent = "\n";

std::string defaultText(const PreferenceKey& k, const std::string& def) {
    return k.kind == PrefKind::Text ? def : numberText(numberOr(def, 0), k.kind, k.width);
}

// The field's text for the key's value as read, or for the default; refused is set when the file
// holds a value the field cannot take.
std::string readValue(const IniFile& ini, const PreferenceKey& k, const std::string& def,
                      bool& refused) {
    const std::string raw = ini.readString(kSectionPreference, k.key, kAbsent);
    const bool absent = raw == kAbsent;
    switch (k.kind) {
    case PrefKind::Text:
        return absent ? def : raw;
    case PrefKind::Present:
        return std::string(absent || raw.empty() ? "N" : "Y");
    default: {
        int32_t value;
        std::string text;
        if (!absent && profileParseInt(raw, value)) text = numberText(value, k.kind, k.width);
        refused = !absent && text.empty();
        return text.empty() ? defaultText(k, def) : text;
    }
    }
}

// A one-letter switch or choice written out ("No", "YES") is read by its first letter, as the
// field holds it; the file keeps what the player wrote.
std::string cutToSwitch(const PreferenceKey& k, std::string text) {
    text = fnTrimLeft(text);
    const bool number = !text.empty() && (std::isdigit(static_cast<unsigned char>(text[0])) ||
                                          text[0] == '-' || text[0] == '+');
    if (k.kind == PrefKind::Text && k.width == 1 && !number && text.size() > 1) text.resize(1);
    return text;
}

// Any other value too wide for its field (a number, a picture number, a game or player name)
// keeps the default rather than being cut into another value, and the file gets the default
// back so that the next start reads a sound value.
void loadKey(SharedState& st, IniFile& ini, const PreferenceKey& k, const std::string& def) {
    bool refused = false;
    const std::string text = cutToSwitch(k, readValue(ini, k, def, refused));
    if (!fnSetPrefField(st.prefs, k.position, k.width, text)) {
        fnSetPrefField(st.prefs, k.position, k.width, defaultText(k, def));
        refused = true;
    }
    if (refused) ini.writeString(kSectionPreference, k.key, def);
}

// The default of a key; two of them depend on the display or on a key read before.
std::string defaultOf(const SharedState& st, const PreferenceKey& k, bool lowColour) {
    std::string_view key = k.key;
    if (key == "Card") return std::string(lowColour ? "3" : "1");
    if (key == "Cards_Shadowed")
        return fnGetPrefField(st.prefs, pref::CardsAnimate, pref::CardsAnimateW);
    return std::string(k.def);
}

// A name that the statistics files can hold as a key and a record field.
bool usablePlayer(std::string_view name) {
    return fnPlayerNameProblem(name).empty();
}

// With no usable current player: the first usable player of section "Users" when there is one,
// else "Player 1", with the three default players when the section holds none at all. Existing
// players are never overwritten.
void firstStartPlayers(SharedState& st, IniFile& ini) {
    std::string current;
    bool noPlayers = true;
    for (const auto& [key, name] : ini.readSectionValues(kSectionUsers)) {
        if (fnTrimRight(name).empty()) continue;
        noPlayers = false;
        if (usablePlayer(name)) {
            current = name;
            break;
        }
    }
    if (current.empty()) current = "Player 1";
    // One write: a start stopped midway never leaves a current player without the players.
    if (noPlayers)
        ini.writeStrings({{kSectionPreference, "UserDefault", current},
                          {kSectionUsers, "User001", "Player 1"},
                          {kSectionUsers, "User002", "Player 2"},
                          {kSectionUsers, "User003", "Player 3"}});
    else
        ini.writeString(kSectionPreference, "UserDefault", current);
    fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, current);
}

// The current player is one of the players: one the list lacks (a file edited by hand, the
// first start beside a list of names that cannot be players) takes the first free place of the
// list, or, with no place left, gives way to the first player listed.
void listCurrentPlayer(SharedState& st, IniFile& ini) {
    const std::string current = fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW);
    const std::vector<std::string> players = fnReadPlayers(st);
    if (fnIndexOfTrimmed(players, current) >= 0) return;
    for (int n = 1; n <= kPlayerSlots; ++n) {
        const std::string key = fnPlayerKey(n);
        if (!fnTrimRight(ini.readString(kSectionUsers, key, "")).empty()) continue;
        ini.writeString(kSectionUsers, key, current);
        return;
    }
    if (players.empty()) return;
    ini.writeString(kSectionPreference, "UserDefault", players.front());
    fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, players.front());
}

} // namespace

IniFile fnSettingsFile(SharedState& st) {
    std::string path =
        fnProgramPath(st, fnGetPrefField(st.prefs, pref::SettingsFile, pref::SettingsFileW));
    return IniFile(path, [&st](const std::string& p) { fnReportWriteFailure(st, p); });
}

PreferenceLoad fnLoadPreferences(SharedState& st, int64_t colorCount) {
    IniFile ini = fnSettingsFile(st);
    // Two copies started together count two starts; every correction goes into one write.
    const FolderLock counting(ini.path());
    const IniFile::Batch once = ini.batch();
    if (const int error = profileReadError(ini.path()))
        fnReportUnreadableFile(st, ini.path(), error,
                               "The settings take their defaults, and changes of them will not be "
                               "saved.");
    PreferenceLoad out;
    bool lowColour = colorCount <= 256;
    out.toolbarLarge = ini.readString(kSectionPreference, "ToolBar_Large", "N") == "Y";
    out.toolbarFlat = ini.readString(kSectionPreference, "ToolBar_Flat", "Y") == "Y";
    out.colourAdvice = lowColour;

    for (const PreferenceKey& k : kPreferenceKeys) {
        loadKey(st, ini, k, defaultOf(st, k, lowColour));
        if (std::string_view(k.key) == "Card_Size" && field(st, k) != "B")
            fnSetPrefField(st.prefs, pref::BackCard, pref::BackCardW, "006");
    }
    out.cursor = numberOr(fnGetPrefField(st.prefs, pref::Cursor, pref::CursorW), 11);

    fnSetPrefField(st.prefs, pref::ScoringMode, pref::ScoringModeW, "01");

    if (numberOr(fnGetPrefField(st.prefs, pref::BackCard, pref::BackCardW), -1) == 0)
        fnSetPrefField(st.prefs, pref::BackCard, pref::BackCardW, "001");
    if (numberOr(fnGetPrefField(st.prefs, pref::BackgroundCol, pref::BackgroundColW), -1) == 0)
        fnSetPrefField(st.prefs, pref::BackgroundCol, pref::BackgroundColW, "-2147483633");
    if (fnGetPrefField(st.prefs, pref::BackgroundBmp, pref::BackgroundBmpW).empty())
        fnSetPrefField(st.prefs, pref::BackgroundBmp, pref::BackgroundBmpW, "0");

    out.showTime = fnGetPrefField(st.prefs, pref::ShowTime, pref::ShowTimeW) == "Y";
    out.showScore = fnGetPrefField(st.prefs, pref::ShowScore, pref::ShowScoreW) == "Y";

    if (!usablePlayer(fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW)))
        firstStartPlayers(st, ini);
    listCurrentPlayer(st, ini);
    // Renames and deletions of players made before this start are in the list already.
    fnPlayerChangesSeen(st);

    const int runs = ini.readInteger(kSectionParameters, "Run_Exe", 0);
    if (runs < kRunCountLimit) ini.writeInteger(kSectionParameters, "Run_Exe", runs + 1);
    return out;
}

int fnGetRunCount(SharedState& st) {
    return fnSettingsFile(st).readInteger(kSectionParameters, "Run_Exe", 0);
}

bool fnAdviceSilenced(SharedState& st, std::string_view adviceKey) {
    return fnSettingsFile(st).readString(kSectionShowMessages, adviceKey, "Y") == "N";
}

void fnSilenceAdvice(SharedState& st, std::string_view adviceKey) {
    const PlayersAction choice(st);
    fnSettingsFile(st).writeString(kSectionShowMessages, adviceKey, "N");
}

} // namespace kst
