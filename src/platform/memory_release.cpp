#include "platform/memory_release.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kst {

void fnReturnLargeBlocksToSystem() {
#if defined(__GLIBC__)
    // Setting the threshold at all fixes it: blocks of 128 KiB and more are mapped on their own.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

} // namespace kst
