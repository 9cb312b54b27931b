// The chunk structure of a PNG picture. The decoder behind the picture reader trusts each chunk's
// declared length and sets aside that much memory before it reads the data, so a damaged length
// in a small file costs a gigabyte; pictures are checked here before they reach it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace kst {

// True when the bytes start with the PNG signature and every chunk up to and including the end
// chunk lies within them: a length of at most 2^31 - 1 whose data and check word end inside the
// bytes, a type of four letters, the header chunk first at its fixed length with its check word
// right and sound fields, and picture data that could unpack to the size the header claims. The
// other check words are the decoder's business: only the chunk headers and the header chunk are
// read, so a damaged picture may still fail to decode.
bool fnIsIntactPng(const unsigned char* bytes, size_t size);

// The check word of a chunk: the CRC-32 of its type and data.
uint32_t fnPngChunkCrc(const unsigned char* typeAndData, size_t size);

// True when the bytes start with the PNG signature, intact or not.
bool fnIsPng(const unsigned char* bytes, size_t size);

} // namespace kst
