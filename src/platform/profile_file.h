// Profile (INI) files with the behaviour of the classic desktop profile functions the program's
// settings rely on:
// - section and key names match without regard to case; the first match wins;
// - reads trim the value and remove one pair of surrounding quotes ('...' or "...");
//   a key that is present but empty reads "", not the default;
// - integer reads fall back to the default on anything that is not a number;
// - an update keeps the key's existing spelling; a new key goes at the end of its section and a
//   new section at the end of the file;
// - bytes are 8-bit text and pass unchanged; CR LF is written, LF alone is accepted;
// - every write rewrites the whole file through a temporary file, one sync and a rename, so a
//   crash midway never leaves a torn file. A write returns false when the file could not be
//   replaced; the file on disk is then unchanged. A write that changes nothing writes nothing;
// - every write is built on the file as it is on disk at that moment, under the lock of its
//   folder (folder_lock.h), so two running copies lose none of each other's keys. A write that
//   cannot get the lock in time is refused (errno EWOULDBLOCK): never is a file written unlocked;
// - the changes of one action go into one write through a batch (ProfileBatch, IniFile::batch);
// - a change worked out from what a section holds (a list that gains, loses or moves an entry) is
//   an edit of the section (profileEditSection), worked out again on the section as it is on
//   disk when it is written, so that it undoes no other copy's change of the list.
// A file is read and parsed once and every key is then served from memory, until the file on
// disk changes (another program's change counts as much as ours) or the program writes it.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kst {

std::string profileReadString(const std::string& path, std::string_view section,
                              std::string_view key, std::string_view def);
int32_t profileReadInt(const std::string& path, std::string_view section, std::string_view key,
                       int32_t def);
bool profileWriteString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);
bool profileWriteInt(const std::string& path, std::string_view section, std::string_view key,
                     int32_t value);
// Several keys in one write of the file: all of them or, when a name cannot be stored or the
// file cannot be replaced, none.
struct ProfileEntry {
    std::string_view section, key, value;
};
bool profileWriteStrings(const std::string& path, std::initializer_list<ProfileEntry> entries);
// Removing what is not there succeeds without touching the file.
bool profileDeleteKey(const std::string& path, std::string_view section, std::string_view key);
bool profileEraseSection(const std::string& path, std::string_view section);

// Key and value of every key of a section, as profileReadSectionValues gives them.
using ProfileSectionValues = std::vector<std::pair<std::string, std::string>>;
// One key an edit of a section changes: the value to write, or nothing to delete the key.
struct ProfileKeyChange {
    std::string key;
    std::optional<std::string> value;
};
// An edit of a section: given what the section holds (nothing for a missing section), the keys to
// change, in order. It is run again on the section as it is on disk when the change is written,
// under the lock, and for this thread's reads meanwhile, so it must depend on nothing but what it
// is given and must not use the profile file itself. Keys that cannot be stored are left out.
using ProfileSectionEdit =
    std::function<std::vector<ProfileKeyChange>(const ProfileSectionValues&)>;
bool profileEditSection(const std::string& path, std::string_view section, ProfileSectionEdit edit);
// The value of the key among the values of a section (the first of names equal without regard to
// case), or nothing.
const std::string* profileSectionValue(const ProfileSectionValues& values, std::string_view key);

// The key names of a section, in file order.
std::vector<std::string> profileReadSection(const std::string& path, std::string_view section);
// Key and value (read as profileReadString reads it) of every key of a section, in file order.
ProfileSectionValues profileReadSectionValues(const std::string& path, std::string_view section);
// The section names of the file, in file order.
std::vector<std::string> profileReadSectionNames(const std::string& path);
bool profileSectionExists(const std::string& path, std::string_view section);
bool profileValueExists(const std::string& path, std::string_view section, std::string_view key);

// Collects every change of the file at the path that this thread makes while it lives, and
// writes them in one write, under one lock, when it ends (or at commit). Meanwhile this thread's
// reads of the file see the changes. The changes are made again on the file as it is on disk when
// they are written, so another copy's changes made meanwhile are kept. A batch opened while
// another of the same file is open joins it: the outermost one writes. A lock of the file's folder
// (folder_lock.h) taken inside the batch is held until the batch has written: what was worked out
// under it is written under it.
class ProfileBatch {
  public:
    explicit ProfileBatch(const std::string& path);
    ~ProfileBatch();
    ProfileBatch(const ProfileBatch&) = delete;
    ProfileBatch& operator=(const ProfileBatch&) = delete;

