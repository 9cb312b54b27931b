#include "records/game_log.h"

#include "app/text_utils.h"
#include "app/write_failures.h"
#include "records/record_file.h"
#include "records/record_io.h"
#include "records/record_numbers.h"
#include "records/record_paths.h"
#include "records/record_text.h"

namespace kst {

std::string fnMakeGameLogLine(const SharedState& st, bool won, int64_t seconds,
                              const LocalDateTime& end) {
    auto field = [&](int position, int width) { return fnGetPrefField(st.prefs, position, width); };
    std::string line;
    line += fnDateText(end) + " ";
    line += fnTimeText(end) + " ";
    line += fnIntToZeroPadStr(seconds, 6) + " ";
    line += fnIntToZeroPadStr(fnCurrentGameId(st), 4) + " ";
    line += fnPadRight(field(pref::GameName, pref::GameNameW), 50) + " ";
    line += fnPadRight(field(pref::UserDefault, pref::UserDefaultW), 30) + " ";
    line += won ? "Won  " : "Lost ";
    line += fnPadRight(field(pref::ScoringMode, pref::ScoringModeW), 2) + " ";
    line += fnPadRight(field(pref::Score, pref::ScoreW), 6) + " ";
    line += fnPadRight(field(pref::DealNumber, pref::DealNumberW), 15) + " ";
    line += kRecordsVersion;
    return line;
}

bool fnAppendGameLog(SharedState& st, bool won, int64_t seconds, const LocalDateTime& end) {
    const std::string file = fnProgramPath(st, kStatLogFile);
    const std::string line = fnMakeGameLogLine(st, won, seconds, end) + std::string(rectext::kCrLf);
    RecordLockGuard lock(st);
    if (!lock) return false;
    std::string bytes;
    if (fnRecordReadFile(file, bytes) != RecordRead::Failed &&
        !rectext::hasDamagedLineEnds(bytes)) {
        // The usual case: only the new line is written.
        if (fnRecordAppendFile(file, line)) return true;
        fnReportWriteFailure(st, file);
        return false;
    }
    // Unreadable or damaged: the general path reports it or repairs it along with the new line.
    return fnEditRecordFile(st, file, [&](std::string& text, bool) {
        text += line;
        return true;
    });
}

std::optional<int> fnGameLogLineGameId(std::string_view line) {
    auto id = fnRecordNumber(line, 26, 4);
    if (!id) return std::nullopt;
    return int(*id);
}

std::string fnGameLogLinePlayer(std::string_view line) {
    return fnTrimRight(fnRecordColumns(line, 82, 30));
}

} // namespace kst
