// A profile file as sections of lines, each line known as a section header, a key line or
// anything else. Names compare without regard to case; the first of equal names wins. Parsing a
// file only finds its section headers: the lines of a section are split, and its keys indexed,
// when it is first looked into, so a large section nobody reads costs one scan for "[" and a
// lookup costs the same in a file of a megabyte as in one of a few lines. Lines are views of the
// file's bytes, which the parsed file holds.
#pragma once

#include <deque>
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
// The bytes' lines, each ended by CR LF, as the file is written: the bytes themselves when every
// line of them already ends so.
void appendLines(std::string& out, std::string_view bytes);

// One part of a file: the lines before its first section header, or a header and the lines after
// it up to the next header.
class FilePart {
  public:
    FilePart(std::string_view bytes, bool headed);
    FilePart(const FilePart&) = delete;
    FilePart& operator=(const FilePart&) = delete;

    std::string_view bytes() const { return bytes_; }
    bool headed() const { return headed_; }
    const Line& header() const { return header_; }
    // The lines after the header.
    const Lines& body() const;
    // The first key line of the name in the body, or nullptr.
    const Line* key(std::string_view name) const;

  private:
    std::string_view bytes_, rest_;
    bool headed_;
    Line header_;
    mutable std::once_flag split_, indexed_;
    mutable Lines body_;
    mutable std::unordered_map<std::string, size_t> keys_;
};

struct ParsedLines {
    std::string bytes;
    std::deque<FilePart> parts; // in file order; the first one holds what comes before any header
    std::unordered_map<std::string, std::vector<size_t>> sections; // parts by folded name

    ParsedLines() = default;
    explicit ParsedLines(std::string fileBytes);
    ParsedLines(const ParsedLines&) = delete;
    ParsedLines& operator=(const ParsedLines&) = delete;

    // The first section of the name, or nullptr.
    const FilePart* section(std::string_view name) const;
    const Line* key(std::string_view sectionName, std::string_view name) const;
};

} // namespace kst::profile
