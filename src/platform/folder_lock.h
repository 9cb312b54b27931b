// The lock that keeps two running copies of the program from losing each other's changes of the
// files they share: the settings, the customised games and the statistics. It locks the folder
// of the file that a path finally leads to (through its links), so copies whose program folders
// link to one file, or to files of one folder, take turns there; it needs no file of its own and
// works in a folder that may only be read. Every change takes it, and code that writes what it
// worked out from what it read (a counter, a new id, a list) holds it across both.
//
// The lock belongs to an open folder, so the system drops it when the program ends, even by a
// crash. Nesting, also for several files of one folder, is fine; the threads of one program take
// turns.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace kst {

class FolderLock {
  public:
    // Locks the folder of the file the path leads to (a path that ends in "/" names the folder
    // itself), waiting up to wait (by default the longest
    // wait, below) for another copy that keeps it. A nested lock is held exactly when the
    // outermost one is.
    explicit FolderLock(const std::string& path,
                        std::optional<std::chrono::milliseconds> wait = std::nullopt);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Whether the lock is held. Nothing may be written without it: a change made then could
    // undo one of another copy, or be undone by it.
    bool held() const { return error_ == 0; }
    // Why it is not held, as an errno value: EWOULDBLOCK when another copy kept it for longer than
    // the wait; 0 when it is held.
    int error() const { return error_; }
    // The folder locked, with its trailing "/".
    const std::string& folder() const { return folder_; }

    // The folder whose lock guards the file at the path: that of the file it leads to; a path
    // that ends in "/" is that folder.
    static std::string folderOf(const std::string& path);

    // How long another copy's lock is waited for; tests shorten it.
    static void setLongestWait(std::chrono::milliseconds wait);

    // While one lives, a lock of its folder first taken by this thread is kept past its end until
    // the last such scope of the folder ends. A write collected for later (a batch of settings)
    // opens one, so that a lock taken inside it still covers the write it makes at its end.
    class Extension {
      public:
        explicit Extension(const std::string& path);
        ~Extension();
        Extension(const Extension&) = delete;
        Extension& operator=(const Extension&) = delete;

      private:
        std::string folder_;
    };

  private:
    std::string folder_;
    int error_ = 0;
};

} // namespace kst
