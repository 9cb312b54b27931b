#include "platform/profile_file.h"

#include <atomic>
#include <cerrno>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "platform/cp1252.h"
#include "platform/file_stamp.h"
#include "platform/file_system.h"
#include "platform/profile_lock.h"

namespace kst {

namespace {

struct Line {
    enum Kind { Other, Section, Key };
    std::string text;
    Kind kind = Other;
    std::string name;
};

using Lines = std::vector<Line>;

// Joins the pieces of a line. (Built by appending: GCC 12 warns falsely on "[" + string.)
std::string concat(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts)
        out.append(part);
    return out;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

Line classify(std::string text) {
    Line line;
    std::string_view t = trimmed(text);
    if (!t.empty() && t.front() == '[') {
        size_t close = t.find(']');
        line.kind = Line::Section;
        line.name =
            std::string(trimmed(t.substr(1, close == std::string_view::npos ? t.npos : close - 1)));
    } else if (size_t eq = t.find('='); eq != std::string_view::npos) {
        line.kind = Line::Key;
        line.name = std::string(trimmed(t.substr(0, eq)));
    }
    line.text = std::move(text);
    return line;
}

Lines parse(std::string_view bytes) {
    Lines lines;
    while (!bytes.empty()) {
        size_t nl = bytes.find('\n');
        std::string_view raw = bytes.substr(0, nl);
        bytes.remove_prefix(nl == std::string_view::npos ? bytes.size() : nl + 1);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        lines.push_back(classify(std::string(raw)));
    }
    return lines;
}

// A name as lookups compare it: the letters of the code page in upper case.
std::string folded(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        c = char(fnCp1252UpperCase(static_cast<unsigned char>(c)));
    return out;
}

// A file's lines with the place of the first section of every name and of the first key of every
// name in it, so that a lookup costs the same in a file of a megabyte as in one of a few lines.
struct ParsedLines {
    struct Section {
        size_t begin = 0, end = 0; // the header line and one past the section's last line
        std::unordered_map<std::string, size_t> keys;
    };
    Lines lines;
    std::unordered_map<std::string, Section> sections;

    explicit ParsedLines(Lines parsed) : lines(std::move(parsed)) {
        Section* current = nullptr;
        for (size_t i = 0; i < lines.size(); ++i) {
            const Line& line = lines[i];
            if (line.kind == Line::Section) {
                if (current) current->end = i;
                auto [it, first] = sections.try_emplace(folded(line.name));
                current = first ? &it->second : nullptr;
                if (current) current->begin = i;
            } else if (line.kind == Line::Key && current) {
                current->keys.try_emplace(folded(line.name), i);
            }
        }
        if (current) current->end = lines.size();
    }

    const Section* section(std::string_view name) const {
        auto it = sections.find(folded(name));
        return it == sections.end() ? nullptr : &it->second;
    }
    const Line* key(std::string_view sectionName, std::string_view name) const {
        const Section* found = section(sectionName);
        if (!found) return nullptr;
        auto it = found->keys.find(folded(name));
        return it == found->keys.end() ? nullptr : &lines[it->second];
    }
};

// Every file is parsed once and served from memory while the file on disk stays the version
// read; a write of ours, or anyone's change to the file, makes the next access read it again.
// A stamp too young to vouch for the file (file_stamp.h) is checked by reading the file again
// and comparing its bytes, which costs far less than parsing it again.
struct ParsedFile {
    FileStamp stamp;
    std::string bytes;
    std::shared_ptr<const ParsedLines> parsed;
};

class ParsedFiles {
  public:
    // The lines of the file as it is now: none for a missing file; none, and `readable` false,
    // for a file that is there but cannot be read. fresh reads the file even when its stamp
    // vouches for what is kept.
    std::shared_ptr<const ParsedLines> current(const std::string& path, bool* readable = nullptr,
                                               bool fresh = false) {
        if (readable) *readable = true;
        const auto stamp = fnFileStamp(path);
        std::lock_guard lock(mutex_);
        auto it = files_.find(path);
        if (!stamp) {
            if (it != files_.end()) files_.erase(it);
            return none();
        }
        if (!fresh && it != files_.end() && fnStampStillHolds(it->second.stamp, *stamp))
            return it->second.parsed;
        if (it != files_.end()) {
            if (auto same = fnStampIfHolds(path, it->second.bytes)) {
                it->second.stamp = *same;
                return it->second.parsed;
            }
        }
        auto read = fnReadFileStamped(path);
        if (!read) {
            files_.erase(path);
            if (readable) *readable = false;
            return none();
        }
        auto parsed = std::make_shared<const ParsedLines>(parse(read->bytes));
        files_[path] = ParsedFile{read->stamp, std::move(read->bytes), parsed};
        return parsed;
    }

