#include "records/record_file.h"

#include "app/record_paths.h"
#include "app/settings_file.h"
#include "app/text_utils.h"
#include "app/write_failures.h"
#include "platform/file_system.h"
#include "platform/outside_text.h"
#include "records/record_folder.h"
#include "records/record_io.h"
#include "records/record_journal.h"
#include "records/record_text.h"
#include "records/record_transaction.h"

namespace kst {

namespace {

std::string trimmed(const std::string& value) {
    return fnTrimRight(value);
}

bool createWithContents(SharedState& st, const std::string& file, const std::string& contents) {
    bool created = false;
    const bool written = fnEditRecordFile(st, file, [&](std::string& bytes, bool existed) {
        if (existed) return false;
        bytes = contents;
        created = true;
        return true;
    });
    return created && written;
}

} // namespace

void fnReportUnreadableRecordFile(SharedState& st, const std::string& file, int error,
                                  std::string_view consequence, std::string_view headline) {
    std::string text = std::string(headline) + fnOutsideText(file);
    // Each line appended on its own (GCC 12 warns falsely on "\r" + string).
    for (const std::string& line : {fnReadFailureCause(error, file), std::string(consequence)})
        if (!line.empty()) text.append("\r").append(line);
    st.ui->showInfo(text);
}

RecordLockGuard::RecordLockGuard(SharedState& st, Purpose purpose) : st_(st) {
    RecordLockState& state = st.recordLock;
    if (state.depth > 0) {
        ++state.depth;
        held_ = locked_ = true;
        return;
    }
    const RecordFolder where = fnRecordFolder(st);
    state.error = where.error;
    state.scattered = where.scattered;
    state.file = where.file;
    // Without one folder the files can still be read; what is to be written is refused then
    // (fnRecordLockHeldForWriting). Only another copy's lock keeps even the readers out, as that
    // copy may be midway through a change.
    held_ = true;
    if (where.folder.empty()) return;
    lock_ = std::make_unique<FolderLock>(where.folder, std::chrono::milliseconds(state.waitMs));
    if (lock_->held()) {
        ++state.depth;
        locked_ = true;
        return;
    }
    state.error = lock_->error();
    state.file = where.folder.substr(0, where.folder.size() - 1);
    lock_.reset();
    held_ = state.error != EWOULDBLOCK;
    if (!held_ && purpose == ForChanging)
        st.ui->showInfo("The statistics files are in use by another running copy of " +
                        std::string(kProgramName) + ".\rThis change could not be saved.");
}

RecordLockGuard::~RecordLockGuard() {
    if (locked_) --st_.recordLock.depth;
}

bool fnRecordLockHeldForWriting(SharedState& st) {
    const RecordLockState& lock = st.recordLock;
    if (lock.depth > 0) return true;
    if (lock.scattered || lock.error == kForeignLink || lock.error == ELOOP)
        fnReportNoRecordFolder(st, fnRecordFolder(st));
    else if (lock.error != 0 && lock.error != EWOULDBLOCK)
        fnReportWriteFailure(st, lock.file, lock.error, kRecordsNotChangedText);
    return false;
}

namespace {

RecordRead readRecordBytes(SharedState& st, const std::string& file, std::string& bytes,
                           std::string_view headline) {
    RecordRead read = RecordRead::Failed;
    if (st.recordChanges || fnRecordChangePending(st)) {
        // Read as a transaction sees the files, with a pending change that could not be made yet.
        RecordTransaction transaction(st, RecordLockGuard::ForReading);
        read = transaction ? transaction.read(file, bytes) : fnRecordReadFile(file, bytes);
    } else {
        read = fnRecordReadFile(file, bytes);
    }
    if (read != RecordRead::Failed) return read;
    const int error = errno;
    // A change that goes by what it read is not made without it.
    const bool changing = st.recordChanges != nullptr;
    fnFailRecordTransaction(st);
    fnReportUnreadableRecordFile(
        st, file, error, changing ? kRecordsNotChangedText : kRecordsNotShownText, headline);
    return read;
}

} // namespace

bool fnReadRecordBytes(SharedState& st, const std::string& file, std::string& bytes) {
    return readRecordBytes(st, file, bytes, kCannotOpenFileText) == RecordRead::Ok;
}

bool fnKeepDamagedCopy(SharedState& st, const std::string& file, const std::string& bytes) {
    const RecordLockGuard lock(st);
    if (lock && fnRecordLockHeldForWriting(st)) {
        if (fnWriteFileAtomic(file + ".bad", bytes)) return true;
        fnReportWriteFailure(st, file + ".bad", errno, kRecordsNotChangedText);
    }
    fnFailRecordTransaction(st);
    return false;
}

bool fnEditRecordFile(SharedState& st, const std::string& file,
                      const std::function<bool(std::string& bytes, bool existed)>& change,
                      std::string_view whenUnreadable) {
    RecordTransaction transaction(st);
    if (!transaction) return false;
    std::string onDisk;
    bool existed = false;
    switch (transaction.read(file, onDisk)) {
    case RecordRead::Ok:
        existed = true;
        break;
    case RecordRead::Missing:
        break;
    case RecordRead::Failed:
        fnReportUnreadableRecordFile(st, file, errno, whenUnreadable);
        transaction.fail();
        return false;
    }
    const bool damaged = rectext::hasDamagedLineEnds(onDisk);
    const std::string repaired = damaged ? rectext::normaliseLineEnds(onDisk) : onDisk;
    std::string bytes = repaired;
    if (!change(bytes, existed)) {
        // Nothing to change; a damaged file is still repaired.
        if (!existed) return transaction.commit();
        bytes = repaired;
    }
    if (existed && bytes == onDisk) return transaction.commit();
    if (damaged && !fnKeepDamagedCopy(st, file, onDisk)) return false;
    transaction.write(file, std::move(bytes));
    if (!transaction.commit()) return false;
    if (damaged)
        st.ui->showInfo("The file " + fnOutsideText(file) +
                        " was damaged (cut off or with wrong line ends) and has been repaired.\r"
                        "A copy of the damaged file was kept as " +
                        fnOutsideText(file + ".bad"));
    return true;
}

bool fnDeleteRecordFile(SharedState& st, const std::string& file) {
    RecordTransaction transaction(st);
    if (!transaction) return false;
    transaction.remove(file);
    return transaction.commit();
}

RecordRead fnOpenRecordFile(SharedState& st, const std::string& file, RecordFileHandle& handle,
                            std::string_view headline) {
    handle.path = file;
    const RecordRead read = readRecordBytes(st, file, handle.bytes, headline);
    handle.open = read == RecordRead::Ok;
    return read;
}

bool fnFindSection(const RecordFileHandle& handle, const std::string& header, int64_t& offset) {
    offset = -1;
    if (!handle.open || header.size() < 2) return false;
    auto span = rectext::findSection(handle.bytes, header.substr(1, header.size() - 2));
    if (!span) return false;
    offset = int64_t(span->header);
    return true;
}

bool fnFindSection(SharedState& st, const std::string& file, const std::string& header,
                   int64_t& offset) {
    RecordFileHandle handle;
    fnOpenRecordFile(st, file, handle);
    return fnFindSection(handle, header, offset);
}

bool fnReadKeys(SharedState& st, const std::string& file, const std::string& section,
                const std::vector<std::string>& keys, const std::vector<std::string>& defaults,
                std::vector<std::string>& values) {
    std::string bytes;
    fnReadRecordBytes(st, file, bytes);
    return rectext::readKeys(bytes, section, keys, defaults, values);
}

bool fnReadKey(const RecordFileHandle& handle, const std::string& section, const std::string& key,
               const std::string& defaultValue, std::string& value) {
    value = defaultValue;
    if (!handle.open) return false;
    auto stored = rectext::readKey(handle.bytes, section, key);
    if (!stored) return false;
    value = trimmed(*stored);
    return true;
}

bool fnReadKey(SharedState& st, const std::string& file, const std::string& section,
               const std::string& key, const std::string& defaultValue, std::string& value) {
    RecordFileHandle handle;
    fnOpenRecordFile(st, file, handle);
    return fnReadKey(handle, section, key, defaultValue, value);
}

void fnReadSectionNames(SharedState& st, const std::string& file, std::vector<std::string>& out) {
    std::string bytes;
    fnReadRecordBytes(st, file, bytes);
    out = rectext::sectionNames(bytes);
}

void fnReadSectionLines(SharedState& st, const std::string& file, const std::string& section,
                        std::vector<std::string>& out) {
    std::string bytes;
    fnReadRecordBytes(st, file, bytes);
    out = rectext::sectionLines(bytes, section);
}

bool fnWriteKey(SharedState& st, const std::string& file, const std::string& section,
                const std::string& key, const std::string& value) {
    return fnEditRecordFile(st, file, [&](std::string& bytes, bool) {
        rectext::writeKey(bytes, section, key, value);
        return true;
    });
}

bool fnOverwriteSectionInPlace(SharedState& st, const std::string& file, const std::string& section,
                               const std::vector<std::string>& keys,
                               const std::vector<std::string>& values) {
    return fnEditRecordFile(st, file, [&](std::string& bytes, bool) {
        rectext::overwriteSection(bytes, section, keys, values);
        return true;
    });
}

bool fnAppendSection(SharedState& st, const std::string& file, const std::string& section,
                     const std::vector<std::string>& keys, const std::vector<std::string>& values) {
    return fnEditRecordFile(st, file, [&](std::string& bytes, bool) {
        rectext::appendSection(bytes, section, keys, values);
        return true;
    });
}

bool fnReplaceSection(SharedState& st, const std::string& file, const std::string& section,
                      const std::vector<std::string>& keys,
                      const std::vector<std::string>& values) {
    return fnEditRecordFile(st, file, [&](std::string& bytes, bool) {
        rectext::replaceSection(bytes, section, keys, values);
        return true;
    });
}

bool fnReplaceInFile(SharedState& st, const std::string& file, int column, const std::string& old,
                     const std::string& replacement) {
    bool present = false;
    bool written = fnEditRecordFile(st, file, [&](std::string& bytes, bool existed) {
        present = existed;
        if (!existed) return false;
        rectext::replaceAtColumn(bytes, column, old, replacement);
        return true;
    });
    return present && written;
}

bool fnCreateFileIfMissing(SharedState& st, const std::string& file) {
    return createWithContents(st, file, "");
}

bool fnEnsureStatFile(SharedState& st) {
    return createWithContents(st, fnProgramPath(st, kStatFile), kVersionHeader);
}

bool fnEnsureStatScrFile(SharedState& st) {
    return createWithContents(st, fnProgramPath(st, kStatScrFile), kVersionHeader);
}

bool fnUpgradeStatScrFile(SharedState& st) {
    const std::string file = fnProgramPath(st, kStatScrFile);
    if (!fnFileExists(file)) return false;
    bool upgraded = false;
    fnEditRecordFile(st, file, [&](std::string& bytes, bool existed) {
        if (!existed) return false;
        std::string version = "0000";
        if (auto stored = rectext::readKey(bytes, "Version", "Version")) version = trimmed(*stored);
        if (version >= "0300") return false;
        std::string out = std::string(kVersionHeader) + "\r\n";
        for (const rectext::Line& line : rectext::splitLines(bytes)) {
            std::string text(rectext::lineText(bytes, line));
            if (text.rfind("[Version]", 0) == 0 || text.rfind("Version=", 0) == 0) continue;
            // Entries of the old format lacked the end marker that keeps their trailing blanks.
            if (text.rfind('0', 0) == 0) text = fnPadRight(text, 89) + " x";
            out += text;
            out += rectext::kCrLf;
        }
        bytes = out;
        upgraded = true;
        return true;
    });
    // Two values that older versions stored as "S" mean "Y" now; mended whenever the hi-score
    // file exists, upgraded or not.
    IniFile settings = fnSettingsFile(st);
    const IniFile::Batch once = settings.batch();
    for (const char* key : {"Cards_Animate", "ConfirmQuit"})
        if (settings.readString(kSectionPreference, key, "") == "S")
            settings.writeString(kSectionPreference, key, "Y");
    return upgraded;
}

} // namespace kst
