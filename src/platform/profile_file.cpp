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
#include "platform/folder_lock.h"
#include "platform/profile_overlay.h"

namespace kst {

using profile::Change;
using profile::Changes;
using profile::Line;
using profile::Overlay;
using profile::ParsedLines;

namespace {

std::atomic<uint64_t> filesWritten{0}, filesRead{0};

// Every file is parsed once and served from memory while the file on disk stays the version
// read; anyone's change to the file makes the next access read it again.
//
// What vouches that the file is still the version kept, without reading it: its stamp (device,
// inode, size, modification and change times). A stamp taken once the file times' coarsest tick
// has passed since the last change vouches for good (file_stamp.h). A younger stamp cannot rule
// out a change within the same tick that kept the size, so such a file is compared with the
// bytes kept, which costs a reading but no parsing - except for the version our own write put in
// place: we write by renaming a new file over the old one, so the device and inode of the file we
// made, with its size and times, tell our version from any other copy's, which comes by a rename
// too. Only another program changing that very file in place, keeping its size, within the tick
// of our write, goes unseen; reads then keep our version until the tick has passed, when one
// comparison settles it, so no such change stays unseen for longer than that tick. Writes take
// no such chance (a change built on a version missing another's change would undo it): they
// compare a young version of ours as any other.
struct ParsedFile {
    FileStamp stamp;
    bool ours = false; // the version our own write put in place
    std::shared_ptr<const ParsedLines> parsed;
};

class ParsedFiles {
  public:
    enum class Trust { OwnYoungVersion, SettledOnly };

    // The lines of the file as it is now: none for a missing file; none, and `readable` false,
    // for a file that is there but cannot be read (errno then tells why).
    std::shared_ptr<const ParsedLines> current(const std::string& path, bool* readable = nullptr,
                                               Trust trust = Trust::OwnYoungVersion) {
        if (readable) *readable = true;
        const auto stamp = fnFileStamp(path);
        std::lock_guard lock(mutex_);
        auto it = files_.find(path);
        if (!stamp) {
            if (it != files_.end()) files_.erase(it);
            errors_.erase(path);
            return none();
        }
        if (it != files_.end()) {
            ParsedFile& kept = it->second;
            if (fnSameFileVersion(kept.stamp, *stamp) &&
                (kept.stamp.settled ||
                 (kept.ours && !stamp->settled && trust == Trust::OwnYoungVersion)))
                return kept.parsed;
            // Another file, or one of another size, is read whole without comparing it first.
            if (kept.stamp.device == stamp->device && kept.stamp.inode == stamp->inode &&
                kept.stamp.size == stamp->size) {
                ++filesRead;
                // Found as kept: as good as read now, and still ours when it was.
                if (auto same = fnStampIfHolds(path, kept.parsed->bytes)) {
                    kept.stamp = *same;
                    return kept.parsed;
                }
            }
        }
        ++filesRead;
        auto read = fnReadFileStamped(path);
        if (!read) {
            const int error = errno;
            files_.erase(path);
            errors_[path] = error;
            if (readable) *readable = false;
            errno = error;
            return none();
        }
        errors_.erase(path);
        auto parsed = std::make_shared<const ParsedLines>(std::move(read->bytes));
        files_[path] = ParsedFile{read->stamp, false, parsed};
        return parsed;
    }

    int readError(const std::string& path) {
        current(path);
        std::lock_guard lock(mutex_);
        const auto it = errors_.find(path);
        return it == errors_.end() ? 0 : it->second;
    }

    // What the program has just written to the file, with the stamp of the very file written;
    // without one another writer may have replaced it already, and it is read again.
    void keep(const std::string& path, std::string bytes, const std::optional<FileStamp>& stamp) {
        auto parsed = stamp ? std::make_shared<const ParsedLines>(std::move(bytes)) : nullptr;
        std::lock_guard lock(mutex_);
        if (!stamp) {
            files_.erase(path);
            return;
        }
        files_[path] = ParsedFile{*stamp, true, std::move(parsed)};
    }

    void forget(const std::string& path) {
        std::lock_guard lock(mutex_);
        files_.erase(path);
    }

  private:
    static std::shared_ptr<const ParsedLines> none() {
        static const auto empty = std::make_shared<const ParsedLines>();
        return empty;
    }

