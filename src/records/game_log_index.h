// The game log read for its window. Opening reads the file once, in blocks, and keeps for every
// line only where it is and a few small numbers: its game, its player and the look of its other
// cells. Filtering and fitting the columns then touch no file, and the text of a line is read
// only when its row is shown, so the window opens as fast with years of games as with a few.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/shared_state.h"

namespace kst {

class GameLogIndex {
  public:
    // What a line is known by without reading it again. GameName and Player are the cells'
    // texts; Date and Result the line's characters there; the others their shape, every digit
    // shown as "0", which is all that the width of their cells depends on.
    enum Key { GameName, Player, Date, Start, Result, Time, Score, DealNumber, kKeys };

    GameLogIndex() = default;
    ~GameLogIndex();
    GameLogIndex(const GameLogIndex&) = delete;
    GameLogIndex& operator=(const GameLogIndex&) = delete;

    // Reads the log at the path (again); a missing file is an empty log. False (the player was
    // told) when it cannot be read. Empty lines are left out.
    bool open(SharedState& st, const std::string& path);

    // Lines, oldest first.
    size_t size() const { return lines_.size(); }
    // The text of a line, without its line end, as it was when the log was opened.
    std::string line(size_t index) const;

    uint32_t key(size_t index, Key key) const { return lines_[index].keys[key]; }
    // The text behind a key number.
    const std::string& keyText(Key key, uint32_t number) const { return texts_[key][number]; }
    size_t keyCount(Key key) const { return texts_[key].size(); }
    // The number of a text; none when no line has it.
    std::optional<uint32_t> findKey(Key key, std::string_view text) const;

  private:
    void close();

    struct Line {
        uint64_t offset = 0;
        uint32_t length = 0;
        std::array<uint32_t, kKeys> keys{};
    };
    void addLine(uint64_t offset, std::string_view text);
    void readPendingChange(SharedState& st, const std::string& path);

    // Splits the bytes read, in order, into lines at their offsets.
    struct Reader {
        explicit Reader(GameLogIndex& into) : index(into) {}
        GameLogIndex& index;
        uint64_t at = 0;
        std::string carried; // the start of a line that runs on into the next block
        uint64_t carriedAt = 0;
        void feed(std::string_view bytes);
        void finish();
    };
    uint32_t intern(Key key, std::string_view text);

    // Looks texts up without making a string of each.
    struct TextHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const {
            return std::hash<std::string_view>{}(text);
        }
    };

    static constexpr uint64_t kWholeFile = UINT64_MAX;
    int fd_ = -1;
    // A pending change of the log (record_journal.h): the file counts up to diskEnd_, the tail
    // follows.
    uint64_t diskEnd_ = kWholeFile;
    std::string tail_;
    std::vector<Line> lines_;
    std::array<std::vector<std::string>, kKeys> texts_;
    std::array<std::unordered_map<std::string, uint32_t, TextHash, std::equal_to<>>, kKeys>
        numbers_;
    std::array<uint32_t, kKeys> last_{}; // the key of the previous line: most lines repeat it
    bool hasLast_ = false;
};

} // namespace kst
