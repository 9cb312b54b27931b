#include "platform/profile_lock.h"

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include "platform/file_system.h"

namespace kst {

namespace {

std::atomic<std::chrono::milliseconds::rep> longestWait{5000};

struct HeldFolder {
    int fd = -1;
    int depth = 0;
    int error = 0; // why the folder is not locked; 0 when it is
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

// Locks the folder into held, or sets its error and leaves no descriptor open.
void lockFolder(const std::string& folder, HeldFolder& held) {
    held.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held.fd < 0) {
        held.error = errno;
        return;
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(longestWait.load());
    while (::flock(held.fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR) continue;
        if (error == EWOULDBLOCK && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            continue;
        }
        ::close(held.fd);
        held.fd = -1;
        held.error = error;
        return;
    }
}

} // namespace

void ProfileWriteLock::setLongestWait(std::chrono::milliseconds wait) {
    longestWait = wait.count();
}

ProfileWriteLock::ProfileWriteLock(const std::string& linkOrFile) {
    // A file reached through a link is written beside its target, and copies whose links lead
    // to one file must take turns there.
    const std::string path = fnLinkTarget(linkOrFile).value_or(linkOrFile);
    const size_t slash = path.find_last_of('/');
    folder_ = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    turns().lock();
    HeldFolder& held = heldFolders()[folder_];
    if (held.depth++ == 0) lockFolder(folder_, held);
    error_ = held.error;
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
