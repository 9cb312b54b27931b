#include "records/record_journal.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>

#include "app/record_paths.h"
#include "app/write_failures.h"
#include "platform/file_system.h"
#include "platform/outside_text.h"
#include "records/record_file.h"
#include "records/record_folder.h"
#include "records/record_io.h"

namespace kst {

namespace {

constexpr std::string_view kFirstLine = "KESTROVA RECORD JOURNAL 1\r\n";
// How older journals named the files: relative to the program folder, inside the data folder.
constexpr std::string_view kOlderPrefix = "DATA\\";

// One of the four statistics files, by its name in the journal's folder (record_folder.h).
std::optional<std::string> fileName(std::string_view name) {
    if (name.substr(0, kOlderPrefix.size()) == kOlderPrefix)
        name.remove_prefix(kOlderPrefix.size());
    for (const char* file : {kStatFile, kStatLogFile, kStatScrFile, kStatGloFile})
        if (name == std::string_view(file).substr(kOlderPrefix.size())) return std::string(name);
    return std::nullopt;
}

const char* kindWord(RecordFileChange::Kind kind) {
    switch (kind) {
    case RecordFileChange::Kind::Write:
        return "WRITE";
    case RecordFileChange::Kind::Append:
        return "APPEND";
    case RecordFileChange::Kind::Delete:
        break;
    }
    return "DELETE";
}

// FNV-1a: the journal's own check that it is whole.
uint64_t checksum(std::string_view bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : bytes)
        hash = (hash ^ c) * 1099511628211ull;
    return hash;
}

std::string checkLine(std::string_view before) {
    char text[40];
    std::snprintf(text, sizeof text, "END %016" PRIx64 "\r\n", checksum(before));
    return text;
}

// Reads "word word ... CR LF" at pos; the words of the line.
std::optional<std::vector<std::string>> readLine(std::string_view bytes, size_t& pos) {
    size_t end = bytes.find("\r\n", pos);
    if (end == std::string_view::npos) return std::nullopt;
    std::vector<std::string> words;
    std::string_view line = bytes.substr(pos, end - pos);
    pos = end + 2;
    while (!line.empty()) {
        size_t blank = line.find(' ');
        words.emplace_back(line.substr(0, blank));
        line.remove_prefix(blank == std::string_view::npos ? line.size() : blank + 1);
    }
    return words;
}

std::optional<uint64_t> number(const std::string& text) {
    if (text.empty() || text.size() > 19 ||
        text.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoull(text);
}

std::string journalPath(const SharedState& st) {
    return fnRecordJournalPath(st);
}

std::string folderOf(const std::string& path) {
    return path.substr(0, path.find_last_of('/') + 1);
}

} // namespace

std::string fnEncodeRecordJournal(const std::vector<RecordFileChange>& changes) {
    size_t size = kFirstLine.size() + 64;
    for (const RecordFileChange& change : changes)
        size += change.file.size() + change.bytes.size() + 64;
    std::string out;
    out.reserve(size);
    out += kFirstLine;
    for (const RecordFileChange& change : changes) {
        out += kindWord(change.kind);
        out += ' ' + change.file;
        if (change.kind == RecordFileChange::Kind::Append)
            out += ' ' + std::to_string(change.appendAt);
        if (change.kind != RecordFileChange::Kind::Delete) {
            out += ' ' + std::to_string(change.bytes.size()) + "\r\n";
            out += change.bytes;
        }
        out += "\r\n";
    }
    out += checkLine(out);
    return out;
}

std::optional<std::vector<RecordFileChange>> fnDecodeRecordJournal(std::string_view bytes) {
    if (bytes.substr(0, kFirstLine.size()) != kFirstLine) return std::nullopt;
    std::vector<RecordFileChange> changes;
    size_t pos = kFirstLine.size();
    for (;;) {
        const size_t lineStart = pos;
        auto words = readLine(bytes, pos);
        if (!words || words->empty()) return std::nullopt;
        const std::string& word = (*words)[0];
        if (word == "END") {
            if (bytes.substr(lineStart) != checkLine(bytes.substr(0, lineStart)))
                return std::nullopt;
            return changes;
        }
        RecordFileChange change;
        const size_t fields = word == "WRITE" ? 3 : word == "APPEND" ? 4 : 2;
        if (word == "APPEND")
            change.kind = RecordFileChange::Kind::Append;
        else if (word == "DELETE")
            change.kind = RecordFileChange::Kind::Delete;
        else if (word != "WRITE")
            return std::nullopt;
        if (words->size() != fields) return std::nullopt;
        auto name = fileName((*words)[1]);
        if (!name) return std::nullopt;
        change.file = std::move(*name);
        if (change.kind != RecordFileChange::Kind::Delete) {
            auto at = number((*words)[2]), size = number(words->back());
            if (!at || !size || *size > bytes.size() - pos) return std::nullopt;
            if (change.kind == RecordFileChange::Kind::Append) change.appendAt = *at;
            change.bytes = std::string(bytes.substr(pos, size_t(*size)));
            pos += size_t(*size);
            if (bytes.substr(pos, 2) != "\r\n") return std::nullopt;
            pos += 2;
        }
        changes.push_back(std::move(change));
    }
}

namespace {

// A file that is gone after it counts as deleted, whoever deleted it.
std::optional<RecordWriteFailure> deleteFile(const std::string& path) {
    if (fnDeleteFile(path)) return std::nullopt;
    const int error = errno;
    if (!fnFileExists(path)) return std::nullopt;
    return RecordWriteFailure{path, error, true};
}

std::optional<RecordWriteFailure> makeChange(const std::string& path,
                                             const RecordFileChange& change) {
    switch (change.kind) {
    case RecordFileChange::Kind::Write:
        if (fnWriteFileAtomic(path, change.bytes)) return std::nullopt;
        break;
    case RecordFileChange::Kind::Append:
        if (fnRecordWriteFrom(path, change.appendAt, change.bytes)) return std::nullopt;
        break;
    case RecordFileChange::Kind::Delete:
        return deleteFile(path);
    }
    return RecordWriteFailure{path, errno, false};
}

} // namespace

void fnReportRecordWriteFailure(SharedState& st, const RecordWriteFailure& failure,
                                std::string_view consequence, WriteLoss loss) {
    const std::string headline = failure.deleting
                                     ? "Error in deleting the file: " + fnOutsideText(failure.path)
                                     : "Unable to write to " + fnOutsideText(failure.path);
    fnReportFileFailure(st, headline, failure.path, failure.error, consequence, loss);
}

bool fnApplyRecordFileChange(SharedState& st, const std::string& path,
                             const RecordFileChange& change) {
    const auto failure = makeChange(path, change);
    if (failure) fnReportRecordWriteFailure(st, *failure, kRecordsNotChangedText);
    return !failure;
}

std::optional<std::string> fnRecordJournalName(const std::string& folder, const std::string& path) {
    const auto target = fnLinkTarget(path);
    if (!target || fnLinkTargetFolder(*target) != folder) return std::nullopt;
    return fileName(std::string_view(*target).substr(target->find_last_of('/') + 1));
}

std::optional<RecordWriteFailure>
fnApplyRecordJournal(SharedState& st, const std::vector<RecordFileChange>& changes) {
    const std::string journal = journalPath(st);
    const std::string folder = folderOf(journal);
    // The files themselves, in the journal's folder: whichever program folder's links lead there.
    for (const RecordFileChange& change : changes)
        if (auto failure = makeChange(folder + change.file, change)) return failure;
    // The files' new names must be on disk before the journal that would repeat them is gone.
    fnRecordSyncFolder(folder);
    return deleteFile(journal);
}

bool fnRecoverRecordJournal(SharedState& st) {
    const std::string journal = journalPath(st);
    std::string bytes;
    switch (fnRecordReadFile(journal, bytes, kRecordJournalLimit)) {
    case RecordRead::Missing:
        return true;
    case RecordRead::Failed:
        fnReportUnreadableRecordFile(st, journal, errno, kRecordsNotChangedText);
        return false;
    case RecordRead::Ok:
        break;
    }
    if (auto changes = fnDecodeRecordJournal(bytes)) {
        const auto failure = fnApplyRecordJournal(st, *changes);
        if (failure)
            fnReportRecordWriteFailure(st, *failure, kRecordChangePendingText, WriteLoss::Kept);
        return !failure;
    }
    // Only a hand-made or damaged file gets here: the journal is put in place whole or not at all.
    fnKeepDamagedCopy(st, journal, bytes);
    fnDeleteFile(journal);
    st.ui->showInfo("The file " + fnOutsideText(journal) +
                    " was damaged: a change of the statistics files it held has not been made.\r"
                    "A copy of the damaged file was kept as " +
                    fnOutsideText(journal + ".bad"));
    return true;
}

bool fnRecordChangePending(const SharedState& st) {
    return fnFileExists(journalPath(st));
}

bool fnReadPendingRecordChange(const SharedState& st,
                               std::optional<std::vector<RecordFileChange>>& changes) {
    changes.reset();
    std::string bytes;
    switch (fnRecordReadFile(journalPath(st), bytes, kRecordJournalLimit)) {
    case RecordRead::Missing:
        return true;
    case RecordRead::Failed:
        return false;
    case RecordRead::Ok:
        break;
    }
    changes = fnDecodeRecordJournal(bytes);
    return true;
}

void fnFinishPendingRecordChange(SharedState& st) {
    if (st.recordLock.depth > 0 || !fnFileExists(journalPath(st))) return;
    const RecordLockGuard lock(st, RecordLockGuard::ForReading);
    if (lock.locked()) fnRecoverRecordJournal(st);
}

} // namespace kst
