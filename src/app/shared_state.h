// The state the whole program shares, owned by one object created at start-up and released at
// close. Tests build a fresh one per test. There are no other globals.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/pile_geometry.h"
#include "app/settings_record.h"
#include "app/table_view.h"
#include "app/write_failures.h"
#include "platform/sound_output.h"
#include "platform/ui_services.h"

namespace kst {

inline constexpr int kGameDefWords = 364;
inline constexpr int kGameDefBackupWords = 44;
inline constexpr int kPlayStateWords = 36;

// Play-state word indexes.
namespace ps {
inline constexpr int FanSpacing0 = 0, FanSpacing1 = 1, FanSpacing2 = 2, FanSpacing3 = 3;
inline constexpr int ExitRequested = 7;
inline constexpr int FanSpacing8 = 8, FanSpacing11 = 11, FanSpacing19 = 19, FanSpacing20 = 20;
inline constexpr int PassNumber = 9;
inline constexpr int SmallScreenState = 10;
inline constexpr int MovedWhileDragging = 14;
inline constexpr int PokerPanelX = 15, PokerPanelY = 16, PokerPanelW = 17, PokerPanelBottom = 28;
inline constexpr int SmallScreenNoticeShown = 18;
inline constexpr int MouseDownX = 21, MouseDownY = 22;
inline constexpr int ReplayTrackStart = 23;
inline constexpr int StockHintShown = 25;
inline constexpr int VertScrollOffset = 26;
inline constexpr int MovesSinceDeal = 27;
inline constexpr int LowestCardY = 29;
inline constexpr int DraggedCard = 30;
inline constexpr int DraggedRunTop = 31;
inline constexpr int HoverX = 32, HoverY = 33;
} // namespace ps

// Indexes of the four pile groups in PileBackup, UndoStacks and RedoStacks.
enum PileGroup { GroupStock = 0, GroupFoundations = 1, GroupTableau = 2, GroupReserves = 3 };

struct GamesFileCache;
class GameRecords;
struct RecordChanges;

// The record lock as this program holds it: the lock of the folder that the statistics files lead
// to (records/record_file.h).
struct RecordLockState {
    int depth = 0;      // guards holding the folder's lock
    int waitMs = 10000; // how long another running copy's lock is waited for
    // Why the last guard holds without the lock, an errno value (0 when it was had); scattered
    // when the four files lead into different folders (or to files of other names), which no
    // one lock and journal guard.
    int error = 0;
    bool scattered = false;
    std::string file; // the file whose link or folder stood in the way
};

struct SharedState {
    PreferenceSlots prefs;

    std::vector<std::string> GameCatalogue;
    // The last reading of "GAMES.DAT", reused while the file is unchanged.
    std::shared_ptr<const GamesFileCache> gamesFile;
    std::vector<std::string> CardTable;
    std::vector<std::string> StockPiles, FoundationPiles, TableauPiles, ReservePiles;
    std::array<std::vector<std::string>, 4> PileBackup;
    std::array<std::vector<std::string>, 4> UndoStacks, RedoStacks;
    std::string UndoLog, RedoLog;

    std::array<int16_t, kGameDefWords> GameDef{};
    // The record a customised game in GameDef was read from (fnCustomGameRecordKey); "" for a
    // catalogue game or none.
    std::string CustomGameInPlay;
    std::array<int16_t, kGameDefBackupWords> GameDefBackup{};
    std::array<int16_t, kPlayStateWords> PlayState{};

    int32_t CountedEvents = 0;
    // The newest rename or deletion of a player (player_changes.h) this copy has taken into
    // account.
    int PlayerChangesSeen = 0;
    int32_t LastMouseMoveTick = -1;
    bool DemoMode = false;

    PileGeometry geometry;
    JitterTables jitter;
    int32_t CardWidth = 0, CardHeight = 0;

    // Monotonic milliseconds (never the time of day), so clock changes cannot corrupt the clock.
    int64_t GameClockStart = 0, GameEndTime = 0, PauseStart = 0;
    // The game clock runs; the winning animation runs. Where the clock reads the time (empty:
    // the steady clock; tests set their own).
    bool ClockRunning = false;
    bool VictoryAnimationRunning = false;
    std::function<int64_t()> ClockSource;

    // Engine stand-ins for main-window state: whether a game is running, and how many cards the
    // move under way carries (0 or 1 a single card, more a run) in place of a drag image height.
    bool GameRunning = false;
    int32_t MovingCards = 0;
    // More of it: the layout is won (the caller ends the game), the Autoplay command is ticked
    // and enabled, and a request to stop automatic play.
    bool GameWonFlag = false;
    bool AutoplayOn = false;
    bool AutoplayStop = false;

    // The source of new deal numbers; seeded once at start-up.
    std::mt19937_64 Random;

    // Where engine events go; never null.
    TableView* view = &nullView;
    // Message boxes, questions and beeps; never null. The window sets its own at start-up.
    UiServices* ui = &quietUi;
    // Where sounds go; never null. Silent until the window sets one that plays.
    SoundOutput* sound = &silence;
    // Where a finished game is recorded; null: the statistics files.
    GameRecords* records = nullptr;
    // Files that could not be written and have been reported this run.
    WriteFailureLog writeFailures;
    // The lock of the statistics files' folder, held while they are changed, against a second
    // running copy (records/record_file.h).
    RecordLockState recordLock;
    // The changes of the statistics files noted by the open record transaction; null when none.
    RecordChanges* recordChanges = nullptr;

  private:
    NullTableView nullView;
    RecordingUi quietUi;
    SilentSoundOutput silence;
};

// Creates the shared state for a program folder (ending in the folder separator). False when the
// folder's path does not fit its settings field: every path built from it would be wrong.
bool fnGlobalsCreate(SharedState& st, const std::string& programFolder);
// Releases the lists; the settings record and the two log texts live on.
void fnGlobalsFree(SharedState& st);

} // namespace kst
