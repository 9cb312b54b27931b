// Large blocks freed go back to the system, and later ones are mapped on their own instead of
// growing a heap that does not shrink.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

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

namespace {

// The allocator serves a block from a free chunk it holds, whatever the threshold: the checks run
// in a fresh process of this program, whose heap no earlier test has used.
constexpr const char* kFreshHeap = "KST_FRESH_HEAP";

// Runs the current test again in a new process; its exit status.
int inFreshProcess() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string filter =
        std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv(kFreshHeap, "1", 1);
        ::execl("/proc/self/exe", "core_tests", filter.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
}

} // namespace

TEST(MemoryRelease, ALargeBlockIsMappedOnItsOwnAfterALargerOneWasFreed) {
#if !defined(__GLIBC__) || defined(KST_OTHER_ALLOCATOR)
    GTEST_SKIP() << "only the GNU C library's allocator keeps a threshold";
#else
    if (!std::getenv(kFreshHeap)) {
        EXPECT_EQ(inFreshProcess(), 0);
        return;
    }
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
