#include "platform/png_chunks.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "platform/byte_order.h"

namespace kst {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint64_t kLongestChunk = 0x7FFFFFFF;
constexpr uint64_t kHeaderLength = 13;
// Deflate turns one byte into at most 1032: picture data shorter than its rows need at that rate
// cannot hold the picture its header claims.
constexpr uint64_t kMostInflation = 1032;

bool isLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The header's fields: a size of 1 to 2^31 - 1 each way, a known colour type with a depth it
// allows, the one compression and filter method, no or Adam7 interlacing. The bytes of one row
// (without its filter byte) in `rowBytes`, the rows in `rows`: the data unpacks to at least their
// product.
bool soundHeader(const unsigned char* data, uint64_t& rowBytes, uint64_t& rows) {
    const uint64_t width = fnBigEndian32(data), height = fnBigEndian32(data + 4);
    const unsigned depth = data[8], colour = data[9];
    if (width == 0 || height == 0 || width > kLongestChunk || height > kLongestChunk) return false;
    if (data[10] != 0 || data[11] != 0 || data[12] > 1) return false;
    unsigned channels = 0;
    switch (colour) {
    case 0: // grey: 1, 2, 4, 8 or 16 bits
        if (depth != 1 && depth != 2 && depth != 4 && depth != 8 && depth != 16) return false;
        channels = 1;
        break;
    case 3: // palette: up to 8 bits
        if (depth != 1 && depth != 2 && depth != 4 && depth != 8) return false;
        channels = 1;
        break;
    case 2: // RGB, grey and alpha, RGBA: 8 or 16 bits
    case 4:
    case 6:
        if (depth != 8 && depth != 16) return false;
        channels = colour == 2 ? 3 : colour == 4 ? 2 : 4;
        break;
    default:
        return false;
    }
    rowBytes = (width * channels * depth + 7) / 8;
    rows = height;
    return true;
}

} // namespace

uint32_t fnPngChunkCrc(const unsigned char* typeAndData, size_t size) {
    static const auto table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i)
        c = table[(c ^ typeAndData[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

bool fnIsPng(const unsigned char* bytes, size_t size) {
    return size >= sizeof kSignature && std::memcmp(bytes, kSignature, sizeof kSignature) == 0;
}

bool fnIsIntactPng(const unsigned char* bytes, size_t size) {
    if (!fnIsPng(bytes, size)) return false;
    // Each chunk: its length, four letters of type, the data, a four-byte check word.
    uint64_t at = sizeof kSignature, rowBytes = 0, rows = 1, pictureData = 0;
    for (bool first = true;; first = false) {
        if (size - at < 12) return false;
        const uint64_t length = fnBigEndian32(bytes + at);
        const unsigned char* type = bytes + at + 4;
        if (length > kLongestChunk || length > size - at - 12) return false;
        for (int i = 0; i < 4; ++i)
            if (!isLetter(type[i])) return false;
        if (first) {
            // The header is read in any case: its check word costs nothing more.
            if (std::memcmp(type, "IHDR", 4) != 0 || length != kHeaderLength ||
                fnPngChunkCrc(type, 4 + kHeaderLength) != fnBigEndian32(type + 4 + kHeaderLength) ||
                !soundHeader(type + 4, rowBytes, rows))
                return false;
        }
        if (std::memcmp(type, "IDAT", 4) == 0) pictureData += length;
        if (std::memcmp(type, "IEND", 4) == 0)
            return pictureData > 0 && rowBytes <= pictureData * kMostInflation / rows;
        at += 12 + length;
    }
}

} // namespace kst
