#include "platform/file_names.h"

#include <filesystem>
#include <system_error>

#include "platform/profile_file.h"

namespace kst {

namespace {

// The path when it names an entry of the kind; else the first entry of its folder of that kind
// whose name matches without regard to case; else the path unchanged.
template <typename IsKind> std::string nameAnyCase(const std::string& path, IsKind isKind) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path p(path);
    if (isKind(fs::directory_entry(p, ec), ec)) return path;
    const std::string name = p.filename().string();
    for (const auto& entry : fs::directory_iterator(p.parent_path(), ec))
        if (profileNamesEqual(entry.path().filename().string(), name) && isKind(entry, ec))
            return entry.path().string();
    return path;
}

} // namespace

std::string fnFileNameAnyCase(const std::string& path) {
    return nameAnyCase(path, [](const std::filesystem::directory_entry& e, std::error_code& ec) {
        return e.is_regular_file(ec);
    });
}

std::string fnFolderNameAnyCase(const std::string& path) {
    return nameAnyCase(path, [](const std::filesystem::directory_entry& e, std::error_code& ec) {
        return e.is_directory(ec);
    });
}

} // namespace kst
