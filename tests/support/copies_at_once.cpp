#include "support/copies_at_once.h"

#include <sys/wait.h>
#include <unistd.h>

namespace kst::testing {

std::vector<CopyEnd> fnRunCopiesAtOnce(const std::vector<std::function<int()>>& copies) {
    // Every copy waits until the start's writing end closes.
    int start[2];
    if (::pipe(start) != 0) return std::vector<CopyEnd>(copies.size());
    std::vector<pid_t> children;
    for (const auto& work : copies) {
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(start[1]);
            char ignored;
            while (::read(start[0], &ignored, 1) < 0) {
            }
            // Nothing of the test that forked it may go on in a copy.
            int code = 127;
            try {
                code = work();
            } catch (...) {
            }
            ::_exit(code);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]);
    std::vector<CopyEnd> ends;
    for (const pid_t child : children) {
        CopyEnd end;
        int status = 0;
        rusage usage{};
        if (child > 0 && ::wait4(child, &status, 0, &usage) == child) {
            if (WIFEXITED(status)) end.code = WEXITSTATUS(status);
            if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
            end.maxRssKb = usage.ru_maxrss;
        }
        ends.push_back(end);
    }
    return ends;
}

} // namespace kst::testing
