// The random appearance applied to the table at the start of a game: a new background, face set
// or deck back as the options ask, loaded and painted.
#pragma once

#include "drawing/picture_lookup.h"
#include "drawing/table_gfx.h"

namespace kst {

// Draws the new appearance into the settings record (the settings file is not written), applies
// the card size again when the face set changed, loads a changed deck back, and paints the
// background from the settings into the table buffer and the background buffer.
void fnRandomizeAppearance(TableGfx& g, const PictureLookup& library, bool lowColour);

} // namespace kst
