// The deck backs and table backgrounds the options offer, as the trees show them: folders
// holding named entries, each with its code (a back's number; a background code).
#pragma once

#include <vector>

namespace kst {

struct TreeEntry {
    const char* text;
    int code;
};
struct TreeFolder {
    const char* text;
    int code;
    std::vector<TreeEntry> entries;
    std::vector<TreeFolder> folders;
};

// The seven folders of deck backs.
const std::vector<TreeFolder>& fnDeckBackFolders();
// The background folders after "Customized": "Colors", "Over 256 colors", "Under 256 colors".
const std::vector<TreeFolder>& fnBackgroundFolders();

} // namespace kst
