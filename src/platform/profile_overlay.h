// A profile file with changes made on it, held as the file's parsed lines (shared, never copied)
// and the sections the changes touched. Reads see the changed file; a write serialises it. A
// change costs what its section holds, not what the file holds.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/profile_file.h"
#include "platform/profile_lines.h"

namespace kst::profile {

// One change of a file, kept as asked so that it can be made again on the file as it is on disk
// when it is written.
struct Change {
    enum Kind { Set, DeleteKey, EraseSection, Edit };
    Kind kind;
    std::string section, key, value;
    ProfileSectionEdit edit; // for Edit
};
using Changes = std::vector<Change>;

// Whether a change of the file's structure can be written: a name that would make a line of
// another kind cannot.
bool storable(const Change& change);

class Overlay {
  public:
    explicit Overlay(std::shared_ptr<const ParsedLines> base);

    // Makes the change; false when the file stays as it was.
    bool apply(const Change& change);
    // Whether any change so far changed the file.
    bool changed() const { return changed_; }
    const std::shared_ptr<const ParsedLines>& base() const { return base_; }

    // The lines of the section that reads see (the first of its name), its header left out.
    struct Body {
        const Line* lines = nullptr;
        size_t size = 0;
        bool found = false;
    };
    Body section(std::string_view name) const;
    const Line* key(std::string_view section, std::string_view key) const;
    ProfileSectionValues values(std::string_view section) const;
    std::vector<std::string> sectionNames() const;

    // The whole file with the changes, CR LF after every line.
    std::string bytes() const;

  private:
    // One section of a name: one the file holds (its part), or one a change added at the end of
    // the file.
    struct Occurrence {
        static constexpr size_t kAdded = size_t(-1);
        size_t part = kAdded;
        std::string name; // as its header spells it
        bool erased = false;
        bool edited = false;
        Lines body; // its lines after the header, once edited
    };
    struct Named {
        std::vector<Occurrence> occurrences; // in file order, added ones last
    };

    Named& touch(std::string_view name);
    const Named* touched(std::string_view name) const;
    static const Occurrence* live(const Named& named);
    static Occurrence* live(Named& named);
    Body bodyOf(const Occurrence& occurrence) const;
    const Occurrence* changedPart(size_t index) const;
    Lines& edit(Occurrence& occurrence);
    bool set(std::string_view section, std::string_view key, std::string_view value);
    bool deleteKey(std::string_view section, std::string_view key);
    // A line of the overlay's own, for a key written.
    Line ownLine(std::string text);

    std::shared_ptr<const ParsedLines> base_;
    std::unordered_map<std::string, Named> named_;      // the names changes touched, folded
    std::vector<std::pair<std::string, size_t>> added_; // sections added, in order: name, index
    std::deque<std::string> owned_; // the text of the lines written, which views point into
    bool changed_ = false;
};

} // namespace kst::profile
