// Whatever stands where the program reads a file from outside (the settings, the game
// definitions, the customised games, the statistics and their journal, saved games,
// demonstrations, the help list, the card-image library, a picture): a named pipe that nobody
// writes, a device that never ends, a file far larger than any of its kind. No reader waits on
// it, none takes in more than its cap, and a settings file refused at start is told.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/copies_at_once.h"
#include "support/fuzz_readers.h"

using namespace kst;
using namespace kst::testing;

namespace {

namespace fs = std::filesystem;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define KST_SANITIZED 1
#endif

struct Stand {
    const char* what;
    void (*place)(const std::string& path);
    const char* cause; // as the player is told it
};

constexpr const char* kPipeOrDevice = "A pipe or a device stands in the file's place.";

const Stand kStands[] = {
    {"a named pipe", [](const std::string& path) { ::mkfifo(path.c_str(), 0644); }, kPipeOrDevice},
    {"a link to a device that never ends",
     [](const std::string& path) { fs::create_symlink("/dev/zero", path); }, kPipeOrDevice},
    // Sparse: it takes no room on the disk.
    {"a file far larger than any of its kind",
     [](const std::string& path) {
         std::ofstream{path};
         fs::resize_file(path, uintmax_t(2) << 30);
     },
     "The file is far larger than any file of its kind."},
};

// The memory the process holds now, in kilobytes.
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// Against a reader that would read on and on: what it may map in all, from now on.
void capAddressSpace(rlim_t more) {
#if !defined(KST_SANITIZED)
    std::ifstream statm("/proc/self/statm");
    rlim_t pages = 0;
    statm >> pages;
    const rlimit cap{pages * rlim_t(::sysconf(_SC_PAGESIZE)) + more, RLIM_INFINITY};
    ::setrlimit(RLIMIT_AS, &cap);
#else
    (void)more;
#endif
}

} // namespace

TEST(OutsideFiles, NoReaderWaitsOnOrTakesInWhatStandsInAFilesPlace) {
    // Far below the size of the large file, far above what any reader needs for its work.
    constexpr long kMostMoreKb = 384 << 10;
    for (const fuzz::Reader& reader : fuzz::fnFuzzReaders())
        for (const Stand& stand : kStands) {
            SCOPED_TRACE(std::string(reader.name) + ", " + stand.what);
            const long before = residentKb();
            const auto ends = fnRunCopiesAtOnce({[&] {
                capAddressSpace(rlim_t(1) << 30);
                ::alarm(30);
                const auto told =
                    fuzz::fnRunFuzzReaderOn(reader, stand.place, KESTROVA_PROGRAM_DIR);
                if (std::string_view(reader.file) != "DATA/CFG.DAT") return 0;
                // The start tells the player that the settings file was refused, and why.
                for (const std::string& text : told)
                    if (text.rfind("Cannot open file ", 0) == 0 &&
                        text.find("DATA/CFG.DAT\r" + std::string(stand.cause) +
                                  "\rThe settings take their defaults") != std::string::npos)
                        return 0;
                return 2;
            }});
            EXPECT_EQ(ends[0].signal, 0) << "stopped by a signal: waited, or ran out of memory";
            EXPECT_EQ(ends[0].code, 0) << "the player was not told";
            EXPECT_LT(ends[0].maxRssKb - before, kMostMoreKb);
        }
}
