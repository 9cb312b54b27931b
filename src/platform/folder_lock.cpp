#include "platform/folder_lock.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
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
    int error = 0;     // why the folder is not locked; 0 when it is
    bool kept = false; // held on past its last lock for an extension (FolderLock::Extension)
};

// Held by the thread that holds any folder lock, for as long as it does (once more while it keeps
// one for an extension).
std::recursive_mutex& turns() {
    static std::recursive_mutex mutex;
    return mutex;
}

std::map<std::string, HeldFolder>& heldFolders() {
    static std::map<std::string, HeldFolder> folders;
    return folders;
}

// The extensions this thread has open, by folder.
std::map<std::string, int>& extensions() {
    thread_local std::map<std::string, int> open;
    return open;
}

// Locks the folder into held, or sets its error and leaves no descriptor open.
void lockFolder(const std::string& folder, HeldFolder& held, std::chrono::milliseconds wait) {
    held.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (held.fd < 0) {
        held.error = errno;
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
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

void release(std::map<std::string, HeldFolder>::iterator it) {
    if (it->second.fd >= 0) ::close(it->second.fd); // which lets the lock go
    heldFolders().erase(it);
}

} // namespace

void FolderLock::setLongestWait(std::chrono::milliseconds wait) {
    longestWait = wait.count();
}

std::string FolderLock::folderOf(const std::string& path) {
    if (!path.empty() && path.back() == '/') {
        // One lock for one folder, however a path spells it.
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            std::string folder = std::string(real) + (real[1] != '\0' ? "/" : "");
            std::free(real);
            return folder;
        }
        return path;
    }
    // A file reached through a link is written beside its target, and copies whose links lead
    // to one file must take turns there. A link that is not followed guards nothing but itself.
    if (auto folder = fnLinkTargetFolder(path)) return *folder;
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

FolderLock::FolderLock(const std::string& path, std::optional<std::chrono::milliseconds> wait)
    : folder_(folderOf(path)) {
    turns().lock();
    HeldFolder& held = heldFolders()[folder_];
    if (held.depth++ == 0 && !held.kept)
        lockFolder(folder_, held, wait.value_or(std::chrono::milliseconds(longestWait.load())));
    error_ = held.error;
}

FolderLock::~FolderLock() {
    const auto it = heldFolders().find(folder_);
    if (--it->second.depth == 0) {
        const bool extended = extensions().count(folder_) > 0 && it->second.fd >= 0;
        if (extended && !it->second.kept) {
            // The extension's end lets it go, and this thread's turn with it.
            it->second.kept = true;
            return;
        }
        if (!extended) release(it);
    }
    turns().unlock();
}

FolderLock::Extension::Extension(const std::string& path) : folder_(folderOf(path)) {
    ++extensions()[folder_];
}

FolderLock::Extension::~Extension() {
    const auto open = extensions().find(folder_);
    if (--open->second > 0) return;
    extensions().erase(open);
    const std::lock_guard turn(turns());
    const auto it = heldFolders().find(folder_);
    if (it == heldFolders().end() || !it->second.kept) return;
    it->second.kept = false;
    // A lock taken again meanwhile lets the folder go at its own end.
    if (it->second.depth == 0) release(it);
    turns().unlock(); // the turn it was kept with
}

} // namespace kst