    // What the program has just written to the file. The stamp taken after the writing may be
    // of another writer's version already: it is kept as one that cannot vouch, so the next read
    // compares the bytes.
    void keep(const std::string& path, std::string bytes, Lines lines) {
        auto stamp = fnFileStamp(path);
        std::lock_guard lock(mutex_);
        if (!stamp) {
            files_.erase(path);
            return;
        }
        stamp->settled = false;
        files_[path] = ParsedFile{*stamp, std::move(bytes),
                                  std::make_shared<const ParsedLines>(std::move(lines))};
    }

    void forget(const std::string& path) {
        std::lock_guard lock(mutex_);
        files_.erase(path);
    }

  private:
    static std::shared_ptr<const ParsedLines> none() {
        static const auto empty = std::make_shared<const ParsedLines>(Lines{});
        return empty;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, ParsedFile> files_;
};

ParsedFiles& parsedFiles() {
    static ParsedFiles files;
    return files;
}

// The lines of a file about to be changed, read from disk whatever is kept of it: a change is
// never built on anything but the file as it is. False when the file is there but cannot be
// read, as rewriting it would lose what it holds.
bool loadForWrite(const std::string& path, Lines& lines) {
    bool readable;
    lines = parsedFiles().current(path, &readable, true)->lines;
    return readable;
}

std::atomic<uint64_t> filesWritten{0};

bool save(const std::string& path, Lines lines) {
    std::string out;
    for (const Line& line : lines) {
        out += line.text;
        out += "\r\n";
    }
    ++filesWritten;
    if (!fnWriteFileAtomic(path, out)) {
        parsedFiles().forget(path);
        return false;
    }
    parsedFiles().keep(path, std::move(out), std::move(lines));
    return true;
}

// Index of the first section of that name and the index one past its last line.
bool findSection(const Lines& lines, std::string_view section, size_t& begin, size_t& end) {
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind != Line::Section || !profileNamesEqual(lines[i].name, section)) continue;
        begin = i;
        end = i + 1;
        while (end < lines.size() && lines[end].kind != Line::Section)
            ++end;
        return true;
    }
    return false;
}

bool findKey(const Lines& lines, std::string_view section, std::string_view key, size_t& at) {
    size_t begin, end;
    if (!findSection(lines, section, begin, end)) return false;
    for (size_t i = begin + 1; i < end; ++i) {
        if (lines[i].kind == Line::Key && profileNamesEqual(lines[i].name, key)) {
            at = i;
            return true;
        }
    }
    return false;
}

std::string valueOf(const Line& line) {
    std::string_view v = trimmed(std::string_view(line.text).substr(line.text.find('=') + 1));
    if (v.size() >= 2 && v.front() == v.back() && (v.front() == '"' || v.front() == '\'')) {
        v.remove_prefix(1);
        v.remove_suffix(1);
    }
    return std::string(v);
}

// A name that would change the file's structure when written cannot be stored.
bool writableName(std::string_view name, char forbidden) {
    if (trimmed(name).empty()) return false;
    for (char c : name)
        if (c == '\r' || c == '\n' || c == forbidden) return false;
    return true;
}

// One change of a file, kept as asked so that it can be made again on the file as it is on disk
// when it is written.
struct Change {
    enum Kind { Set, DeleteKey, EraseSection };
    Kind kind;
    std::string section, key, value;
};
using Changes = std::vector<Change>;

bool storable(const Change& change) {
    return change.kind != Change::Set ||
           (writableName(change.section, ']') && writableName(change.key, '='));
}

// Makes the change in the lines; false when they stay as they were.
bool apply(Lines& lines, const Change& change) {
    size_t at, begin, end;
    switch (change.kind) {
    case Change::DeleteKey:
        if (!findKey(lines, change.section, change.key, at)) return false;
        lines.erase(lines.begin() + ptrdiff_t(at));
        return true;
    case Change::EraseSection:
        if (!findSection(lines, change.section, begin, end)) return false;
        lines.erase(lines.begin() + ptrdiff_t(begin), lines.begin() + ptrdiff_t(end));
        return true;
    case Change::Set:
        break;
    }
    // A line break inside a value would start a new line of the file: it becomes a blank.
    std::string clean(change.value);
    for (char& c : clean)
        if (c == '\r' || c == '\n') c = ' ';
    if (findKey(lines, change.section, change.key, at)) {
        std::string text = concat({lines[at].name, "=", clean});
        if (text == lines[at].text) return false;
        lines[at] = classify(std::move(text));
    } else if (findSection(lines, change.section, begin, end)) {
        size_t insert = end;
        while (insert > begin + 1 && trimmed(lines[insert - 1].text).empty())
            --insert;
        lines.insert(lines.begin() + ptrdiff_t(insert), classify(concat({change.key, "=", clean})));
    } else {
        if (!lines.empty() && !trimmed(lines.back().text).empty()) lines.push_back(classify(""));
        lines.push_back(classify(concat({"[", change.section, "]"})));
        lines.push_back(classify(concat({change.key, "=", clean})));
    }
    return true;
}

// Makes the changes on the file as it is on disk, under the lock, in one write. Changes that
// leave the file as it is write nothing. On false the file is as it was, and errno tells why when
// the lock was not to be had.
bool write(const std::string& path, const Changes& changes) {
    if (changes.empty()) return true;
    ProfileWriteLock lock(path);
    if (!lock.held()) {
        errno = lock.error();
        return false;
    }
    Lines lines;
    if (!loadForWrite(path, lines)) return false;
    bool changed = false;
    for (const Change& change : changes)
        changed = apply(lines, change) || changed;
    return !changed || save(path, std::move(lines));
}

// The changes a thread has collected in its open batches (ProfileBatch), by file; reads of that
// thread see them before they are written.
struct Pending {
    Changes changes;
    // What reads are served meanwhile: the file as it was last read, with the changes made.
    std::shared_ptr<const ParsedLines> base, view;
    size_t viewChanges = 0;
};

std::unordered_map<std::string, Pending>& pendingFiles() {
    thread_local std::unordered_map<std::string, Pending> files;
    return files;
}

std::shared_ptr<const ParsedLines> load(const std::string& path) {
    auto file = parsedFiles().current(path);
    auto& pending = pendingFiles();
    const auto it = pending.find(path);
    if (it == pending.end() || it->second.changes.empty()) return file;
    Pending& p = it->second;
    if (p.base != file || p.viewChanges != p.changes.size() || !p.view) {
        Lines lines = file->lines;
        for (const Change& change : p.changes)
            apply(lines, change);
        p.view = std::make_shared<const ParsedLines>(std::move(lines));
        p.base = std::move(file);
        p.viewChanges = p.changes.size();
    }
    return p.view;
}

// Writes the changes now, or keeps them for the end of this thread's open batch of the file.
bool change(const std::string& path, Changes changes) {
    for (const Change& c : changes)
        if (!storable(c)) return false;
    auto& pending = pendingFiles();
    if (const auto it = pending.find(path); it != pending.end()) {
        for (Change& c : changes)
            it->second.changes.push_back(std::move(c));
        return true;
    }
    return write(path, changes);
}

} // namespace

