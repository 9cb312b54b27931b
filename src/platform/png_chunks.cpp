#include "platform/png_chunks.h"

#include <cstdint>
#include <cstring>

#include "platform/byte_order.h"

namespace kst {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint64_t kLongestChunk = 0x7FFFFFFF;
constexpr uint64_t kHeaderLength = 13;

bool isLetter(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

bool fnIsPng(const unsigned char* bytes, size_t size) {
    return size >= sizeof kSignature && std::memcmp(bytes, kSignature, sizeof kSignature) == 0;
}

bool fnIsIntactPng(const unsigned char* bytes, size_t size) {
    if (!fnIsPng(bytes, size)) return false;
    // Each chunk: its length, four letters of type, the data, a four-byte check word.
    uint64_t at = sizeof kSignature;
    for (bool first = true;; first = false) {
        if (size - at < 12) return false;
        const uint64_t length = fnBigEndian32(bytes + at);
        const unsigned char* type = bytes + at + 4;
        if (length > kLongestChunk || length > size - at - 12) return false;
        for (int i = 0; i < 4; ++i)
            if (!isLetter(type[i])) return false;
        if (first && (std::memcmp(type, "IHDR", 4) != 0 || length != kHeaderLength)) return false;
        if (std::memcmp(type, "IEND", 4) == 0) return true;
        at += 12 + length;
    }
}

} // namespace kst
