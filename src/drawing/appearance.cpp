#include "drawing/appearance.h"

#include "app/preference_keys.h"
#include "app/program_paths.h"
#include "app/random_appearance.h"
#include "app/settings_record.h"
#include "app/shared_state.h"
#include "drawing/card_images.h"
#include "drawing/table_drawing.h"

namespace kst {

void fnRandomizeAppearance(TableGfx& g, const PictureLookup& library, bool lowColour) {
    SharedState& st = g.st;
    const AppearanceChange change =
        fnPickRandomAppearance(st, fnListFolder(fnProgramPath(st, "Images")), lowColour);
    if (change.faceSet) {
        fnApplyCardSize(g, library);
    } else if (change.deckBack) {
        std::string back = "D";
        back += fnGetPrefField(st.prefs, pref::CardSize, pref::CardSizeW);
        back += fnGetPrefField(st.prefs, pref::BackCard, pref::BackCardW);
        fnLoadImageFile(st, g.pics.CardBackBitmap, back, g.scale);
    }
    fnPaintBackgroundFromSettings(g, Canvas::Table);
}

} // namespace kst
