// Help pages are Markdown files in the "help" folder of the program folder. A help context number
// names a page through the folder's topic list ("topics.txt": a context and a page per line);
// a context that the list does not name is the page "<context>.md" (the rules of game n are
// context 3000 + n).
#pragma once

#include <string>

namespace kst {

// The folder of the help pages, relative to the program folder.
inline constexpr const char* kHelpFolder = "help";
// The page shown when a context has no page of its own, and by the contents command.
inline constexpr const char* kHelpContentsPage = "contents.md";

// The file name of the page that answers the context inside the help folder `helpDir`, or ""
// when there is none. Only plain ".md" names inside the folder are ever answered.
std::string fnHelpTopicFile(const std::string& helpDir, int context);

} // namespace kst
