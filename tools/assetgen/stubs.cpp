#include "generators.h"
namespace assetgen {
void makeTableSigns(Library&, Sheets&) {}
void makeSmallPictures(Library&) {}
void makePointers(Library&) {}
void makeDeckBacks(const QString&, Sheets&) {}
void makeBackgrounds(const QString&) {}
void makeSounds(const QString&) {}
} // namespace assetgen
