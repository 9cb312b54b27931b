// A disk that takes only so many bytes more, as a full one or a program stopped midway would:
// while it lives, a write past the limit fails (the signal it raises is ignored).
#pragma once

#include <csignal>
#include <sys/resource.h>

namespace kst::test {

class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        ok_ = getrlimit(RLIMIT_FSIZE, &saved_) == 0;
        rlimit small = saved_;
        small.rlim_cur = bytes;
        ok_ = ok_ && setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() {
        if (ok_) setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, SIG_DFL);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // False when the limit could not be set: the test cannot go on.
    bool ok() const { return ok_; }

  private:
    rlimit saved_{};
    bool ok_ = false;
};

} // namespace kst::test
