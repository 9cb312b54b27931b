// What every start checks in the program folder: the data folder, the registry key stand-in, the
// marker file of this version, and the files older installations left behind.
#pragma once

#include <string>

namespace kst {

struct SharedState;

inline constexpr const char* kDataFolder = "DATA";
inline constexpr const char* kVersionMarkerFile = "KSTV0410.DAT";
inline constexpr const char* kVersionMarkerLine = "Kestrova version: 04.10\r\n";
inline constexpr const char* kRegistryKey = "HKEY_LOCAL_MACHINE\\Software\\Hollimar\\Kestrova";

// Creates the data folder when it is missing. Then checks that files can be created in it; when
// not, tells the player once that nothing will be saved this session, and silences the reports
// of single files inside it. False when the data folder cannot be written.
bool fnEnsureDataFolder(SharedState& st);

// Removes the temporary files that a run which ended midway through a write left in the data
// folder, the program folder and every folder that a file the program writes there leads to
// through a link, only when no other running copy of the program holds the folder's lock, and
// only files of ours. Returns how many were removed.
int fnRemoveOrphanedTempFiles(SharedState& st);

// The registry key, the version marker and the sweep of older installations' files. A file that
// cannot be written or deleted is left as it is, without a report.
void fnInstallationHousekeeping(SharedState& st);

} // namespace kst
