// The names a game definition in data/games/ gives to the game-definition words and to their
// values. The table is the one place that ties a readable name to a word number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kst::gamesdat {

// Named values a word may take; a plain number is always accepted too.
struct ValueName {
    const char* name;
    int value;
};

// Which pile count a per-pile group follows: a group lists one value per pile in use.
enum class PileGroup { None, Foundations, Tableau, Reserves, FoundationsOrTableau };

struct WordName {
    const char* name;
    const char* meaning;
    int word; // the first word of the group
    int size; // 1 for a single word, else the number of words of the group
    PileGroup piles;
    std::vector<ValueName> values;
    bool takesCardCodes = false; // "card:N" allowed
};

const std::vector<WordName>& wordNames();
const WordName* findWordName(std::string_view name);

// The value of one item: a number, a name of the word's vocabulary, or "card:N" (the exact card
// code N, stored as N + 100) where the word takes card codes. Nothing when it is neither.
std::optional<int> parseValue(const WordName& word, std::string_view text);
// The vocabulary as "a, b, c" for messages.
std::string valueNames(const WordName& word);

// The table of names as Markdown, as data/games/README.md shows it.
std::string wordTableMarkdown();

// Categories by name; plain numbers 2 to 13 are accepted too.
std::optional<int> parseCategory(std::string_view text);

} // namespace kst::gamesdat
