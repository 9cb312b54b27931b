// The move log beside the undo and redo histories: comma-terminated entries, one per step, oldest
// first. An entry is empty or holds 3-digit event codes: "001" a move onto a tableau pile in game
// type 23, "002" a counted stock deal, "003" a special redeal of the tableau, "004" a plain
// redeal (the waste turned back into the stock). Merged steps keep the codes of both, so an entry
// may hold more than one.
#pragma once

#include <string>
#include <string_view>

namespace kst {

struct SharedState;

namespace logev {
inline constexpr std::string_view TableauMove = "001";
inline constexpr std::string_view CountedDeal = "002";
inline constexpr std::string_view SpecialRedeal = "003";
// The redeal's click may leave the piles exactly as they were (a draw-three waste of three cards
// comes straight back), so the pass it used can only be read from the log.
inline constexpr std::string_view PlainRedeal = "004";
} // namespace logev

// How many entries the log holds.
int fnLogEntryCount(std::string_view log);
// The log without its last entry (empty when it had one).
std::string fnLogDropLast(std::string_view log);
// The log without its second-to-last entry; the last one is kept. Fewer than two: unchanged.
std::string fnLogDropPenultimate(std::string_view log);
// The last two entries become one holding the codes of both, older first, so that no event of
// a merged step is lost. Fewer than two: unchanged.
std::string fnLogJoinLastTwo(std::string_view log);
// The last entry without its comma ("" for an empty log).
std::string fnLogLast(std::string_view log);
// The undo log's last entry becomes the code written with 3 digits; an empty log stays empty.
void fnUndoLogSetLast(SharedState& st, int code);
// The code is added to the undo log's last entry, after the codes it holds; an empty log stays
// empty.
void fnUndoLogAddCode(SharedState& st, std::string_view code);
// How many 3-character groups of all entries equal the code.
int fnLogCountCode(std::string_view log, std::string_view code);
// Whether a 3-character group of the last entry equals the code.
bool fnLogLastHasCode(std::string_view log, std::string_view code);

} // namespace kst
