#include "app/write_failures.h"

#include "app/shared_state.h"
#include "platform/outside_text.h"

namespace kst {

void fnReportWriteFailure(SharedState& st, const std::string& path) {
    WriteFailureLog& log = st.writeFailures;
    if (!log.silencedFolder.empty() && path.rfind(log.silencedFolder, 0) == 0) return;
    if (!log.reported.insert(path).second) return;
    st.ui->showInfo("Unable to write to " + fnOutsideText(path));
}

void fnReportUnwritableFolder(SharedState& st, const std::string& folder) {
    WriteFailureLog& log = st.writeFailures;
    if (log.silencedFolder == folder + "/") return;
    log.silencedFolder = folder + "/";
    st.ui->showInfo("Unable to write to " + fnOutsideText(folder) +
                    "\rSettings, statistics and customised games will not be saved in this "
                    "session.");
}

} // namespace kst
