// Running copies of the program, as separate processes that start their work at one moment: what
// one process's threads could never show, as they share the program's memory (its reading of
// the files, its locks).
#pragma once

#include <functional>
#include <sys/resource.h>
#include <vector>

namespace kst::testing {

struct CopyEnd {
    int code = -1;     // the exit code; -1 when the copy did not exit by itself
    int signal = 0;    // the signal that ended it, if one did
    long maxRssKb = 0; // the most memory it held at once
};

// Forks one process for each piece of work; all of them begin together once every one is ready,
// each ends with _exit(what its work returned; 127 when it threw) (no exit handlers run). Waits
// for all of them.
std::vector<CopyEnd> fnRunCopiesAtOnce(const std::vector<std::function<int()>>& copies);

} // namespace kst::testing
