#include "platform/resource_collection.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/byte_order.h"
#include "platform/png_chunks.h"

namespace kst {

namespace {

constexpr uint16_t kFolderFlag = 0x02;
// Kept compressed (zlib, zstd): its bytes are not the picture's until the reader unpacks them.
constexpr uint16_t kCompressedFlags = 0x01 | 0x04;

// True when the name (a length, a hash, then UTF-16 characters) ends in ".png", in any case.
bool namesPng(const unsigned char* name) {
    const size_t length = fnBigEndian16(name);
    if (length < 4) return false;
    const unsigned char* tail = name + 6 + 2 * (length - 4);
    for (size_t i = 0; i < 4; ++i, tail += 2)
        if (tail[0] != 0 || (tail[1] | 0x20) != ".png"[i]) return false;
    return true;
}

// An entry's data: a four-byte length, then that many bytes, all within the file; a picture's
// chunks within its data, since the decoder takes its chunk lengths on trust.
bool intactEntry(const unsigned char* bytes, size_t size, uint64_t at, uint16_t flags,
                 const unsigned char* name) {
    if (at + 4 > size) return false;
    const uint64_t length = fnBigEndian32(bytes + at);
    if (length > size - at - 4) return false;
    if (!namesPng(name)) return true;
    return !(flags & kCompressedFlags) && fnIsIntactPng(bytes + at + 4, size_t(length));
}

} // namespace

bool fnIsIntactResourceCollection(const unsigned char* bytes, size_t size) {
    // The reader's offsets are signed 32-bit numbers: a larger file cannot be addressed, and an
    // offset at or past the end (a negative one among them) is refused below.
    if (size < 20 || size > size_t(std::numeric_limits<int32_t>::max())) return false;
    if (std::memcmp(bytes, "qres", 4) != 0) return false;
    const uint32_t version = fnBigEndian32(bytes + 4);
    if (version < 1 || version > 3 || size < (version >= 3 ? 24u : 20u)) return false;
    const uint64_t tree = fnBigEndian32(bytes + 8), data = fnBigEndian32(bytes + 12),
                   names = fnBigEndian32(bytes + 16);
    if (tree >= size || data >= size || names >= size) return false;

    // A node: name offset, flags, then a folder's child count and first child or an entry's
    // locale and data offset; from version 2 the time it was changed.
    const uint64_t nodeSize = version >= 2 ? 22 : 14, slots = (size - tree) / nodeSize;
    if (slots == 0) return false;
    const auto node = [&](uint64_t n) { return bytes + tree + n * nodeSize; };
    if (!(fnBigEndian16(node(0) + 4) & kFolderFlag)) return false;
    // Each node of a whole tree belongs to one folder, so a walk that has met more nodes than
    // the tree has room for goes round a loop.
    std::vector<uint64_t> folders{0};
    uint64_t met = 0;
    while (!folders.empty()) {
        const unsigned char* folder = node(folders.back());
        folders.pop_back();
        const uint64_t count = fnBigEndian32(folder + 6), first = fnBigEndian32(folder + 10);
        if (count == 0) continue;
        if (first >= slots || count > slots - first || (met += count) > slots) return false;
        for (uint64_t child = first; child < first + count; ++child) {
            const unsigned char* entry = node(child);
            const uint64_t name = names + fnBigEndian32(entry);
            if (name + 6 > size || name + 6 + 2 * uint64_t(fnBigEndian16(bytes + name)) > size)
                return false;
            if (fnBigEndian16(entry + 4) & kFolderFlag)
                folders.push_back(child);
            else if (!intactEntry(bytes, size, data + fnBigEndian32(entry + 10),
                                  fnBigEndian16(entry + 4), bytes + name))
                return false;
        }
    }
    return true;
}

} // namespace kst
