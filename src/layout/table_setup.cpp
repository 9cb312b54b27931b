#include "layout/table_setup.h"

#include "app/game_def_words.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "platform/outside_text.h"

namespace kst {

void fnSetFanSpacing(SharedState& st) {
    auto& w = st.PlayState;
    std::string size = fnGetPrefField(st.prefs, pref::CardSize, pref::CardSizeW);
    int tableau = st.GameDef[gd::TableauSpread], reserves = st.GameDef[gd::ReserveSpread];
    for (int i : {ps::FanSpacing0, ps::FanSpacing1, ps::FanSpacing2, ps::FanSpacing3})
        w[size_t(i)] = 0;
    w[ps::FanSpacing8] = 6;
    w[ps::FanSpacing11] = 3;
    if (tableau == 1 || reserves == 1) {
        w[ps::FanSpacing2] = 4;
        if (size == "B") w[ps::FanSpacing0] = 18;
        if (size == "M") w[ps::FanSpacing0] = 14;
        if (size == "L") w[ps::FanSpacing0] = w[ps::FanSpacing2] = 3;
    }
    if (tableau == 2 || reserves == 2) {
        w[ps::FanSpacing3] = 4;
        if (size == "B") w[ps::FanSpacing1] = 12;
        if (size == "M") w[ps::FanSpacing1] = 10;
        if (size == "L") w[ps::FanSpacing1] = w[ps::FanSpacing3] = 3;
    }
    if (tableau == 6) {
        int step = size == "B" ? 7 : size == "M" ? 5 : size == "L" ? 3 : -1;
        if (step >= 0) w[ps::FanSpacing19] = w[ps::FanSpacing20] = int16_t(step);
    }
}

void fnMakeJitterTable(SharedState& st, int k, std::mt19937_64& random) {
    if (k < 1 || k > 7) return;
    auto& table = st.jitter.offsets[size_t(k - 1)];
    auto random4 = [&] { return int(random() % 4); };
    table[0] = 0;
    int previous = random4(), sum = 0;
    for (size_t row = 1; row < table.size(); ++row) {
        int r = random4();
        // A 1 or 2 follows only a 3, and two 3s never follow each other.
        if (previous == 3 && r == 3)
            r = 0;
        else if ((r == 1 || r == 2) && previous != 3)
            r = 0;
        previous = r;
        if (r == 3) r = -1;
        sum += r;
        if (sum > 2) {
            r -= 2;
            sum -= 2;
        } else if (sum < -2) {
            r += 2;
            sum += 2;
        }
        table[row] = r;
    }
}

void fnMakeJitterTables(SharedState& st, std::mt19937_64& random) {
    for (int k = 1; k <= 7; ++k)
        fnMakeJitterTable(st, k, random);
}

SmallScreenOutcome fnApplySmallScreenRule(SharedState& st, int screenWidth) {
    SmallScreenOutcome out;
    auto& prefs = st.prefs;
    auto get = [&](int pos, int width) { return fnGetPrefField(prefs, pos, width); };
    auto set = [&](int pos, int width, const std::string& v) {
        fnSetPrefField(prefs, pos, width, v);
    };
    std::string before = get(pref::CardSize, pref::CardSizeW);
    if (screenWidth < 650 && st.GameDef[gd::ReducedSetSmallScreen] == 1) {
        if (before == "B") {
            set(pref::KeptCardSize, pref::KeptCardSizeW, before);
            set(pref::KeptCardSet, pref::KeptCardSetW, get(pref::Card, pref::CardW));
            set(pref::KeptDeckBack, pref::KeptDeckBackW, get(pref::BackCard, pref::BackCardW));
            set(pref::Card, pref::CardW, "003");
            set(pref::BackCard, pref::BackCardW, "006");
            set(pref::CardSize, pref::CardSizeW, "M");
        } else {
            st.PlayState[ps::SmallScreenState] = 1;
        }
        out.customizeEnabled = false;
        if (st.PlayState[ps::SmallScreenState] == 0) {
            st.PlayState[ps::SmallScreenState] = 1;
            if (st.PlayState[ps::SmallScreenNoticeShown] == 0) {
                out.notice = "Your video card's display is 640x480 pixels. For the best graphics "
                             "display the screen resolution should be set to 800x600 pixels or "
                             "higher. However, it's possible to play " +
                             fnOutsideText(get(pref::GameName, pref::GameNameW)) +
                             " using predefined card and deck sets.";
                st.PlayState[ps::SmallScreenNoticeShown] = 1;
            }
            out.refreshWindow = true;
        }
    } else {
        if (!get(pref::KeptCardSet, pref::KeptCardSetW).empty()) {
            set(pref::CardSize, pref::CardSizeW, get(pref::KeptCardSize, pref::KeptCardSizeW));
            set(pref::Card, pref::CardW, get(pref::KeptCardSet, pref::KeptCardSetW));
            set(pref::BackCard, pref::BackCardW, get(pref::KeptDeckBack, pref::KeptDeckBackW));
            set(pref::KeptCardSize, pref::KeptCardSizeW, "");
            set(pref::KeptCardSet, pref::KeptCardSetW, "");
            set(pref::KeptDeckBack, pref::KeptDeckBackW, "");
        }
    }
    out.cardSizeChanged = get(pref::CardSize, pref::CardSizeW) != before;
    return out;
}

} // namespace kst
