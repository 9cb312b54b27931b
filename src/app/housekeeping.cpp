#include "app/housekeeping.h"

#include <chrono>
#include <set>

#include "app/custom_games.h"
#include "app/program_paths.h"
#include "app/record_paths.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "app/write_failures.h"
#include "platform/file_names.h"
#include "platform/file_system.h"
#include "platform/folder_lock.h"
#include "platform/orphaned_temp_files.h"
#include "platform/registry_key.h"

namespace kst {

namespace {

void deleteIfPresent(const std::string& path) {
    if (fnFileExists(path)) fnDeleteFile(path);
}

void sweepOlderInstallations(const SharedState& st) {
    // An older installation's files were named on a desktop that ignores case.
    const auto programFile = [&](const std::string& name) {
        return fnFileNameAnyCase(fnProgramPath(st, name));
    };
    for (const char* version :
         {"0150", "0200", "0300", "0310", "0320", "0330", "0340", "0350", "0360", "0370", "0400"})
        deleteIfPresent(programFile(std::string("KSTV") + version + ".DAT"));

    // The older pictures lay in the folder our own pictures use now.
    const std::string images = fnFolderNameAnyCase(fnProgramPath(st, "IMAGES"));
    const auto picture = [&](const std::string& name) {
        return fnFileNameAnyCase(images + "/" + name + ".BMP");
    };
    const auto present = [&](const std::string& name) { return fnFileExists(picture(name)); };

    if (present("GAME0000"))
        for (int n = 0; n <= 100; ++n)
            deleteIfPresent(picture("GAME" + fnIntToZeroPadStr(n, 4)));

    if (present("WB001"))
        for (int n = 0; n <= 25; ++n)
            for (const char* kind : {"WB", "WM", "WP"})
                deleteIfPresent(picture(kind + fnIntToZeroPadStr(n, 3)));

    if (present("CB001C")) {
        for (int n = 1; n <= 5; ++n)
            for (const char* suit : {"C", "D", "H", "S"})
                fnDeleteFile(picture("CB" + fnIntToZeroPadStr(n, 3) + suit));
        for (const char* set : {"CM003", "CL003"})
            for (const char* suit : {"C", "D", "H", "S"})
                fnDeleteFile(picture(std::string(set) + suit));
    }

    deleteIfPresent(programFile("KESTROVA.DLL"));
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

int fnRemoveOrphanedTempFiles(SharedState& st) {
    // A copy of the program that runs now may be between writing and renaming a file of its own;
    // while it holds the data folder's lock, its files and ours cannot be told apart by age. Never
    // wait for it.
    constexpr std::chrono::milliseconds kNoWait{0};
    const std::string data = fnProgramPath(st, kDataFolder) + "/";
    const FolderLock lock(data, kNoWait);
    if (!lock.held()) return 0;
    // The program folder holds the version marker, written like every other file.
    int removed = fnRemoveOrphanedTempFiles(data, TempFolder::Data) +
                  fnRemoveOrphanedTempFiles(fnProgramPath(st, ""), TempFolder::Program);
    // A file that leads into another folder is written there, beside the file it leads to.
    std::set<std::string> cleaned{lock.folder(), FolderLock::folderOf(fnProgramPath(st, ""))};
    for (const std::string& file :
         {fnSettingsFile(st).path(), fnCustomGamesPath(st), fnProgramPath(st, kStatFile),
          fnProgramPath(st, kStatLogFile), fnProgramPath(st, kStatScrFile),
          fnProgramPath(st, kStatGloFile), fnProgramPath(st, kRegistryFile),
          fnProgramPath(st, kVersionMarkerFile)}) {
        const auto folder = fnLinkTargetFolder(file);
        if (!folder || !cleaned.insert(*folder).second) continue;
        const FolderLock there(*folder, kNoWait);
        if (there.held()) removed += fnRemoveOrphanedTempFiles(*folder, TempFolder::LinkTarget);
    }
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
