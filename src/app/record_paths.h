// Names of the statistics files, relative to the program folder (fnProgramPath gives the path).
#pragma once

#include "app/preference_keys.h"
#include "app/program_paths.h"
#include "app/shared_state.h"

namespace kst {

inline constexpr const char* kStatFile = "DATA\\STAT.DAT";
inline constexpr const char* kStatLogFile = "DATA\\STAT_LOG.DAT";
inline constexpr const char* kStatScrFile = "DATA\\STAT_SCR.DAT";
inline constexpr const char* kStatGloFile = "DATA\\STAT_GLO.DAT";
// A change of several of the four files while it is being made (record_journal.h): in the data
// folder, or beside the files that the four lead to (records/record_folder.h).
inline constexpr const char* kStatJournalFile = "DATA\\STAT.JNL";
inline constexpr const char* kStatJournalName = "STAT.JNL";

} // namespace kst
