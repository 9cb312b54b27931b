#include "platform/profile_lock.h"

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace kst {

namespace {

constexpr auto kLongestWait = std::chrono::seconds(5);

struct HeldFolder {
    int fd = -1;
    int depth = 0;
};

// Held by the thread that holds any folder lock, for as long as it does.
std::recursive_mutex& turns() {
    static std::recursive_mutex mutex;
    return mutex;
}

std::map<std::string, HeldFolder>& heldFolders() {
    static std::map<std::string, HeldFolder> folders;
    return folders;
}

int lockFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) ||
            std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return fd;
}

} // namespace

ProfileWriteLock::ProfileWriteLock(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    folder_ = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    turns().lock();
    HeldFolder& held = heldFolders()[folder_];
    if (held.depth++ == 0) held.fd = lockFolder(folder_);
}

ProfileWriteLock::~ProfileWriteLock() {
    auto it = heldFolders().find(folder_);
    if (--it->second.depth == 0) {
        if (it->second.fd >= 0) ::close(it->second.fd); // which lets the lock go
        heldFolders().erase(it);
    }
    turns().unlock();
}

} // namespace kst
