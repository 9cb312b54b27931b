// Numbers stored most significant byte first, as in PNG pictures and Qt's resource collections.
#pragma once

#include <cstdint>

namespace kst {

inline uint32_t fnBigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

inline uint16_t fnBigEndian16(const unsigned char* p) {
    return uint16_t(p[0] << 8 | p[1]);
}

} // namespace kst
