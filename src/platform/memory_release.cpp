#include "platform/memory_release.h"

#include <cstdlib> // the C library's headers say which library it is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kst {

void fnReturnLargeBlocksToSystem() {
#if defined(__GLIBC__)
    // Setting the threshold at all fixes it: blocks of 128 KiB and more are mapped on their own.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // The threads besides the window's (fonts loading, the X connection's reader, sound) are
    // few and light: one heap for all lets what one frees serve the others.
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace kst
