// The id of a process that has ended: what a temporary file of a killed writer names.
#pragma once

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kst::testing {

inline pid_t fnEndedProcess() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

} // namespace kst::testing
