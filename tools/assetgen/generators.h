// The generator's parts, one per kind of asset.
#pragma once

#include <QImage>
#include <QString>
#include <vector>

#include "output.h"

namespace assetgen {

// Pictures gathered for the contact sheets a person reviews.
struct Sheets {
    std::vector<QImage> faces[5];               // per face set: 52 large faces
    std::vector<QImage> mediumFaces, tinyFaces; // set 3 at "M"; every set at "L"
    std::vector<QImage> backs;                  // the large deck backs
    std::vector<QImage> signs;                  // the large pile and rank signs
};

void makeCardFaces(Library& lib, Sheets& sheets);
void makeTableSigns(Library& lib, Sheets& sheets);
void makeSmallPictures(Library& lib);
void makePointers(Library& lib);
void makeDeckBacks(const QString& imagesDir, Sheets& sheets);
QImage drawDeckBack(int number, int w, int h);
// A preview of every game defined in the folder of game definitions, dealt from the game file of
// the program folder; and the pictures of the windows' forms (percentage pictures, animation
// strips, hi-score pictures, logo).
void makeGamePreviews(Library& lib, const QString& gamesDir, const QString& programDir);
void makeFormPictures(Library& lib);
void makeBackgrounds(const QString& imagesDir);
void makeSplash(const QString& imagesDir);
void makeSounds(const QString& soundsDir);
void writeContactSheets(const QString& file, const Sheets& sheets);

} // namespace assetgen
