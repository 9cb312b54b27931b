#include "platform/sound_files.h"

#include <filesystem>
#include <system_error>

#include "platform/file_names.h"

namespace kst {

std::string fnSoundFileOfName(std::string_view name) {
    std::string file(name);
    const auto slash = file.find_last_of("/\\");
    const auto dot = file.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) file += ".wav";
    return file;
}

std::string fnFindSoundFile(const std::string& programFolder, std::string_view name) {
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos) return {};
    const std::string path = fnFileNameAnyCase(
        (std::filesystem::path(programFolder) / "SOUNDS" / fnSoundFileOfName(name)).string());
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

} // namespace kst
