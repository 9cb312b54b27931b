// Changes of the statistics files that belong together, such as the four records of one
// finished game, made all or not at all. While a transaction is open every change of a record
// file is only noted (and what is read back is the noted contents); committing writes them: one
// file directly through its temporary file, several through the journal (record_journal.h), so
// that a crash at any moment leaves all of them changed or none.
//
// Transactions nest: an inner one joins the outer, and only the outermost one writes. Any
// failure inside (a file that cannot be read, a copy that cannot be kept) fails the whole.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/shared_state.h"
#include "records/record_file.h"
#include "records/record_io.h"

namespace kst {

// The noted changes of an open transaction, reached through the shared state.
struct RecordChanges {
    enum class State { Written, Appended, Deleted };
    struct File {
        std::string path;
        State state = State::Written;
        std::string bytes;     // Written: the contents; Appended: the bytes added at the end
        uint64_t appendAt = 0; // Appended: the size of the file on disk
    };
    std::vector<File> files; // in the order they were first changed
    bool failed = false;
    // The files start from a journal's change that could not be made yet (record_journal.h): a
    // commit writes it again together with the new changes.
    bool fromJournal = false;
    bool changed = false; // whether anything was noted beyond that

    File* find(const std::string& path);
};

class RecordTransaction {
  public:
    // Takes the record lock and opens or joins the transaction. A change left unfinished in the
    // journal (one that could not be made yet, as on a full disk) is where the transaction starts
    // from: what it reads includes that change, never half of it, and a commit makes it together
    // with the new changes. False (the player was told, unless reading) when another running copy
    // kept the lock.
    explicit RecordTransaction(SharedState& st,
                               RecordLockGuard::Purpose purpose = RecordLockGuard::ForChanging);
    // An outermost transaction that was not committed changes nothing.
    ~RecordTransaction();
    RecordTransaction(const RecordTransaction&) = delete;
    RecordTransaction& operator=(const RecordTransaction&) = delete;
    explicit operator bool() const { return bool(lock_); }

    // The file as the transaction sees it: its noted contents, else the disk's.
    RecordRead read(const std::string& path, std::string& bytes) const;
    // Whether the transaction has changed the file.
    bool changes(const std::string& path) const;
    void write(const std::string& path, std::string bytes);
    void remove(const std::string& path);
    // Adds the bytes at the end of the file, whose size on disk is sizeOnDisk.
    void append(const std::string& path, std::string_view bytes, uint64_t sizeOnDisk);
    void fail();

    // The outermost transaction writes every change; an inner one only says whether nothing
    // has failed so far. False (the player was told) when the change was not made. A change of
    // several files counts as made once its journal is on disk: a file that cannot be written
    // then (a full disk, a read-only file) is reported once, with its cause and that the next
    // start writes it; readers meanwhile read the files as the journal will leave them.
    bool commit();

  private:
    bool startFromPendingChange(RecordLockGuard::Purpose purpose);
    RecordChanges::File& entry(const std::string& path, RecordChanges::State state);

    SharedState& st_;
    RecordLockGuard lock_;
    std::unique_ptr<RecordChanges> own_; // the outermost transaction's changes
    RecordChanges* changes_ = nullptr;
};

// Notes that a transaction open in the shared state has failed; nothing when none is open.
void fnFailRecordTransaction(SharedState& st);

} // namespace kst
