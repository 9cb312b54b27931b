#include "engine/move_log.h"

#include "app/shared_state.h"
#include "app/text_utils.h"

namespace kst {

namespace {

// Where the last entry begins (the log ends in its comma); npos for an empty log.
size_t lastEntryStart(std::string_view log) {
    if (log.empty()) return std::string_view::npos;
    if (log.size() == 1) return 0;
    size_t comma = log.rfind(',', log.size() - 2);
    return comma == std::string_view::npos ? 0 : comma + 1;
}

} // namespace

int fnLogEntryCount(std::string_view log) {
    int n = 0;
    for (char c : log)
        n += c == ',';
    return n;
}

std::string fnLogDropLast(std::string_view log) {
    size_t start = lastEntryStart(log);
    if (start == std::string_view::npos) return {};
    return std::string(log.substr(0, start));
}

std::string fnLogDropPenultimate(std::string_view log) {
    if (fnLogEntryCount(log) < 2) return std::string(log);
    size_t last = lastEntryStart(log);
    size_t before = lastEntryStart(log.substr(0, last));
    return std::string(log.substr(0, before)) + std::string(log.substr(last));
}

std::string fnLogJoinLastTwo(std::string_view log) {
    if (fnLogEntryCount(log) < 2) return std::string(log);
    size_t last = lastEntryStart(log);
    // Drop the comma that ends the second-to-last entry.
    return std::string(log.substr(0, last - 1)) + std::string(log.substr(last));
}

std::string fnLogLast(std::string_view log) {
    size_t start = lastEntryStart(log);
    if (start == std::string_view::npos) return {};
    return std::string(log.substr(start, log.size() - 1 - start));
}

void fnUndoLogSetLast(SharedState& st, int code) {
    if (st.UndoLog.empty()) return;
    st.UndoLog = fnLogDropLast(st.UndoLog) + fnIntToZeroPadStr(code, 3) + ",";
}

void fnUndoLogAddCode(SharedState& st, std::string_view code) {
    if (st.UndoLog.empty()) return;
    st.UndoLog.insert(st.UndoLog.size() - 1, code);
}

int fnLogCountCode(std::string_view log, std::string_view code) {
    int count = 0;
    size_t start = 0;
    while (start < log.size()) {
        size_t end = log.find(',', start);
        if (end == std::string_view::npos) end = log.size();
        for (size_t p = start; p + 3 <= end; p += 3)
            if (log.substr(p, 3) == code) ++count;
        start = end + 1;
    }
    return count;
}

bool fnLogLastHasCode(std::string_view log, std::string_view code) {
    return fnLogCountCode(fnLogLast(log), code) > 0;
}

} // namespace kst
