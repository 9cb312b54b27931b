#include "app/settings_file.h"

#include "app/preference_keys.h"
#include "app/program_paths.h"
#include "app/shared_state.h"
#include "app/text_utils.h"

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

// The field's text for the key's value as read, or for the default.
std::string readValue(const IniFile& ini, const PreferenceKey& k, const std::string& def) {
    switch (k.kind) {
    case PrefKind::Text:
        return ini.readString(kSectionPreference, k.key, def);
    case PrefKind::Present:
        return std::string(ini.readString(kSectionPreference, k.key, "").empty() ? "N" : "Y");
    default: {
        int32_t fallback = numberOr(def, 0);
        std::string text =
            numberText(ini.readInteger(kSectionPreference, k.key, fallback), k.kind, k.width);
        return text.empty() ? numberText(fallback, k.kind, k.width) : text;
    }
    }
}

void loadKey(SharedState& st, const IniFile& ini, const PreferenceKey& k, const std::string& def) {
    // A value too wide for its field keeps the default rather than being cut into another value.
    if (!fnSetPrefField(st.prefs, k.position, k.width, readValue(ini, k, def))) {
        fnSetPrefField(st.prefs, k.position, k.width,
                       k.kind == PrefKind::Text ? def
                                                : numberText(numberOr(def, 0), k.kind, k.width));
    }
}

// The default of a key; two of them depend on the display or on a key read before.
std::string defaultOf(const SharedState& st, const PreferenceKey& k, bool lowColour) {
    std::string_view key = k.key;
    if (key == "Card") return std::string(lowColour ? "3" : "1");
    if (key == "Cards_Shadowed")
        return fnGetPrefField(st.prefs, pref::CardsAnimate, pref::CardsAnimateW);
    return std::string(k.def);
}

// With no current player: the players of section "Users" when there are any (the first becomes
// current), else the three default players. Existing players are never overwritten.
void firstStartPlayers(SharedState& st, IniFile& ini) {
    std::string current;
    for (const auto& [key, name] : ini.readSectionValues(kSectionUsers)) {
        if (!fnTrimRight(name).empty()) {
            current = name;
            break;
        }
    }
    bool noPlayers = current.empty();
    if (noPlayers || !fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, current))
        current = "Player 1";
    ini.writeString(kSectionPreference, "UserDefault", current);
    if (noPlayers) {
        ini.writeString(kSectionUsers, "User001", "Player 1");
        ini.writeString(kSectionUsers, "User002", "Player 2");
        ini.writeString(kSectionUsers, "User003", "Player 3");
    }
    fnSetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW, current);
}

} // namespace

IniFile fnSettingsFile(SharedState& st) {
    std::string path =
        fnProgramPath(st, fnGetPrefField(st.prefs, pref::SettingsFile, pref::SettingsFileW));
    return IniFile(path, [&st](const std::string& p) { fnReportWriteFailure(st, p); });
}

PreferenceLoad fnLoadPreferences(SharedState& st, int64_t colorCount) {
    IniFile ini = fnSettingsFile(st);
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

    if (fnGetPrefField(st.prefs, pref::UserDefault, pref::UserDefaultW).empty())
        firstStartPlayers(st, ini);

    int runs = ini.readInteger(kSectionParameters, "Run_Exe", 0);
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
    fnSettingsFile(st).writeString(kSectionShowMessages, adviceKey, "N");
}

} // namespace kst
