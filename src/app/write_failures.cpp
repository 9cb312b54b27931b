#include "app/write_failures.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "app/shared_state.h"
#include "platform/file_system.h"
#include "platform/outside_file.h"
#include "platform/outside_text.h"

namespace kst {

namespace {

// Permissions that stop the write at the file itself or at its folder. The mode bits count too:
// root on a shared disk is refused by them like anyone, though the system would let it pass here.
std::string permissionCause(const std::string& path) {
    struct stat info {};
    const auto refuses = [&](int access, mode_t bits) {
        return ::access(path.c_str(), access) != 0 || (info.st_mode & bits) == 0;
    };
    if (::stat(path.c_str(), &info) != 0 || S_ISDIR(info.st_mode) || !refuses(W_OK, 0222))
        return "The folder is read-only (permission denied).";
    if (refuses(R_OK, 0444)) return "The file may not be opened (permission denied).";
    return "The file is read-only (permission denied).";
}

std::string joined(std::string text, const std::string& line) {
    if (!line.empty()) text += "\r" + line;
    return text;
}

// Whether the text is to be shown now: once a run, or once in each players' action.
bool firstTelling(WriteFailureLog& log, const std::string& text, bool eachAction) {
    const bool fresh = log.reported.insert(text).second;
    return eachAction ? log.toldInAction.insert(text).second : fresh;
}

} // namespace

std::string fnWriteFailureCause(int error, const std::string& path) {
    switch (error) {
    case 0:
        return {};
    case ENOSPC:
        return "The disk is full.";
    case EDQUOT:
        return "The disk quota is used up.";
    case EROFS:
        return "The disk is read-only.";
    case EACCES:
    case EPERM:
        return permissionCause(path);
    case EISDIR:
        return "A folder stands in the file's place.";
    case kNotARegularFile:
        return "A pipe or a device stands in the file's place.";
    case kForeignLink:
        return "The file is a link of another user, which the program does not follow.";
    case ENOENT:
        return "The folder does not exist.";
    case ENOTDIR:
        return "A file stands in the folder's place.";
    case EMFILE:
    case ENFILE:
        return "Too many files are open.";
    case EFBIG:
        return "The file is larger than the system allows.";
    case EIO:
        return "The disk reported an error.";
    case EWOULDBLOCK:
        // The settings lock gives up waiting with this: only another running copy holds it.
        return "Another running copy of the program kept the file locked.";
    default:
        break;
    }
    std::string text = std::strerror(error);
    return text + ".";
}

std::string fnReadFailureCause(int error, const std::string& path) {
    if (error == EACCES || error == EPERM) return "The file may not be opened (permission denied).";
    // Refused by the program before reading (outside_file.h).
    if (error == EFBIG) return "The file is far larger than any file of its kind.";
    return fnWriteFailureCause(error, path);
}

PlayersAction::PlayersAction(SharedState& st) : st_(st) {
    if (st_.writeFailures.playersActions++ == 0) st_.writeFailures.toldInAction.clear();
}

PlayersAction::~PlayersAction() {
    --st_.writeFailures.playersActions;
}

void fnReportWriteFailure(SharedState& st, const std::string& path, int error,
                          std::string_view consequence, WriteLoss loss) {
    fnReportFileFailure(st, "Unable to write to " + fnOutsideText(path), path, error, consequence,
                        loss);
}

void fnReportFileFailure(SharedState& st, const std::string& headline, const std::string& path,
                         int error, std::string_view consequence, WriteLoss loss) {
    WriteFailureLog& log = st.writeFailures;
    // The folder's message told already that nothing in it will be saved in this session.
    if (!log.silencedFolder.empty() && path.rfind(log.silencedFolder, 0) == 0) return;
    const bool eachTime = loss == WriteLoss::Lost && log.playersActions > 0;
    if (eachTime && consequence.empty()) consequence = kChoiceNotSavedText;
    const std::string text =
        joined(joined(headline, fnWriteFailureCause(error, path)), std::string(consequence));
    if (!firstTelling(log, text, eachTime)) return;
    st.ui->showInfo(text);
}

void fnReportUnreadableFile(SharedState& st, const std::string& path, int error,
                            std::string_view consequence) {
    const std::string text =
        joined(joined("Cannot open file " + fnOutsideText(path), fnReadFailureCause(error, path)),
               std::string(consequence));
    WriteFailureLog& log = st.writeFailures;
    log.reported.insert(
        joined("Unable to write to " + fnOutsideText(path), fnWriteFailureCause(error, path)));
    if (log.reported.insert(text).second) st.ui->showInfo(text);
}

void fnReportUnwritableFolder(SharedState& st, const std::string& folder, int error) {
    WriteFailureLog& log = st.writeFailures;
    if (log.silencedFolder == folder + "/") return;
    log.silencedFolder = folder + "/";
    st.ui->showInfo(
        joined("Unable to write to " + fnOutsideText(folder), fnWriteFailureCause(error, folder)) +
        "\rSettings, statistics and customised games will not be saved in this "
        "session.");
}

} // namespace kst
