#include "records/record_transaction.h"

#include "app/record_paths.h"
#include "app/write_failures.h"
#include "platform/file_system.h"
#include "records/record_folder.h"
#include "records/record_io.h"
#include "records/record_journal.h"

namespace kst {

namespace {

std::string folderOf(const std::string& path) {
    return path.substr(0, path.find_last_of('/') + 1);
}

// The path under which a transaction notes the file a journal names: that of the statistics file
// of this program folder that leads to it, or else its own (a file of another program folder that
// shares the folder).
std::string notedPath(const SharedState& st, const std::string& folder, const std::string& name) {
    for (const char* file : {kStatFile, kStatLogFile, kStatScrFile, kStatGloFile}) {
        const std::string path = fnProgramPath(st, file);
        if (fnRecordJournalName(folder, path) == name) return path;
    }
    return folder + name;
}

// Takes the file's noted bytes.
RecordFileChange changeOf(RecordChanges::File& file, std::string name) {
    RecordFileChange change;
    change.file = std::move(name);
    change.bytes = std::move(file.bytes);
    switch (file.state) {
    case RecordChanges::State::Written:
        change.kind = RecordFileChange::Kind::Write;
        break;
    case RecordChanges::State::Appended:
        change.kind = RecordFileChange::Kind::Append;
        change.appendAt = file.appendAt;
        break;
    case RecordChanges::State::Deleted:
        change.kind = RecordFileChange::Kind::Delete;
        break;
    }
    return change;
}

} // namespace

RecordChanges::File* RecordChanges::find(const std::string& path) {
    for (File& file : files)
        if (file.path == path) return &file;
    return nullptr;
}

RecordTransaction::RecordTransaction(SharedState& st, RecordLockGuard::Purpose purpose)
    : st_(st), lock_(st, purpose) {
    if (!lock_) return;
    if (!st.recordChanges) {
        own_ = std::make_unique<RecordChanges>();
        st.recordChanges = own_.get();
        if (!startFromPendingChange(purpose)) own_->failed = true;
    }
    changes_ = st.recordChanges;
}

bool RecordTransaction::startFromPendingChange(RecordLockGuard::Purpose purpose) {
    if (!fnRecordChangePending(st_)) return true;
    std::optional<std::vector<RecordFileChange>> pending;
    if (!fnReadPendingRecordChange(st_, pending)) {
        // A reader goes on with the files as they are on disk.
        fnReportUnreadableRecordFile(st_, fnRecordJournalPath(st_), errno,
                                     purpose == RecordLockGuard::ForReading
                                         ? kPendingChangeNotShownText
                                         : kRecordsNotChangedText);
        return false;
    }
    if (!pending) return true; // damaged: set aside when the lock was taken, or it changes nothing
    const std::string folder = folderOf(fnRecordJournalPath(st_));
    for (RecordFileChange& change : *pending) {
        RecordChanges::File& file = own_->files.emplace_back();
        file.path = notedPath(st_, folder, change.file);
        file.bytes = std::move(change.bytes);
        file.appendAt = change.appendAt;
        switch (change.kind) {
        case RecordFileChange::Kind::Write:
            file.state = RecordChanges::State::Written;
            break;
        case RecordFileChange::Kind::Append:
            file.state = RecordChanges::State::Appended;
            break;
        case RecordFileChange::Kind::Delete:
            file.state = RecordChanges::State::Deleted;
            break;
        }
    }
    own_->fromJournal = true;
    return true;
}

RecordTransaction::~RecordTransaction() {
    if (own_ && st_.recordChanges == own_.get()) st_.recordChanges = nullptr;
}

RecordRead RecordTransaction::read(const std::string& path, std::string& bytes) const {
    const RecordChanges::File* file = changes_ ? changes_->find(path) : nullptr;
    if (!file) return fnRecordReadFile(path, bytes);
    switch (file->state) {
    case RecordChanges::State::Written:
        bytes = file->bytes;
        return RecordRead::Ok;
    case RecordChanges::State::Deleted:
        bytes.clear();
        return RecordRead::Missing;
    case RecordChanges::State::Appended:
        break;
    }
    RecordRead onDisk = fnRecordReadFile(path, bytes);
    if (onDisk == RecordRead::Failed) return onDisk;
    // The bytes go at their place: an append that was made in part or whole is not made twice.
    if (bytes.size() > file->appendAt) bytes.resize(size_t(file->appendAt));
    bytes += file->bytes;
    return RecordRead::Ok;
}

bool RecordTransaction::changes(const std::string& path) const {
    return changes_ && changes_->find(path);
}

RecordChanges::File& RecordTransaction::entry(const std::string& path, RecordChanges::State state) {
    RecordChanges::File* file = changes_->find(path);
    if (file) return *file;
    RecordChanges::File& added = changes_->files.emplace_back();
    added.path = path;
    added.state = state;
    return added;
}

void RecordTransaction::write(const std::string& path, std::string bytes) {
    if (!changes_) return;
    changes_->changed = true;
    RecordChanges::File& file = entry(path, RecordChanges::State::Written);
    file.state = RecordChanges::State::Written;
    file.bytes = std::move(bytes);
}

void RecordTransaction::remove(const std::string& path) {
    if (!changes_) return;
    changes_->changed = true;
    RecordChanges::File& file = entry(path, RecordChanges::State::Deleted);
    file.state = RecordChanges::State::Deleted;
    file.bytes.clear();
}

void RecordTransaction::append(const std::string& path, std::string_view bytes,
                               uint64_t sizeOnDisk) {
    if (!changes_) return;
    changes_->changed = true;
    const bool noted = changes_->find(path);
    RecordChanges::File& file = entry(path, RecordChanges::State::Appended);
    if (!noted) file.appendAt = sizeOnDisk;
    // A deleted file starts again empty.
    if (file.state == RecordChanges::State::Deleted) file.state = RecordChanges::State::Written;
    file.bytes += bytes;
}

void RecordTransaction::fail() {
    if (changes_) changes_->failed = true;
}

bool RecordTransaction::commit() {
    if (!changes_) return false;
    if (!own_) return !changes_->failed;
    st_.recordChanges = nullptr;
    const std::unique_ptr<RecordChanges> changes = std::move(own_);
    changes_ = nullptr;
    if (changes->failed) return false;
    // A pending change read through and nothing added: its journal stays for whoever can make it.
    if (!changes->changed) return true;
    if (!fnRecordLockHeldForWriting(st_)) return false;
    // A damaged journal found on the way changes nothing; it is set aside before the new change.
    if (!changes->fromJournal && fnRecordChangePending(st_) && !fnRecoverRecordJournal(st_))
        return false;
    std::vector<RecordChanges::File>& files = changes->files;
    // Every file is changed where it leads, in the folder of the lock and the journal.
    const std::string journalPath = fnRecordJournalPath(st_);
    const std::string folder = folderOf(journalPath);
    std::vector<RecordFileChange> journal;
    for (RecordChanges::File& file : files) {
        auto name = fnRecordJournalName(folder, file.path);
        // Only the statistics files change here; nothing else calls for it.
        if (!name) {
            fnReportWriteFailure(st_, file.path, 0, kRecordsNotChangedText);
            return false;
        }
        journal.push_back(changeOf(file, *name));
    }
    // One file alone changes safely on its own: a new file by rename, a deletion at once.
    if (journal.size() == 1 && journal[0].kind != RecordFileChange::Kind::Append &&
        !changes->fromJournal)
        return fnApplyRecordFileChange(st_, folder + journal[0].file, journal[0]);

    if (!fnWriteFileAtomic(journalPath, fnEncodeRecordJournal(journal))) {
        fnReportWriteFailure(st_, journalPath, errno, kRecordsNotChangedText);
        return false;
    }
    fnRecordSyncFolder(folder);
    // From here on the change is made: every reader goes by the journal, and what cannot be
    // written now is written by the next change or the next start.
    if (auto failure = fnApplyRecordJournal(st_, journal))
        fnReportRecordWriteFailure(st_, *failure, kRecordChangePendingText, WriteLoss::Kept);
    return true;
}

void fnFailRecordTransaction(SharedState& st) {
    if (st.recordChanges) st.recordChanges->failed = true;
}

} // namespace kst
