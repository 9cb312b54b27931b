#include "platform/file_names.h"

#include <filesystem>
#include <system_error>

#include "platform/profile_file.h"

namespace kst {

std::string fnFileNameAnyCase(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(path);
    if (fs::is_regular_file(p, ec)) return path;
    const std::string name = p.filename().string();
    for (const auto& entry : fs::directory_iterator(p.parent_path(), ec))
        if (profileNamesEqual(entry.path().filename().string(), name) && entry.is_regular_file(ec))
            return entry.path().string();
    return path;
}

} // namespace kst
