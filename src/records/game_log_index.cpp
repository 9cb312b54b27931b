#include "records/game_log_index.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/program_paths.h"
#include "platform/outside_file.h"
#include "records/record_file.h"
#include "records/record_folder.h"
#include "records/record_journal.h"

namespace kst {

namespace {

// The 1-based columns of a line, shorter past its end, like the window reads them.
std::string_view columns(std::string_view line, size_t position, size_t length) {
    if (position > line.size()) return {};
    return line.substr(position - 1, length);
}

std::string_view trimmedRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string_view trimmed(std::string_view text) {
    text = trimmedRight(text);
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

// Every digit as "0"; at most 15 characters are ever asked for.
std::string_view shape(std::string_view text, char (&buffer)[16]) {
    const size_t n = std::min(text.size(), sizeof buffer);
    for (size_t i = 0; i < n; ++i)
        buffer[i] = text[i] >= '0' && text[i] <= '9' ? '0' : text[i];
    return {buffer, n};
}

} // namespace

GameLogIndex::~GameLogIndex() {
    close();
}

void GameLogIndex::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    diskEnd_ = kWholeFile;
    tail_.clear();
    lines_.clear();
    for (Key key = GameName; key < kKeys; key = Key(key + 1)) {
        texts_[key].clear();
        numbers_[key].clear();
    }
    hasLast_ = false;
}

// What a change left pending in the journal (a full disk kept it from being made) does to the
// log: the file is read up to diskEnd and the tail follows, as it will be once the change is made.
void GameLogIndex::readPendingChange(SharedState& st, const std::string& path) {
    if (!fnRecordChangePending(st)) return;
    std::optional<std::vector<RecordFileChange>> pending;
    if (!fnReadPendingRecordChange(st, pending) || !pending) return;
    const std::string journal = fnRecordJournalPath(st);
    const auto name = fnRecordJournalName(journal.substr(0, journal.find_last_of('/') + 1), path);
    for (const RecordFileChange& change : *pending) {
        if (change.file != name) continue;
        diskEnd_ = change.kind == RecordFileChange::Kind::Append ? change.appendAt : 0;
        tail_ = change.bytes;
    }
}

bool GameLogIndex::open(SharedState& st, const std::string& path) {
    close();
    readPendingChange(st, path);
    Reader reader(*this);
    fd_ = fnOpenOutsideFile(path, kRecordFileLimit);
    if (fd_ < 0) {
        if (errno != ENOENT) {
            fnReportUnreadableRecordFile(st, path, errno, kRecordsNotShownText);
            return false;
        }
        reader.feed(tail_);
        reader.finish();
        return true;
    }
    struct stat info {};
    // Lines are 149 bytes with their line end: room for all of them at once.
    if (::fstat(fd_, &info) == 0) lines_.reserve(size_t(info.st_size) / 140 + 1);
    std::string block(1 << 20, '\0');
    while (reader.at < diskEnd_) {
        const size_t want = size_t(std::min<uint64_t>(block.size(), diskEnd_ - reader.at));
        ssize_t n = ::read(fd_, block.data(), want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            fnReportUnreadableRecordFile(st, path, errno, kRecordsNotShownText);
            lines_.clear();
            return false;
        }
        if (n == 0) break;
        reader.feed(std::string_view(block.data(), size_t(n)));
    }
    if (diskEnd_ != kWholeFile) {
        diskEnd_ = reader.at; // a file shorter than the change expects gets the tail at its end
        reader.feed(tail_);
    }
    reader.finish();
    return true;
}

void GameLogIndex::Reader::feed(std::string_view bytes) {
    size_t pos = 0;
    for (size_t lf; (lf = bytes.find('\n', pos)) != std::string_view::npos; pos = lf + 1) {
        std::string_view text = bytes.substr(pos, lf - pos);
        if (!carried.empty()) {
            carried += text;
            index.addLine(carriedAt, carried);
            carried.clear();
        } else {
            index.addLine(at + pos, text);
        }
    }
    if (pos < bytes.size()) {
        if (carried.empty()) carriedAt = at + pos;
        carried += bytes.substr(pos);
    }
    at += bytes.size();
}

void GameLogIndex::Reader::finish() {
    if (!carried.empty()) index.addLine(carriedAt, carried);
    carried.clear();
}

void GameLogIndex::addLine(uint64_t offset, std::string_view text) {
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text.empty()) return;
    Line line;
    line.offset = offset;
    line.length = uint32_t(std::min<size_t>(text.size(), UINT32_MAX));
    char buffer[16];
    line.keys[GameName] = intern(GameName, trimmedRight(columns(text, 31, 50)));
    line.keys[Player] = intern(Player, trimmedRight(columns(text, 82, 30)));
    line.keys[Date] = intern(Date, columns(text, 1, 8));
    line.keys[Start] = intern(Start, shape(columns(text, 10, 5), buffer));
    line.keys[Result] = intern(Result, columns(text, 113, 4));
    line.keys[Time] = intern(Time, shape(columns(text, 19, 6), buffer));
    line.keys[Score] = intern(Score, shape(trimmed(columns(text, 121, 6)), buffer));
    line.keys[DealNumber] = intern(DealNumber, shape(trimmedRight(columns(text, 128, 15)), buffer));
    lines_.push_back(line);
    last_ = line.keys;
    hasLast_ = true;
}

uint32_t GameLogIndex::intern(Key key, std::string_view text) {
    if (hasLast_ && texts_[key][last_[key]] == text) return last_[key];
    // Most keys have a handful of texts; comparing is quicker than hashing then.
    const std::vector<std::string>& texts = texts_[key];
    if (texts.size() <= 8) {
        for (size_t i = 0; i < texts.size(); ++i)
            if (texts[i] == text) return uint32_t(i);
    }
    auto it = numbers_[key].find(text);
    if (it != numbers_[key].end()) return it->second;
    const auto number = uint32_t(texts_[key].size());
    texts_[key].emplace_back(text);
    numbers_[key].emplace(std::string(text), number);
    return number;
}

std::optional<uint32_t> GameLogIndex::findKey(Key key, std::string_view text) const {
    auto it = numbers_[key].find(text);
    if (it == numbers_[key].end()) return std::nullopt;
    return it->second;
}

std::string GameLogIndex::line(size_t index) const {
    const Line& line = lines_[index];
    if (line.offset >= diskEnd_) return tail_.substr(size_t(line.offset - diskEnd_), line.length);
    std::string text(line.length, '\0');
    size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::pread(fd_, text.data() + done, text.size() - done, off_t(line.offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += size_t(n);
    }
    text.resize(done);
    return text;
}

} // namespace kst
