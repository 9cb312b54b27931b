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
// Held while any of the four is changed, so two running copies never interleave their writes.
inline constexpr const char* kStatLockFile = "DATA\\STAT.LCK";
// A change of several of the four files while it is being made (record_journal.h).
inline constexpr const char* kStatJournalFile = "DATA\\STAT.JNL";

} // namespace kst
