#include "platform/registry_key.h"

#include "platform/file_system.h"
#include "platform/profile_file.h"

namespace kst {

bool fnRegistryKeyExists(const std::string& file, std::string_view key) {
    auto bytes = fnReadWholeFile(file);
    if (!bytes) return false;
    std::string_view rest = *bytes;
    while (!rest.empty()) {
        size_t nl = rest.find('\n');
        std::string_view line = rest.substr(0, nl);
        rest.remove_prefix(nl == std::string_view::npos ? rest.size() : nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (profileNamesEqual(line, key)) return true;
    }
    return false;
}

bool fnRegistryCreateKey(const std::string& file, std::string_view key) {
    if (fnRegistryKeyExists(file, key)) return true;
    std::string bytes = fnReadWholeFile(file).value_or("");
    if (!bytes.empty() && bytes.back() != '\n') bytes += "\r\n";
    bytes += key;
    bytes += "\r\n";
    return fnWriteFileAtomic(file, bytes);
}

} // namespace kst
