// A profile file as lines, each known as a section header, a key line or anything else, with an
// index of its sections and keys so that a lookup costs the same in a file of a megabyte as in
// one of a few lines. Names compare without regard to case; the first of equal names wins. The
// lines are views of the file's bytes, which the parsed file holds: parsing a file allocates no
// line of its own, and a section's keys are indexed when it is first looked into.
#pragma once

#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kst::profile {

struct Line {
    enum Kind { Other, Section, Key };
    std::string_view text; // without its line end
    Kind kind = Other;
    std::string_view name; // of the section or key, blanks around it removed
};
using Lines = std::vector<Line>;

std::string_view trimmed(std::string_view s);
// Joins the pieces of a line. (Built by appending: GCC 12 warns falsely on "[" + string.)
std::string concat(std::initializer_list<std::string_view> parts);
// The line of the text, which must outlive it.
Line classify(std::string_view text);
// The value of a key line as reads give it: blanks around it and one pair of quotes removed.
std::string valueOf(const Line& line);
// A name as lookups compare it: the letters of the code page in upper case.
std::string folded(std::string_view name);

// The lines of a file (CR LF or LF alone) with the place of every section.
struct ParsedLines {
    struct Section {
        size_t begin = 0, end = 0; // the header line and one past the section's last line
        // Later sections of the same name, in file order: only the first one is read, until a
        // change erases it.
        std::vector<std::pair<size_t, size_t>> later;
        // The first key line of every name, made at the first lookup.
        mutable std::once_flag indexed;
        mutable std::unordered_map<std::string, size_t> keys;
    };
    std::string bytes;
    Lines lines;
    std::unordered_map<std::string, Section> sections; // by folded name
    std::vector<size_t> headers;                       // every section header line, in order

    ParsedLines() = default;
    explicit ParsedLines(std::string fileBytes);
    ParsedLines(const ParsedLines&) = delete;
    ParsedLines& operator=(const ParsedLines&) = delete;

    const Section* section(std::string_view name) const;
    const Line* key(std::string_view sectionName, std::string_view name) const;
};

} // namespace kst::profile
