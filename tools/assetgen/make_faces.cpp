#include "app/asset_names.h"
#include "app/text_utils.h"
#include "card_faces.h"
#include "generators.h"

namespace assetgen {

void makeCardFaces(Library& lib, Sheets& sheets) {
    for (char size : kst::kCardSizeLetters) {
        for (int set = 1; set <= kst::kCardFaceSets; ++set) {
            for (int suit = 0; suit < 4; ++suit) {
                QImage sheet = drawSuitSheet(set, size, suit);
                lib.bitmap(kst::fnSuitSheetName(size, kst::fnIntToZeroPadStr(set, 3),
                                                kst::kSuitLetters[size_t(suit)]),
                           sheet);
                for (int rank = 1; rank <= 13; ++rank) {
                    if (size == 'B')
                        sheets.faces[set - 1].push_back(drawCardFace(set, size, suit, rank));
                    else if (size == 'L')
                        sheets.tinyFaces.push_back(drawCardFace(set, size, suit, rank));
                    else if (set == 3)
                        sheets.mediumFaces.push_back(drawCardFace(set, size, suit, rank));
                }
            }
        }
    }
}

} // namespace assetgen
