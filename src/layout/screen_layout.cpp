#include "layout/screen_layout.h"

#include "app/asset_names.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "layout/pile_layout.h"
#include "layout/table_setup.h"

namespace kst {

TableArea fnMaximisedTableArea(int screenWidth, int screenHeight) {
    TableArea a;
    a.windowHeight = screenHeight - 30;
    a.width = screenWidth - 13;
    a.bottom = a.windowHeight - 64;
    a.top = 26;
    a.screenWidth = screenWidth;
    a.screenHeight = screenHeight;
    a.shadowOffset = 9;
    return a;
}

void fnLayoutMaximised(SharedState& st, int screenWidth, int screenHeight,
                       const std::string& sizeLetter) {
    fnSetPrefField(st.prefs, pref::CardSize, pref::CardSizeW, sizeLetter);
    fnApplySmallScreenRule(st, screenWidth);
    const std::string letter = fnGetPrefField(st.prefs, pref::CardSize, pref::CardSizeW);
    if (const auto size = fnCardSizeOfLetter(letter.empty() ? 'B' : letter[0])) {
        st.CardWidth = size->width;
        st.CardHeight = size->height;
    }
    fnSetFanSpacing(st);
    fnLayoutTable(st, fnMaximisedTableArea(screenWidth, screenHeight));
}

} // namespace kst
