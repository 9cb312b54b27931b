#include "support/fuzz_readers.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>

#include "app/asset_names.h"
#include "app/chooser_folders.h"
#include "app/custom_backgrounds.h"
#include "app/custom_games.h"
#include "app/encodings.h"
#include "app/favourite_games.h"
#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "app/game_selection.h"
#include "app/options_values.h"
#include "app/player_names.h"
#include "app/preference_keys.h"
#include "app/recent_deals.h"
#include "app/settings_check.h"
#include "app/settings_file.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "engine/autoplay.h"
#include "engine/cards.h"
#include "engine/demo_replay.h"
#include "engine/game_choice.h"
#include "engine/headless_start.h"
#include "engine/history.h"
#include "engine/piles.h"
#include "engine/player_moves.h"
#include "engine/saved_games.h"
#include "platform/file_system.h"
#include "platform/help_topics.h"
#include "platform/png_chunks.h"
#include "platform/resource_collection.h"
#include "records/game_log.h"
#include "records/game_log_index.h"
#include "records/game_result.h"
#include "records/game_statistics.h"
#include "records/hi_scores.h"
#include "records/overall_score.h"
#include "records/record_file.h"
#include "records/record_journal.h"
#include "support/fuzz_folder.h"

namespace kst::fuzz {

namespace fs = std::filesystem;

namespace {

constexpr int64_t kHighColour = 999999999;
constexpr const char* kPlayer = "Player 1";
// Reading a definition of many games must not deal them all for every input.
constexpr size_t kGamesDealt = 3;
constexpr size_t kSeedsPerFolder = 8;

// The library as the asset generator makes it: every name it promises.
InstalledAssets generatedLibraryAssets() {
    const auto bitmaps = std::make_shared<std::set<std::string, std::less<>>>();
    for (const std::string& name : fnCardLibraryBitmapNames())
        bitmaps->insert(name);
    const auto pointers = std::make_shared<std::set<std::string, std::less<>>>();
    for (const std::string& name : fnCardLibraryPointerNames())
        pointers->insert(name);
    return {[bitmaps](std::string_view name) { return bitmaps->count(name) > 0; },
            [pointers](std::string_view name) { return pointers->count(name) > 0; }};
}

// One input's run: the folder and a fresh program state on it.
struct Run {
    FuzzFolder& folder;
    SharedState st;
    RecordingUi ui;
};
Run* current = nullptr;

// The last reading of the built games file, so that not every run reads it again.
std::shared_ptr<const GamesFileCache> builtGames;

SharedState& st() {
    return current->st;
}
std::string folder() {
    return current->folder.path();
}

// The built games file as read before; the first sound reading is kept.
void useBuiltGames() {
    st().gamesFile = builtGames;
}
void keepBuiltGames() {
    if (!builtGames) builtGames = st().gamesFile;
}

// A game of the built games file started as the headless driver starts one.
bool startGame(int id, const std::string& deal = "1") {
    useBuiltGames();
    std::string error;
    const bool started = fnStartHeadlessGame(st(), folder(), id, deal, error);
    if (started) keepBuiltGames();
    st().ui = &current->ui;
    fnSetPrefField(st().prefs, pref::UserDefault, pref::UserDefaultW, kPlayer);
    return started;
}

// Whatever a definition says, the deal and the play keep every card of the game exactly once on
// the table (a deal the card count refused leaves it empty).
void expectEachCardOnce() {
    std::vector<int> cards;
    for (const auto* list :
         {&st().StockPiles, &st().FoundationPiles, &st().TableauPiles, &st().ReservePiles})
        for (size_t i = 0; i < list->size(); ++i) {
            if (list == &st().FoundationPiles && i == 0 && fnIsPairingGame(st())) continue;
            const std::string& pile = (*list)[i];
            for (size_t k = 0; k + 3 <= pile.size(); k += 3)
                if (const int card = fnCardAt(pile, k); card > 0) cards.push_back(card);
        }
    if (cards.empty()) return;
    std::sort(cards.begin(), cards.end());
    for (size_t i = 0; i < cards.size(); ++i)
        if (cards[i] != int(i) + 1) std::abort();
    if (cards.size() != size_t(st().GameDef[gd::CardCount])) std::abort();
}

// A little play on whatever was dealt: a stock click, automatic play, an undo and a redo.
void playALittle() {
    std::string reason;
    fnClickStock(st(), reason);
    st().AutoplayOn = true;
    fnAutoplayUntilStill(st());
    st().AutoplayOn = false;
    if (fnUndoRedo(st(), true, true)) fnUndoRedo(st(), false, true);
    expectEachCardOnce();
}

// The end of a game handed to the four statistics files, as the game-over step hands it.
void recordAGame(bool won) {
    fnSetPrefField(st().prefs, pref::Score, pref::ScoreW, won ? "150" : "-20");
    fnRecordGameResult(st(), GameResult{won, 95, LocalDateTime{2024, 2, 29, 23, 59, 58}});
}

void recordsAfterwards() {
    recordAGame(true);
    recordAGame(false);
    fnRenamePlayerInStats(st(), kPlayer, "Player 2");
    fnClearStatistics(st(), "0001", "Player 2", false, false);
}

std::string field(int position, int width) {
    return fnGetPrefField(st().prefs, position, width);
}

// Whatever the file held, the window finds everything the record names, or it would stop: the
// card size, the face set in the library, the deck back and the background picture in "Images",
// the pointers, a player the statistics files can hold.
void expectUsableSettings(const InstalledAssets& library) {
    const std::string size = field(pref::CardSize, pref::CardSizeW);
    const auto background = fnStrToInt(field(pref::BackgroundBmp, pref::BackgroundBmpW));
    const auto cursor = fnStrToInt(field(pref::Cursor, pref::CursorW));
    const bool usable =
        (size == "B" || size == "M" || size == "L") &&
        library.hasLibraryBitmap(fnSuitSheetName(size[0], field(pref::Card, pref::CardW), 'S')) &&
        fnImagesFileExists(st(), "D" + size + field(pref::BackCard, pref::BackCardW)) &&
        background && *background >= 0 && *background != 2 &&
        (*background < 3 || fnImagesFileExists(st(), fnBackgroundName(*background % 1000))) &&
        cursor && *cursor >= 10 && *cursor <= 15 &&
        fnPlayerNameProblem(field(pref::UserDefault, pref::UserDefaultW)).empty();
    if (!usable) std::abort();
}

void readSettings() {
    fnBuildCardTable(st().CardTable);
    fnAddEmptyPiles(st());
    PreferenceLoad load = fnLoadPreferences(st(), kHighColour);
    static const InstalledAssets library = generatedLibraryAssets();
    fnCheckNamedSettings(st(), library, load);
    expectUsableSettings(library);
    useBuiltGames();
    if (!fnStartupReadCatalogue(st())) return;
    keepBuiltGames();
    fnReadPlayers(st());
    fnReadRecentGameNumbers(st());
    fnReadFavouriteGames(st());
    fnFavouritesFolderNodes(st());
    fnReadCustomizedBackgrounds(fnSettingsFile(st()));
    fnLoadOptions(st());
    fnAdviceSilenced(st(), kColourAdviceKey);
    // The first activation deals the current game for the current player.
    const auto id = fnStrToInt(fnGetPrefField(st().prefs, pref::Game, pref::GameW));
    if (id && *id >= 0)
        fnSelectGame(st(), *id, fnGetPrefField(st().prefs, pref::GameName, pref::GameNameW),
                     fnGetPrefField(st().prefs, pref::UserDefault, pref::UserDefaultW), true);
}

std::string substituted(std::string_view text) {
    return fnTextSubstitute(text);
}

void readGamesFile() {
    SharedState probe;
    fnGlobalsCreate(probe, folder());
    if (!fnLoadGameCatalogue(probe).empty()) return;
    fnReadSelectedGames(probe);
    for (size_t i = 0; i < probe.GameCatalogue.size() && i < kGamesDealt; ++i) {
        std::string error;
        st().gamesFile = probe.gamesFile;
        if (!fnStartHeadlessGame(st(), folder(), fnCatalogueLineId(probe.GameCatalogue[i]), "7",
                                 error))
            continue;
        st().ui = &current->ui;
        expectEachCardOnce();
        playALittle();
    }
}

void readCustomGames() {
    if (!startGame(1)) return;
    std::vector<CustomGameEntry> games;
    fnReadCustomGames(st(), games);
    fnNextCustomGameId(st());
    fnCustomGameIdByName(st(), "Fuzz");
    for (size_t i = 0; i < games.size() && i < kGamesDealt; ++i) {
        int base = -1;
        std::string rules;
        fnReadCustomGame(st(), games[i].id, base, rules);
        fnCustomGameName(st(), games[i].id);
        if (startGame(games[i].id)) playALittle();
    }
    fnAddCustomGame(st(), "Fuzz", 3, 2, 1);
}

void readSavedGame() {
    if (!startGame(1)) return;
    const std::string path = folder() + "saved.gam";
    SavedGame game;
    if (!fnReadSavedGame(st(), path, false, game)) return;
    fnInstallSavedGame(st(), game, path, false);
    playALittle();
    // A game the program took in, it must save so that it can take it in again.
    if (!fnSaveGameTo(st(), path) || !fnReadSavedGame(st(), path, false, game)) std::abort();
    int steps = 0;
    while (fnUndoRedo(st(), true, true))
        ++steps;
    while (steps-- > 0)
        fnUndoRedo(st(), false, true);
}

// The demonstration of the game its header names (FreeCell when that is no game).
void readDemo() {
    const std::string bytes = fnReadWholeFile(folder() + "Demos/G0001.GAM").value_or("");
    const int id = fnStrToInt(fnMidStr(bytes, 9, 4)).value_or(1);
    if (id != 1) {
        fs::rename(folder() + "Demos/G0001.GAM", fnDemoFilePath(st(), id));
        if (!startGame(id) && !startGame(1)) return;
    } else if (!startGame(1)) {
        return;
    }
    current->ui.answer = Answer::Ok; // yes, give up the game for the demonstration
    fnToggleDemo(st());
    if (!st().DemoMode) return;
    const int last = fnDemoLastPosition(st());
    fnDemoGoto(st(), fnDemoPosition(st()), last);
    fnDemoGoto(st(), last, 1);
    fnDemoGoto(st(), 1, last / 2 + 1);
    fnToggleDemo(st());
}

void readStatistics() {
    if (!startGame(1)) return;
    fnReadGameStatistics(st(), 1, kPlayer);
    RecordFileHandle handle;
    if (fnOpenRecordFile(st(), folder() + "DATA/STAT.DAT", handle) == RecordRead::Ok) {
        std::vector<std::string> sections;
        fnReadSectionNames(st(), handle.path, sections);
        for (size_t i = 0; i < sections.size() && i < 8; ++i)
            if (const auto id = fnStrToInt(sections[i]))
                fnReadGameStatistics(st(), handle, *id, kPlayer);
    }
    recordsAfterwards();
}

// The log as its window reads it: every line, each of its cells, and the lookups of the filters.
void readGameLogWindow() {
    GameLogIndex log;
    if (!log.open(st(), folder() + "DATA/STAT_LOG.DAT")) return;
    for (size_t i = 0; i < log.size(); ++i) {
        const std::string line = log.line(i);
        fnGameLogLineGameId(line);
        fnGameLogLinePlayer(line);
        for (int key = 0; key < GameLogIndex::kKeys; ++key) {
            const auto k = GameLogIndex::Key(key);
            if (log.key(i, k) >= log.keyCount(k)) std::abort();
            log.keyText(k, log.key(i, k));
        }
    }
    log.findKey(GameLogIndex::Player, kPlayer);
}

void readGameLog() {
    if (!startGame(1)) return;
    readGameLogWindow();
    recordsAfterwards();
    readGameLogWindow();
}

// A change of the statistics files that a run left half made: the next start finishes it.
void readRecordJournal() {
    if (!startGame(1)) return;
    for (const char* name : {"STAT.DAT", "STAT_LOG.DAT", "STAT_SCR.DAT", "STAT_GLO.DAT"})
        fs::copy_file(fs::path(KESTROVA_SOURCE_DIR) / "tests/fixtures/records" / name,
                      fs::path(folder()) / "DATA" / name);
    const std::string bytes = fnReadWholeFile(folder() + "DATA/STAT.JNL").value_or("");
    fnDecodeRecordJournal(bytes);
    fnFinishPendingRecordChange(st());
    fnReadGameStatistics(st(), 1, kPlayer);
    recordAGame(true);
}

void readHiScores() {
    if (!startGame(1)) return;
    fnUpgradeStatScrFile(st());
    std::vector<std::string> list;
    fnReadHiScores(st(), 1, "01", list);
    recordsAfterwards();
    fnReadHiScores(st(), 1, "01", list);
}

void readOverallScore() {
    if (!startGame(1)) return;
    std::vector<std::string> players, scores, times, published;
    fnReadOverallScores(st(), players, scores, times, published);
    std::vector<int64_t> bests, bestTimes;
    fnReadOverallGameBests(st(), kPlayer, {1, 2, 3}, bests, bestTimes);
    recordsAfterwards();
    fnResetCorruptOverallScore(st(), kPlayer);
    fnReadOverallScores(st(), players, scores, times, published);
}

void readHelpTopics() {
    for (int context : {0, 1, 1000, 1001, 3001, 3150, 8000, -1, 2147483647})
        fnHelpTopicFile(folder() + "help", context);
}

// The card-image library's check, over the whole file as the program maps it: the container and
// the chunks of every picture in it.
void readCardLibrary() {
    const std::string bytes = fnReadWholeFile(folder() + "library.rgf").value_or("");
    fnIsIntactResourceCollection(reinterpret_cast<const unsigned char*>(bytes.data()),
                                 bytes.size());
}

// The chunk check that every picture passes before it is decoded, alone: a picture of the library
// or of "Images" (the decoder itself is the window side's).
void readPicture() {
    const std::string bytes = fnReadWholeFile(folder() + "picture.png").value_or("");
    fnIsIntactPng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

} // namespace

const std::vector<Reader>& fnFuzzReaders() {
    static const std::vector<Reader> readers = {
        {"settings", "DATA/CFG.DAT", readSettings, {"tests/fixtures/settings"}},
        {"games_dat",
         "GAMES.DAT",
         readGamesFile,
         {"GAMES.DAT", "tests/fixtures/GAMES.DAT"},
         substituted,
         substituted},
        {"custom_games", "DATA/GAM_CUST.DAT", readCustomGames, {"tests/fixtures/custom"}},
        {"saved_game", "saved.gam", readSavedGame, {"tests/fixtures/saved", "Demos"}},
        {"demo", "Demos/G0001.GAM", readDemo, {"Demos", "tests/fixtures/saved"}},
        {"stat", "DATA/STAT.DAT", readStatistics, {"tests/fixtures/records/STAT.DAT"}},
        {"game_log", "DATA/STAT_LOG.DAT", readGameLog, {"tests/fixtures/records/STAT_LOG.DAT"}},
        {"record_journal", "DATA/STAT.JNL", readRecordJournal, {"tests/fixtures/records/STAT.JNL"}},
        {"hi_scores", "DATA/STAT_SCR.DAT", readHiScores, {"tests/fixtures/records/STAT_SCR.DAT"}},
        {"overall", "DATA/STAT_GLO.DAT", readOverallScore, {"tests/fixtures/records/STAT_GLO.DAT"}},
        {"help_topics", "help/topics.txt", readHelpTopics, {"help/topics.txt"}},
        {"card_library", "library.rgf", readCardLibrary, {"tests/fixtures/library"}},
        {"png", "picture.png", readPicture, {"tests/fixtures/pictures"}},
    };
    return readers;
}

std::vector<std::string> fnFuzzSeedFiles(const Reader& reader, const std::string& sourceDir,
                                         const std::string& assets) {
    std::vector<std::string> files;
    for (const std::string& seed : reader.seeds) {
        const fs::path at =
            seed.rfind("tests/", 0) == 0 ? fs::path(sourceDir) / seed : fs::path(assets) / seed;
        if (fs::is_regular_file(at)) {
            files.push_back(at.string());
            continue;
        }
        if (!fs::is_directory(at)) continue;
        std::vector<std::pair<uintmax_t, std::string>> found;
        for (const auto& entry : fs::directory_iterator(at))
            if (entry.is_regular_file() && entry.path().extension() != ".md")
                found.emplace_back(entry.file_size(), entry.path().string());
        // Small inputs run fast; a few of them reach what the large ones reach.
        std::sort(found.begin(), found.end());
        for (size_t i = 0; i < found.size() && i < kSeedsPerFolder; ++i)
            files.push_back(found[i].second);
    }
    return files;
}

const Reader* fnFindFuzzReader(std::string_view name) {
    for (const Reader& reader : fnFuzzReaders())
        if (reader.name == name) return &reader;
    return nullptr;
}

namespace {

FuzzFolder& fuzzFolder(const std::string& assets) {
    static FuzzFolder folder(assets);
    return folder;
}

std::vector<std::string> runReader(const Reader& reader, FuzzFolder& folder) {
    Run run{folder, {}, {}};
    fnGlobalsCreate(run.st, folder.path());
    run.st.ui = &run.ui;
    current = &run;
    reader.read();
    current = nullptr;
    return run.ui.infos;
}

} // namespace

void fnRunFuzzReader(const Reader& reader, std::string_view input, const std::string& assets) {
    FuzzFolder& folder = fuzzFolder(assets);
    const std::string file = reader.toFile ? reader.toFile(input) : std::string(input);
    folder.reset(reader.file, file);
    runReader(reader, folder);
}

std::vector<std::string> fnRunFuzzReaderOn(const Reader& reader,
                                           const std::function<void(const std::string&)>& place,
                                           const std::string& assets) {
    FuzzFolder& folder = fuzzFolder(assets);
    folder.reset(reader.file, "");
    const std::string path = folder.path() + reader.file;
    fs::remove(path);
    place(path);
    return runReader(reader, folder);
}

} // namespace kst::fuzz