    std::mutex mutex_;
    std::unordered_map<std::string, ParsedFile> files_;
    std::unordered_map<std::string, int> errors_; // of the files that could not be read
};

ParsedFiles& parsedFiles() {
    static ParsedFiles files;
    return files;
}

// Makes the changes on the file as it is on disk, under the lock, in one write. Changes that
// leave the file as it is write nothing. On false the file is as it was, and errno tells why when
// the lock was not to be had.
bool write(const std::string& path, const Changes& changes) {
    if (changes.empty()) return true;
    FolderLock lock(path);
    if (!lock.held()) {
        errno = lock.error();
        return false;
    }
    // A file that is there but cannot be read is not rewritten: that would lose what it holds.
    bool readable;
    auto onDisk = parsedFiles().current(path, &readable, ParsedFiles::Trust::SettledOnly);
    if (!readable) return false; // errno tells why
    Overlay file(std::move(onDisk));
    for (const Change& change : changes)
        file.apply(change);
    if (!file.changed()) return true;
    std::string out = file.bytes();
    if (out == file.base()->bytes) return true; // changes that undid each other

    ++filesWritten;
    std::optional<FileStamp> written;
    if (!fnWriteFileAtomic(path, out, &written)) {
        parsedFiles().forget(path);
        return false;
    }
    parsedFiles().keep(path, std::move(out), written);
    return true;
}

// The changes a thread has collected in its open batches (ProfileBatch), by file; reads of that
// thread see them before they are written.
struct Pending {
    Changes changes;
    // What reads are served meanwhile: the file as it was last read, with the changes made on it.
    std::shared_ptr<Overlay> view;
    size_t applied = 0;
};

std::unordered_map<std::string, Pending>& pendingFiles() {
    thread_local std::unordered_map<std::string, Pending> files;
    return files;
}

// The file as this thread's reads see it.
std::shared_ptr<const Overlay> load(const std::string& path) {
    auto file = parsedFiles().current(path);
    auto& pending = pendingFiles();
    const auto it = pending.find(path);
    if (it == pending.end() || it->second.changes.empty())
        return std::make_shared<const Overlay>(std::move(file));
    Pending& p = it->second;
    if (!p.view || p.view->base() != file) {
        p.view = std::make_shared<Overlay>(std::move(file));
        p.applied = 0;
    }
    for (; p.applied < p.changes.size(); ++p.applied)
        p.view->apply(p.changes[p.applied]);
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

int profileReadError(const std::string& path) {
    return parsedFiles().readError(path);
}

uint64_t profileFilesRead() {
    return filesRead;
}

uint64_t profileFilesWritten() {
    return filesWritten;
}

ProfileBatch::ProfileBatch(const std::string& path) : path_(path) {
    outermost_ = pendingFiles().try_emplace(path_).second;
    if (outermost_) extension_ = std::make_shared<FolderLock::Extension>(path_);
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
    std::string_view t = profile::trimmed(text);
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
    if (const Line* line = file->key(section, key)) return profile::valueOf(*line);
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
            {Change::Set, std::string(e.section), std::string(e.key), std::string(e.value), {}});
    return change(path, std::move(changes));
}

bool profileWriteInt(const std::string& path, std::string_view section, std::string_view key,
                     int32_t value) {
    return profileWriteString(path, section, key, std::to_string(value));
}

bool profileDeleteKey(const std::string& path, std::string_view section, std::string_view key) {
    return change(path, {{Change::DeleteKey, std::string(section), std::string(key), {}, {}}});
}

bool profileEraseSection(const std::string& path, std::string_view section) {
    return change(path, {{Change::EraseSection, std::string(section), {}, {}, {}}});
}

bool profileEditSection(const std::string& path, std::string_view section,
                        ProfileSectionEdit edit) {
    return change(path, {{Change::Edit, std::string(section), {}, {}, std::move(edit)}});
}

const std::string* profileSectionValue(const ProfileSectionValues& values, std::string_view key) {
    for (const auto& [name, value] : values)
        if (profileNamesEqual(name, key)) return &value;
    return nullptr;
}

std::vector<std::string> profileReadSection(const std::string& path, std::string_view section) {
    std::vector<std::string> keys;
    const Overlay::Body body = load(path)->section(section);
    for (size_t i = 0; i < body.size; ++i) {
        const Line& line = body.lines[i];
        if (line.kind == Line::Key && !line.name.empty()) keys.emplace_back(line.name);
    }
    return keys;
}

ProfileSectionValues profileReadSectionValues(const std::string& path, std::string_view section) {
    return load(path)->values(section);
}

std::vector<std::string> profileReadSectionNames(const std::string& path) {
    return load(path)->sectionNames();
}

bool profileSectionExists(const std::string& path, std::string_view section) {
    return load(path)->section(section).found;
}

bool profileValueExists(const std::string& path, std::string_view section, std::string_view key) {
    return load(path)->key(section, key) != nullptr;
}

} // namespace kst
