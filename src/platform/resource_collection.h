// Qt's binary resource collection ("qres"), the form of the card-image library: a header of
// offsets, the entries' data (each behind a four-byte length), their names and the tree of folders
// and entries. The resource system trusts every offset of a collection it is handed in memory, so
// a damaged file is checked here before it is handed over.
#pragma once

#include <cstddef>

namespace kst {

// True when everything the resource system reads to find an entry, list a folder or locate an
// entry's data lies within the bytes: the header, every tree node reachable from the root, every
// name, and the length word before each entry's data. The lengths themselves are not read here
// (that would touch every page of the data); whoever reads an entry checks its length against
// the end of the bytes.
bool fnIsIntactResourceCollection(const unsigned char* bytes, size_t size);

} // namespace kst
