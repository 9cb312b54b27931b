// Qt's binary resource collection ("qres"), the form of the card-image library: a header of
// offsets, the entries' data (each behind a four-byte length), their names and the tree of folders
// and entries. The resource system trusts every offset of a collection it is handed in memory, so
// a damaged file is checked here before it is handed over.
#pragma once

#include <cstddef>

namespace kst {

// True when everything the resource system reads to find an entry, list a folder or locate an
// entry's data lies within the bytes: the header, every tree node reachable from the root, every
// name, and each entry's data behind its length word. An entry named "*.png" must be stored
// unpacked and be an intact picture (platform/png_chunks.h): its chunk headers are read here, one
// or two pages of each picture, so that no damaged length reaches the picture decoder.
bool fnIsIntactResourceCollection(const unsigned char* bytes, size_t size);

} // namespace kst
