#include "records/game_log.h"

#include "app/record_paths.h"
#include "app/text_utils.h"
#include "records/record_file.h"
#include "records/record_io.h"
#include "records/record_numbers.h"
#include "records/record_text.h"
#include "records/record_transaction.h"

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
    RecordTransaction transaction(st);
    if (!transaction) return false;
    uint64_t size = 0;
    if (!transaction.changes(file)) {
        // The log grows for years: only its end is looked at. A last line without its line end
        // (a cut-off file) would spoil the new line; the general path repairs it first.
        std::string last;
        const RecordRead read = fnRecordReadEnd(file, 2, size, last);
        if (read == RecordRead::Failed) {
            fnReportUnreadableRecordFile(st, file, errno, kRecordsNotChangedText);
            transaction.fail();
            return false;
        }
        if (read == RecordRead::Ok && size > 0 && last != rectext::kCrLf) {
            auto addLine = [&](std::string& text, bool) {
                text += line;
                return true;
            };
            return fnEditRecordFile(st, file, addLine) && transaction.commit();
        }
    }
    transaction.append(file, line, size);
    return transaction.commit();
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
