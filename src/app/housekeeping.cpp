#include "app/housekeeping.h"

#include "app/program_paths.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "app/write_failures.h"
#include "platform/file_lock.h"
#include "platform/file_system.h"
#include "platform/orphaned_temp_files.h"
#include "platform/registry_key.h"
#include "records/record_paths.h"

namespace kst {

namespace {

void deleteIfPresent(const SharedState& st, const std::string& relative) {
    std::string path = fnProgramPath(st, relative);
    if (fnFileExists(path)) fnDeleteFile(path);
}

bool present(const SharedState& st, const std::string& relative) {
    return fnFileExists(fnProgramPath(st, relative));
}

void sweepOlderInstallations(const SharedState& st) {
    for (const char* version :
         {"0150", "0200", "0300", "0310", "0320", "0330", "0340", "0350", "0360", "0370", "0400"})
        deleteIfPresent(st, std::string("KSTV") + version + ".DAT");

    if (present(st, "IMAGES\\GAME0000.BMP"))
        for (int n = 0; n <= 100; ++n)
            deleteIfPresent(st, "IMAGES\\GAME" + fnIntToZeroPadStr(n, 4) + ".BMP");

    if (present(st, "IMAGES\\WB001.BMP"))
        for (int n = 0; n <= 25; ++n)
            for (const char* kind : {"WB", "WM", "WP"})
                deleteIfPresent(st,
                                std::string("IMAGES\\") + kind + fnIntToZeroPadStr(n, 3) + ".BMP");

    if (present(st, "IMAGES\\CB001C.BMP")) {
        for (int n = 1; n <= 5; ++n)
            for (const char* suit : {"C", "D", "H", "S"})
                fnDeleteFile(
                    fnProgramPath(st, "IMAGES\\CB" + fnIntToZeroPadStr(n, 3) + suit + ".BMP"));
        for (const char* set : {"CM003", "CL003"})
            for (const char* suit : {"C", "D", "H", "S"})
                fnDeleteFile(fnProgramPath(st, std::string("IMAGES\\") + set + suit + ".BMP"));
    }

    deleteIfPresent(st, "KESTROVA.DLL");
}

} // namespace

bool fnEnsureDataFolder(SharedState& st) {
    std::string folder = fnProgramPath(st, kDataFolder);
    if (!fnDirectoryExists(folder)) fnCreateDirectory(folder);
    if (auto probe = fnGetTempFileName(folder, "kst")) {
        fnDeleteFile(*probe);
        return true;
    }
    fnReportUnwritableFolder(st, folder);
    return false;
}

int fnRemoveOrphanedDataFiles(SharedState& st) {
    // A copy of the program that runs now may be between writing and renaming a file of its own;
    // while it holds the lock, its files and ours cannot be told apart by age. Never wait for it.
    FileLock& lock = st.recordLock;
    const int wait = lock.waitMs;
    lock.waitMs = 0;
    const bool held = fnFileLockAcquire(lock, fnProgramPath(st, kStatLockFile));
    lock.waitMs = wait;
    if (!held) return 0;
    const int removed = fnRemoveOrphanedTempFiles(fnProgramPath(st, kDataFolder));
    fnFileLockRelease(lock);
    return removed;
}

void fnInstallationHousekeeping(SharedState& st) {
    std::string registry = fnProgramPath(st, kRegistryFile);
    if (!fnRegistryKeyExists(registry, kRegistryKey)) fnRegistryCreateKey(registry, kRegistryKey);

    std::string marker = fnProgramPath(st, kVersionMarkerFile);
    if (!fnFileExists(marker)) fnWriteFileAtomic(marker, kVersionMarkerLine);

    sweepOlderInstallations(st);
}

} // namespace kst
