/*
 * Finds the executable's and the player's folders, ending both in "/" so that a relative name can
 * be appended directly, and converts separators.
 */
#include "platform/paths.h"

#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace kst {

std::string fnProgramFolder() {
    std::error_code ec;
    // Linux keeps this link pointing at the running executable, however it was started.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) return {};
    std::string folder = exe.parent_path().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string fnHomeFolder() {
    std::string folder;
    // A HOME that is set but empty counts as unset.
    if (const char* home = std::getenv("HOME"); home && *home) {
        folder = home;
    } else if (const passwd* account = getpwuid(getuid()); account && account->pw_dir) {
        folder = account->pw_dir;
    }
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string fnNativePath(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

} // namespace kst
