// Other running copies of the program on the same program folder: each is a process of its own
// (a fork of the test, with the test's state as it stood), so nothing but the files is shared.
#pragma once

#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace kst::test {

// Runs each piece of work in a process of its own, all at once, and waits for them. A work's
// result (0 to 255) is its process's exit code; the codes come back in the order of the works,
// -1 for a process that did not end normally.
inline std::vector<int> fnInCopiesAtOnce(const std::vector<std::function<int()>>& works) {
    std::vector<pid_t> children;
    for (const auto& work : works) {
        const pid_t pid = ::fork();
        if (pid == 0) ::_exit(work());
        children.push_back(pid);
    }
    std::vector<int> codes;
    for (pid_t pid : children) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        codes.push_back(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    }
    return codes;
}

// Runs the work in another copy and waits for it; its result as above.
inline int fnInAnotherCopy(const std::function<int()>& work) {
    return fnInCopiesAtOnce({work}).front();
}

} // namespace kst::test
