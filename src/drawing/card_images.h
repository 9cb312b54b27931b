// Card images and card size: the card size letter becomes the card's width and height, and every
// picture the table is drawn from (faces, back, signs, shadow and edge strips) is loaded for that
// size, the chosen face set and the chosen deck back. Also the picture files of "Images".
#pragma once

#include <QImage>
#include <string>

#include "drawing/picture_lookup.h"
#include "drawing/table_gfx.h"

namespace kst {

struct SharedState;

// Reads `Card_Size`; "B", "M" and "L" set the card size (any other letter keeps it), then every
// picture is reloaded under that letter and the drag image becomes a copy of the ace of hearts.
void fnApplyCardSize(TableGfx& g, const PictureLookup& library);
// Loads the signs, the deck back, the strips and the four suit sheets of the current size.
// Does nothing while the card table is empty (before start-up has built it).
void fnLoadTableBitmaps(TableGfx& g, const PictureLookup& library);
// Cuts the 13 faces of one suit ("H", "D", "C", any other letter spades) out of the library's
// sheet "C" + size letter + face set + suit letter. A sheet the library lacks leaves them empty.
void fnLoadSuitSheet(TableGfx& g, const PictureLookup& library, char suit);

// Loads a picture file: a name with a folder part is a path, otherwise the program folder's
// "Images\" + name + ".bmp". A missing file, or one that does not decode, stops the program with
// the images-file message; false then, and the target is left as it was. At the twins' scale a
// picture of "Images" comes from its twin when there is one.
bool fnLoadImageFile(SharedState& st, QImage& target, const std::string& name, int scale = 1);
// Draws "Images\" + name + ".bmp" once at (0, 0); nothing when it is missing.
void fnDrawImageFile(SharedState& st, QImage& canvas, const std::string& name);
// Tiles a picture of "Images" over (0, 0, width, height) of the canvas; an empty name shows
// "fnRiempi Image: bad option" and draws nothing.
void fnRiempi(SharedState& st, QImage& canvas, int width, int height, const std::string& name);
// The tiling itself: the first band of copies along the top, then that band copied downwards.
void fnTileImage(QImage& canvas, const QImage& picture, int width, int height);

} // namespace kst
