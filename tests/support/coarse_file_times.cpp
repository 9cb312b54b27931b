#include "support/coarse_file_times.h"

#include <atomic>
#include <chrono>
#include <ctime>
#include <dlfcn.h>
#include <sys/stat.h>
#include <thread>

namespace {

std::atomic<int64_t> tickNs{0}; // 0: times as the file system keeps them
std::atomic<int64_t> ageNs{0};

void coarsen(timespec& t) {
    const int64_t tick = tickNs.load(), age = ageNs.load();
    if (tick <= 0 && age == 0) return;
    const int64_t ns = int64_t(t.tv_sec) * 1'000'000'000 + t.tv_nsec - age;
    const int64_t cut = tick > 0 ? ns - ns % tick : ns;
    t.tv_sec = time_t(cut / 1'000'000'000);
    t.tv_nsec = long(cut % 1'000'000'000);
}

int coarsened(int result, struct stat* info) {
    if (result == 0 && info) {
        coarsen(info->st_mtim);
        coarsen(info->st_ctim);
    }
    return result;
}

template <typename F> F real(const char* name) {
    return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

int64_t fileClockNs() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME_COARSE, &now);
    return int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

extern "C" int stat(const char* path, struct stat* info) {
    static const auto next = real<int (*)(const char*, struct stat*)>("stat");
    return coarsened(next(path, info), info);
}

extern "C" int fstat(int fd, struct stat* info) {
    static const auto next = real<int (*)(int, struct stat*)>("fstat");
    return coarsened(next(fd, info), info);
}

namespace kst::testing {

CoarseFileTimes::CoarseFileTimes(int64_t tick) : tick_(tick) {
    tickNs = tick;
}

CoarseFileTimes::~CoarseFileTimes() {
    tickNs = 0;
}

AgedFileTimes::AgedFileTimes(int64_t age) {
    ageNs = age;
}

AgedFileTimes::~AgedFileTimes() {
    ageNs = 0;
}

void CoarseFileTimes::waitForTickStart() const {
    const int64_t start = fileClockNs() / tick_;
    while (fileClockNs() / tick_ == start)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

} // namespace kst::testing
