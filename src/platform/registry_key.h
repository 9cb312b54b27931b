// There is no system registry here. The one key the program creates at every start is recorded
// as a line of a small text file in the data folder, so that "does the key exist" has a stable
// answer between runs. Nothing else is stored in it, and nothing reads values from it.
#pragma once

#include <string>
#include <string_view>

namespace kst {

// The file, relative to the program folder, that holds the recorded keys.
inline constexpr const char* kRegistryFile = "DATA\\REGISTRY.DAT";

// Keys are full names such as "HKEY_LOCAL_MACHINE\Software\Hollimar\Kestrova", compared without
// regard to case.
bool fnRegistryKeyExists(const std::string& file, std::string_view key);
// Records the key; true when it is recorded afterwards.
bool fnRegistryCreateKey(const std::string& file, std::string_view key);

} // namespace kst
