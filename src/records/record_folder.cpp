#include "records/record_folder.h"

#include "app/record_paths.h"
#include "app/write_failures.h"
#include "platform/file_system.h"
#include "platform/outside_text.h"
#include "records/record_file.h"

namespace kst {

namespace {

std::string nameOf(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

} // namespace

RecordFolder fnRecordFolder(const SharedState& st) {
    RecordFolder where;
    for (const char* name : {kStatFile, kStatLogFile, kStatScrFile, kStatGloFile}) {
        const std::string file = fnProgramPath(st, name);
        const auto target = fnLinkTarget(file);
        // The chain is followed once: its end is no link.
        const auto folder = target ? fnLinkTargetFolder(*target) : std::nullopt;
        if (!folder) {
            where.error = errno;
            where.file = file;
            return where;
        }
        where.leads.emplace_back(file, *folder + nameOf(*target));
        if (where.folder.empty()) where.folder = *folder;
        // The journal names each file by its own name.
        if (*folder != where.folder || nameOf(*target) != nameOf(file)) where.scattered = true;
    }
    if (where.scattered) where.folder.clear();
    return where;
}

std::string fnRecordJournalPath(const SharedState& st) {
    const RecordFolder where = fnRecordFolder(st);
    return where.folder.empty() ? fnProgramPath(st, kStatJournalFile)
                                : where.folder + kStatJournalName;
}

void fnReportNoRecordFolder(SharedState& st, const RecordFolder& where) {
    if (!where.scattered) {
        fnReportWriteFailure(st, where.file, where.error, kRecordsNotChangedText);
        return;
    }
    std::string text = "The statistics files lead to different places:";
    // Each piece appended on its own (GCC 12 warns falsely on "\r" + string).
    for (const auto& [file, target] : where.leads) {
        text.append("\r").append(fnOutsideText(file));
        if (target != file) text.append(", a link to ").append(fnOutsideText(target));
    }
    text += "\rThey are kept only when all four lie in one folder, or all lead into one folder "
            "through links to files of their own names.";
    fnReportFileFailure(st, text, where.leads.front().first, 0, kRecordsNotChangedText);
}

} // namespace kst
