#include "platform/sound_files.h"

#include <filesystem>
#include <system_error>

#include "platform/profile_file.h"

namespace kst {

std::string fnSoundFileOfName(std::string_view name) {
    std::string file(name);
    const auto slash = file.find_last_of("/\\");
    const auto dot = file.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) file += ".wav";
    return file;
}

std::string fnFindSoundFile(const std::string& programFolder, std::string_view name) {
    namespace fs = std::filesystem;
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) return {};
    const std::string file = fnSoundFileOfName(name);
    const fs::path folder = fs::path(programFolder) / "SOUNDS";
    std::error_code ec;
    if (fs::is_regular_file(folder / file, ec)) return (folder / file).string();
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (profileNamesEqual(entry.path().filename().string(), file) && entry.is_regular_file(ec))
            return entry.path().string();
    }
    return {};
}

} // namespace kst
