#include "app/random_appearance.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <random>
#include <system_error>

#include "app/preference_keys.h"
#include "app/settings_record.h"
#include "app/shared_state.h"
#include "app/text_utils.h"

namespace kst {

namespace {

std::string lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The number of a file named prefix + 3 digits + ".bmp" (lower case), or -1.
int numberOf(const std::string& lowerName, const std::string& prefix) {
    const size_t n = prefix.size();
    if (lowerName.size() != n + 7 || lowerName.compare(0, n, prefix) != 0 ||
        lowerName.compare(n + 3, 4, ".bmp") != 0)
        return -1;
    const std::string digits = lowerName.substr(n, 3);
    if (!fnIsAllDigits(digits)) return -1;
    return std::stoi(digits);
}

size_t drawBelow(SharedState& st, size_t count) {
    return std::uniform_int_distribution<size_t>(0, count - 1)(st.Random);
}

bool yes(const SharedState& st, int position) {
    return fnGetPrefField(st.prefs, position, 1) == "Y";
}

bool randomBackground(SharedState& st, const std::vector<std::string>& files, bool lowColour) {
    // Background pictures in name order; the candidates lie on one side of "b256.bmp".
    std::vector<std::string> pictures;
    for (const auto& f : files)
        if (numberOf(lower(f), "b") >= 3) pictures.push_back(lower(f));
    std::sort(pictures.begin(), pictures.end());
    pictures.erase(std::unique(pictures.begin(), pictures.end()), pictures.end());
    const auto firstAbove = std::find_if(pictures.begin(), pictures.end(),
                                         [](const std::string& f) { return f > "b256.bmp"; });
    std::vector<std::string> candidates;
    if (lowColour)
        candidates.assign(pictures.begin(), firstAbove);
    else if (firstAbove == pictures.end())
        candidates = pictures;
    else
        candidates.assign(firstAbove, pictures.end());
    const bool colours = lowColour || yes(st, pref::FadeBackground);
    const size_t count = candidates.size() + (colours ? 6 : 0);
    // With nothing to draw from the table keeps the background it has.
    if (count == 0) return false;

    fnSetPrefField(st.prefs, pref::BackgroundDef, pref::BackgroundDefW, "N");
    fnSetPrefField(st.prefs, pref::BackgroundBmp, pref::BackgroundBmpW, "0");
    fnSetPrefField(st.prefs, pref::BackgroundFixedCol, pref::BackgroundFixedColW, "0");
    fnSetPrefField(st.prefs, pref::CustomizedBackground, pref::CustomizedBackgroundW, "N");
    const size_t pick = drawBelow(st, count);
    if (pick < candidates.size())
        fnSetPrefField(st.prefs, pref::BackgroundBmp, pref::BackgroundBmpW,
                       candidates[pick].substr(1, 3));
    else
        fnSetPrefField(st.prefs, pref::BackgroundFixedCol, pref::BackgroundFixedColW,
                       std::to_string(kRandomBackgroundColours[pick - candidates.size()]));
    return true;
}

// Sets a 3-digit field to a number; true when the number differs from the one held.
bool setNumber(SharedState& st, int position, int width, int value) {
    const std::string old = fnGetPrefField(st.prefs, position, width);
    if (fnIsAllDigits(old) && !old.empty() && std::stoi(old) == value) return false;
    fnSetPrefField(st.prefs, position, width, fnIntToZeroPadStr(value, 3));
    return true;
}

} // namespace

AppearanceChange fnPickRandomAppearance(SharedState& st, const std::vector<std::string>& imageFiles,
                                        bool lowColour) {
    AppearanceChange change;
    if (yes(st, pref::RandomBackground))
        change.background = randomBackground(st, imageFiles, lowColour);
    const bool large = fnGetPrefField(st.prefs, pref::CardSize, pref::CardSizeW) == "B";
    if (yes(st, pref::RandomCard) && large) {
        const int set = 1 + int(drawBelow(st, 5));
        change.faceSet = setNumber(st, pref::Card, pref::CardW, set);
    }
    if (yes(st, pref::RandomDeck) && large) {
        std::vector<int> backs;
        for (const auto& f : imageFiles)
            if (int n = numberOf(lower(f), "db"); n >= 1) backs.push_back(n);
        std::sort(backs.begin(), backs.end());
        backs.erase(std::unique(backs.begin(), backs.end()), backs.end());
        if (!backs.empty())
            change.deckBack =
                setNumber(st, pref::BackCard, pref::BackCardW, backs[drawBelow(st, backs.size())]);
    }
    return change;
}

std::vector<std::string> fnListFolder(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec)) names.push_back(entry.path().filename().string());
    return names;
}

} // namespace kst
