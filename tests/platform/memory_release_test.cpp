// Large blocks freed go back to the system, and later ones are mapped on their own instead of
// growing a heap that does not shrink.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/memory_release.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KST_OTHER_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KST_OTHER_ALLOCATOR 1
#endif

TEST(MemoryRelease, ALargeBlockIsMappedOnItsOwnAfterALargerOneWasFreed) {
#if !defined(__GLIBC__) || defined(KST_OTHER_ALLOCATOR)
    GTEST_SKIP() << "only the GNU C library's allocator keeps a threshold";
#else
    kst::fnReturnLargeBlocksToSystem();
    // Left to itself, the allocator raises its threshold to the size of this block once freed.
    // (Kept in a volatile place, so the compiler cannot leave out the allocations.)
    void* volatile block = std::malloc(4 << 20);
    std::free(block);
    const auto before = mallinfo2().hblks;
    block = std::malloc(512 << 10);
    EXPECT_EQ(mallinfo2().hblks, before + 1);
    std::free(block);
    EXPECT_EQ(mallinfo2().hblks, before);
#endif
}