    // Writes what was collected so far; false, and the file as it was, when the write was
    // refused. The changes are gone either way; a joined batch writes nothing and says true.
    bool commit();

  private:
    std::string path_;
    bool outermost_ = false;
    std::shared_ptr<void> extension_; // of the folder lock, for the outermost batch
};

// Writes the changes this thread's open batch of the file holds so far, at once: for an action
// whose changes must be on disk before it goes on. The batch stays open. True when there were
// none.
bool profileWritePending(const std::string& path);

// Why the file could not be read the last time it was (an errno value; outside_file.h), or 0 when
// it was read, or is missing. Such a file reads as empty, and no write replaces it.
int profileReadError(const std::string& path);

// How many times the profile layer has written a file so far (each one temporary file, one sync
// and one rename), for the checks that an action writes once.
uint64_t profileFilesWritten();
// How many times it has opened and read a file so far, whole or to compare it with what it keeps.
uint64_t profileFilesRead();

// A number as the integer reads take it: optional sign and decimal digits, or hexadecimal after
// "$" or "0x"; false on anything else or when it does not fit 32 bits.
bool profileParseInt(std::string_view text, int32_t& out);

// Case-insensitive equality of names, folding the letters of the program's 8-bit code page.
bool profileNamesEqual(std::string_view a, std::string_view b);

// One profile file by path, for code that reads and writes several keys of it. A refused write
// is handed to onWriteRefused (with the path) before the call returns false.
class IniFile {
  public:
    using WriteRefused = std::function<void(const std::string& path)>;

    explicit IniFile(std::string path, WriteRefused onWriteRefused = {})
        : path_(std::move(path)), onWriteRefused_(std::move(onWriteRefused)) {}

    const std::string& path() const { return path_; }

    std::string readString(std::string_view section, std::string_view key,
                           std::string_view def) const {
        return profileReadString(path_, section, key, def);
    }
    int32_t readInteger(std::string_view section, std::string_view key, int32_t def) const {
        return profileReadInt(path_, section, key, def);
    }
    std::vector<std::string> readSection(std::string_view section) const {
        return profileReadSection(path_, section);
    }
    ProfileSectionValues readSectionValues(std::string_view section) const {
        return profileReadSectionValues(path_, section);
    }
    std::vector<std::string> readSections() const { return profileReadSectionNames(path_); }
    bool sectionExists(std::string_view section) const {
        return profileSectionExists(path_, section);
    }
    bool valueExists(std::string_view section, std::string_view key) const {
        return profileValueExists(path_, section, key);
    }

    bool writeString(std::string_view section, std::string_view key, std::string_view value) {
        return checked(profileWriteString(path_, section, key, value));
    }
    bool writeStrings(std::initializer_list<ProfileEntry> entries) {
        return checked(profileWriteStrings(path_, entries));
    }
    bool writeInteger(std::string_view section, std::string_view key, int32_t value) {
        return checked(profileWriteInt(path_, section, key, value));
    }
    bool deleteKey(std::string_view section, std::string_view key) {
        return checked(profileDeleteKey(path_, section, key));
    }
    bool eraseSection(std::string_view section) {
        return checked(profileEraseSection(path_, section));
    }
    bool editSection(std::string_view section, ProfileSectionEdit edit) {
        return checked(profileEditSection(path_, section, std::move(edit)));
    }

    // The changes made through any IniFile of this path while the returned scope lives, written
    // in one write at its end; a refusal is reported once, as any other write's.
    class Batch;
    Batch batch() const;
    // What this thread's open batch of the file holds so far, written at once
    // (profileWritePending).
    bool writePending() { return checked(profileWritePending(path_)); }

  private:
    bool checked(bool ok) {
        if (!ok && onWriteRefused_) onWriteRefused_(path_);
        return ok;
    }

    std::string path_;
    WriteRefused onWriteRefused_;
};

class IniFile::Batch {
  public:
    explicit Batch(IniFile ini) : ini_(std::move(ini)), batch_(ini_.path()) {}
    ~Batch() { commit(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    bool commit() { return ini_.checked(batch_.commit()); }

  private:
    IniFile ini_;
    ProfileBatch batch_;
};

inline IniFile::Batch IniFile::batch() const {
    return Batch(*this);
}

} // namespace kst