uint64_t profileFilesWritten() {
    return filesWritten;
}

ProfileBatch::ProfileBatch(const std::string& path) : path_(path) {
    outermost_ = pendingFiles().try_emplace(path_).second;
}

ProfileBatch::~ProfileBatch() {
    if (!outermost_) return;
    commit();
    pendingFiles().erase(path_);
}

bool ProfileBatch::commit() {
    return !outermost_ || profileWritePending(path_);
}

bool profileWritePending(const std::string& path) {
    const auto it = pendingFiles().find(path);
    if (it == pendingFiles().end()) return true;
    const Changes changes = std::move(it->second.changes);
    it->second = Pending{};
    return write(path, changes);
}

bool profileNamesEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (fnCp1252UpperCase(static_cast<unsigned char>(a[i])) !=
            fnCp1252UpperCase(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool profileParseInt(std::string_view text, int32_t& out) {
    std::string_view t = trimmed(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    int base = 10;
    if (!t.empty() && t.front() == '$') {
        base = 16;
        t.remove_prefix(1);
    } else if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) {
        base = 16;
        t.remove_prefix(2);
    }
    if (t.empty()) return false;
    int64_t value = 0;
    for (char c : t) {
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        value = value * base + digit;
        if (value > int64_t(1) << 32) return false;
    }
    if (negative) value = -value;
    // Hexadecimal spells the full 32-bit pattern, so $FFFFFFFF is -1.
    if (base == 16 && value > INT32_MAX && value <= UINT32_MAX) value -= int64_t(1) << 32;
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = int32_t(value);
    return true;
}

std::string profileReadString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view def) {
    const auto file = load(path);
    if (const Line* line = file->key(section, key)) return valueOf(*line);
    return std::string(def);
}

int32_t profileReadInt(const std::string& path, std::string_view section, std::string_view key,
                       int32_t def) {
    int32_t value;
    return profileParseInt(profileReadString(path, section, key, ""), value) ? value : def;
}

bool profileWriteString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    return profileWriteStrings(path, {{section, key, value}});
}

