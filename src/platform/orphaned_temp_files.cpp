/*
 * Scans one folder, without descending into subfolders, and deletes the regular files whose names
 * fit our temporary-file patterns. The name alone decides: a process id in it is checked against
 * the running processes, and the folder's kind settles names that carry no id or this process's
 * own.
 */
#include "platform/orphaned_temp_files.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string_view>
#include <unistd.h>

#include "platform/file_system.h"

namespace kst {

namespace {

bool allOf(std::string_view text, int (*test)(int)) {
    for (char c : text)
        if (!test(static_cast<unsigned char>(c))) return false;
    return !text.empty();
}

bool isRunning(pid_t pid) {
    // Signal 0 delivers nothing and only tests for the process; EPERM means it exists but belongs
    // to another user.
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

// ".kst-write-" + digits + "-" + six characters, or the older ".kst-write-" + six characters.
bool orphanedWrite(std::string_view name, TempFolder kind) {
    if (name.substr(0, kAtomicWritePrefix.size()) != kAtomicWritePrefix) return false;
    name.remove_prefix(kAtomicWritePrefix.size());
    constexpr size_t kUnique = 6;
    if (name.size() == kUnique) return kind == TempFolder::Data || kind == TempFolder::Program;
    // At least one digit, the dash and six characters: in "123-abcdef" the dash is at 10 - 6 - 1 =
    // 3.
    if (name.size() < kUnique + 2 || name[name.size() - kUnique - 1] != '-') return false;
    const std::string_view digits = name.substr(0, name.size() - kUnique - 1);
    // Nine digits, at most 999999999, fit a 32-bit pid_t, so stol cannot throw.
    if (!allOf(digits, ::isdigit) || digits.size() > 9) return false;
    const auto pid = pid_t(std::stol(std::string(digits)));
    if (pid == ::getpid()) return kind != TempFolder::Player;
    return !isRunning(pid);
}

// "kst" + four hexadecimal digits + ".TMP".
bool probeFile(std::string_view name) {
    return name.size() == 11 && name.substr(0, 3) == "kst" &&
           allOf(name.substr(3, 4), ::isxdigit) && name.substr(7) == ".TMP";
}

} // namespace

int fnRemoveOrphanedTempFiles(const std::string& folder, TempFolder kind) {
    namespace fs = std::filesystem;
    std::error_code error;
    int removed = 0;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code statusError;
        // The link itself is examined, not its target, so a symbolic link with a matching name
        // stays.
        if (it->symlink_status(statusError).type() != fs::file_type::regular) continue;
        if (!orphanedWrite(name, kind) && !(kind == TempFolder::Data && probeFile(name))) continue;
        if (fnDeleteFile(it->path().string())) ++removed;
    }
    return removed;
}

} // namespace kst
