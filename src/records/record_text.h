// The sectioned key=value form of the statistics files, edited as the file's bytes in memory.
// Every routine changes exactly the bytes the file would change; record_file.h reads the bytes
// from disk and writes them back safely.
//
// A line is a section header when it begins with "[" + name + "]", a key line when it begins
// with the key followed at once by "=". Lines end in CR LF; a lone LF is read as a line end too,
// so a file with damaged line ends still reads, and a section header is only ever recognised at
// the start of a line (never inside a value).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kst::rectext {

inline constexpr std::string_view kCrLf = "\r\n";

struct Line {
    size_t start = 0; // first byte
    size_t len = 0;   // without its line end
    size_t next = 0;  // first byte of the following line
};

std::vector<Line> splitLines(std::string_view bytes);
inline std::string_view lineText(std::string_view bytes, const Line& line) {
    return bytes.substr(line.start, line.len);
}

// The header line of a section and the range of its body (up to the next header line).
struct SectionSpan {
    size_t header = 0;
    size_t bodyStart = 0;
    size_t bodyEnd = 0;
};

std::optional<SectionSpan> findSection(std::string_view bytes, std::string_view name);

bool keyMatches(std::string_view line, std::string_view key);

// The stored value of the first line of the key in the section, as stored (not trimmed).
std::optional<std::string> readKey(std::string_view bytes, std::string_view section,
                                   std::string_view key);
// values starts as defaults; each key found gets its stored value. True when all were found.
bool readKeys(std::string_view bytes, std::string_view section,
              const std::vector<std::string>& keys, const std::vector<std::string>& defaults,
              std::vector<std::string>& values);
std::vector<std::string> sectionNames(std::string_view bytes);
std::vector<std::string> sectionLines(std::string_view bytes, std::string_view section);

void writeKey(std::string& bytes, std::string_view section, std::string_view key,
              std::string_view value);
void overwriteSection(std::string& bytes, std::string_view section,
                      const std::vector<std::string>& keys, const std::vector<std::string>& values);
void appendSection(std::string& bytes, std::string_view section,
                   const std::vector<std::string>& keys, const std::vector<std::string>& values);
void replaceSection(std::string& bytes, std::string_view section,
                    const std::vector<std::string>& keys, const std::vector<std::string>& values);
// In every line where old stands at the 1-based column, puts replacement in its place.
void replaceAtColumn(std::string& bytes, int column, std::string_view old,
                     std::string_view replacement);

// Line ends other than CR LF, or a last line without its line end (a cut-off file).
bool hasDamagedLineEnds(std::string_view bytes);
// Every line ended by CR LF; nothing else changes.
std::string normaliseLineEnds(std::string_view bytes);

} // namespace kst::rectext