bool profileWriteStrings(const std::string& path, std::initializer_list<ProfileEntry> entries) {
    Changes changes;
    for (const ProfileEntry& e : entries)
        changes.push_back(
            {Change::Set, std::string(e.section), std::string(e.key), std::string(e.value)});
    return change(path, std::move(changes));
}

bool profileWriteInt(const std::string& path, std::string_view section, std::string_view key,
                     int32_t value) {
    return profileWriteString(path, section, key, std::to_string(value));
}

bool profileDeleteKey(const std::string& path, std::string_view section, std::string_view key) {
    return change(path, {{Change::DeleteKey, std::string(section), std::string(key), {}}});
}

bool profileEraseSection(const std::string& path, std::string_view section) {
    return change(path, {{Change::EraseSection, std::string(section), {}, {}}});
}

std::vector<std::string> profileReadSection(const std::string& path, std::string_view section) {
    std::vector<std::string> keys;
    const auto file = load(path);
    const ParsedLines::Section* found = file->section(section);
    if (!found) return keys;
    for (size_t i = found->begin + 1; i < found->end; ++i) {
        const Line& line = file->lines[i];
        if (line.kind == Line::Key && !line.name.empty()) keys.push_back(line.name);
    }
    return keys;
}

std::vector<std::pair<std::string, std::string>>
profileReadSectionValues(const std::string& path, std::string_view section) {
    std::vector<std::pair<std::string, std::string>> out;
    const auto file = load(path);
    const ParsedLines::Section* found = file->section(section);
    if (!found) return out;
    for (size_t i = found->begin + 1; i < found->end; ++i) {
        const Line& line = file->lines[i];
        if (line.kind != Line::Key || line.name.empty()) continue;
        // A repeated key reads as its first occurrence, as a single read would.
        const size_t first = found->keys.at(folded(line.name));
        out.emplace_back(line.name, valueOf(file->lines[first]));
    }
    return out;
}

std::vector<std::string> profileReadSectionNames(const std::string& path) {
    std::vector<std::string> names;
    const auto file = load(path);
    for (const Line& line : file->lines)
        if (line.kind == Line::Section) names.push_back(line.name);
    return names;
}

bool profileSectionExists(const std::string& path, std::string_view section) {
    return load(path)->section(section) != nullptr;
}

bool profileValueExists(const std::string& path, std::string_view section, std::string_view key) {
    return load(path)->key(section, key) != nullptr;
}

} // namespace kst
