#include "word_names.h"

#include "app/game_def_words.h"
#include "app/text_utils.h"

namespace kst::gamesdat {
namespace {

using V = std::vector<ValueName>;

const V kBool = {{"no", 0}, {"yes", 1}};
const V kSpread = {
    {"vertical_fan", 1},       {"horizontal_fan", 2},       {"squared", 3},          {"row", 4},
    {"vertical_fan_fixed", 5}, {"horizontal_fan_steps", 6}, {"vertical_variant", 7}, {"grid", 8}};
const V kDirection = {{"down", 0}, {"up", 1}, {"both", 2}};
const V kBuild = {{"same_suit", 0},
                  {"same_colour", 1},
                  {"any_suit", 2},
                  {"alternate_colours", 3},
                  {"closed", 4},
                  {"osmosis", 5},
                  {"empty_only", 6},
                  {"empty_after_stock", 7},
                  {"same_suit_no_queen_on_king_or_jack", 11},
                  {"anything", 12},
                  {"plus_two", 14},
                  {"plus_three", 15},
                  {"plus_four", 16},
                  {"not_from_tableau", 17},
                  {"not_from_tableau_or_reserve", 19},
                  {"ace_to_king_repeated", 20},
                  {"other_suit", 21},
                  {"aces_up_discard", 22},
                  {"one_card_not_from_tableau", 33},
                  {"doubling", 37},
                  {"hit_or_miss", 40},
                  {"same_suit_plus_two", 43},
                  {"same_rank", 56},
                  {"up_or_down", 28},
                  {"up_or_down_same_suit", 60}};
const V kRanks = {{"ace", 1},   {"two", 2},    {"three", 3}, {"four", 4}, {"five", 5},
                  {"six", 6},   {"seven", 7},  {"eight", 8}, {"nine", 9}, {"ten", 10},
                  {"jack", 11}, {"queen", 12}, {"king", 13}};

V withRanks(V extra) {
    V all = kRanks;
    all.insert(all.end(), extra.begin(), extra.end());
    return all;
}

const V kFoundationBase = withRanks({{"any", -1}, {"none", 0}, {"spider_run", 83}});
const V kTableauBase = withRanks({{"any", -1}, {"none", 0}, {"below_foundation_base", 91}});
const V kStarter = withRanks({{"none", 0},
                              {"first_card", 20},
                              {"first_new_suit", 21},
                              {"first_ace", 51},
                              {"first_two", 52},
                              {"first_three", 53},
                              {"first_four", 54},
                              {"next_suits_of_first_card", 91},
                              {"base_of_foundation_one", 92},
                              {"aces_pass", 93},
                              {"aces_pass_own_pile", 94},
                              {"kings_and_aces_pass", 95},
                              {"tableau_aces_pass", 96}});
const V kFaceUp = {
    {"none", 0},        {"top", 1}, {"all", 104}, {"alternate_up", -1}, {"alternate_down", -2},
    {"bottom_only", -3}};
const V kCustomFlag = {{"no", 0}, {"yes", 1}, {"auto", 2}};

V scaled(const char* yesName, int yes) {
    return {{"no", 0}, {yesName, yes}};
}

std::vector<WordName> makeTable() {
    using PG = PileGroup;
    auto one = [](const char* name, const char* meaning, int word, V values = {}) {
        return WordName{name, meaning, word, 1, PG::None, std::move(values)};
    };
    auto group = [](const char* name, const char* meaning, int word, int size, PG piles,
                    V values = {}) {
        return WordName{name, meaning, word, size, piles, std::move(values)};
    };
    std::vector<WordName> t = {
        one("deal.base_card_to_foundation",
            "one card is dealt to foundation 1 and its rank becomes the base of every foundation",
            gd::FoundationOneStarter, kBool),
        one("play.run_rule",
            "a moved run must follow the build rule pair by pair (`same_suit`: and be of one suit)",
            gd::RunFollowsRule, {{"any", 0}, {"follow_build", 1}, {"same_suit", 10}}),
        one("tableau.spread", "how tableau piles show their cards", gd::TableauSpread, kSpread),
        one("foundation.spread", "how foundations show their cards", gd::FoundationSpread, kSpread),
        one("reserve.spread", "how reserves show their cards", gd::ReserveSpread, kSpread),
        one("stock.face_down", "stock cards lie face down", gd::StockFaceDown, kBool),
        one("stock.on_table",
            "the stock is on the table (default: yes when `stock.count` is 1 or more)",
            gd::StockOnTable, kBool),
        one("waste.on_table",
            "the waste is on the table and a click on the stock turns cards onto it (default: yes "
            "when `stock.count` is 2)",
            gd::WasteOnTable, kBool),
        one("deal.extra_card_to_foundation", "one more card is dealt onto foundation 1",
            gd::FoundationOneExtra, kBool),
        one("play.max_run", "largest movable run: a count, or a formula", gd::MaxRun,
            {{"any", -1}, {"king_led", -12}, {"free_cells", -5}, {"free_cells_alt", -6}}),
        one("reserve.covered_draggable", "covered reserve cards may be dragged",
            gd::CoveredReserveDrag, scaled("yes", -11)),
        one("stock.passes", "passes through the stock, the first one included", gd::Passes,
            {{"unlimited", -1}}),
        one("stock.redeal_kind", "what a redeal does", gd::RedealKind,
            {{"turn_waste", 0},
             {"gather_and_deal", 1},
             {"round_robin", 2},
             {"back_to_stock", 4},
             {"gather_and_deal_no_wrap", 6},
             {"bottom_to_top", 7}}),
        one("stock.click_mode", "when a click on the stock turns cards onto the waste",
            gd::StockClickMode, {{"always", 0}, {"when_waste_empty", 1}, {"never", 2}}),
        one("foundation.take_back", "cards may leave the foundations", gd::FoundationTakeBack,
            {{"no", 0}, {"yes", 1}, {"from_two_cards", 2}}),
        one("waste.top_locked", "the waste's top card is not played from the waste",
            gd::WasteNotPlayed, scaled("yes", 2)),
        one("play.autoplay", "automatic play to the foundations is available",
            gd::AutoPlayAvailable, kBool),
        one("stock.cards_per_click", "cards moved by one click on the stock", gd::CardsPerClick),
        one("tableau.refill", "where empty tableau piles are refilled from automatically",
            gd::RefillSource,
            {{"none", 0},
             {"reserve", 1},
             {"waste_then_stock", 2},
             {"stock_then_waste", 3},
             {"waste_then_stock_until_tag", 4},
             {"waste_up_to_three", 5}}),
        one("deal.order", "order of the aces pass and of the deal animation", gd::DealOrder,
            {{"rows", 0}, {"piles", 1}}),
        one("tableau.grid_rows", "rows of a grid game", gd::GridRows),
        one("tableau.grid_columns", "columns of a grid game", gd::GridColumns),
        one("foundation.reorder", "a foundation is reordered after each card",
            gd::ReorderFoundation, kBool),
        one("deal.kings_to_bottom", "kings go to the bottoms of their piles at the deal",
            gd::KingsToBottom, kBool),
        one("foundation.max_cards", "most cards on one foundation", gd::MaxFoundationCards),
        one("deal.pattern", "special deal pattern", gd::DealPattern,
            {{"none", 0},
             {"kings_under_stock", 1},
             {"kings_start_piles", 2},
             {"no_repeated_rank", 3},
             {"queens_start_piles", 4},
             {"rank_minus_one_piles", 5},
             {"rank_piles", 6},
             {"bottoms_to_foundations", 7}}),
        one("play.source_restriction",
            "cards on the tableau are refused while the stock and waste hold cards",
            gd::SourceRestriction,
            {{"none", 0}, {"to_foundations", 1}, {"fixed_order", 2}, {"longest_pile", 3}}),
        one("small_screen_card_set",
            "the reduced card set is used on screens narrower than 650 pixels",
            gd::ReducedSetSmallScreen, kBool),
        one("play.pair_sum", "pairing games: the sum the selected cards must reach", gd::PairSum),
        one("play.first_move_to_foundation", "the first move must go to a foundation",
            gd::FirstMoveToFoundation, kBool),
        one("tableau.refill_after_first_move",
            "empty tableau piles are refilled after the first move", gd::RefillAfterFirstMove,
            kBool),
        one("score.bonus", "cards that never leave the table, added to the score",
            gd::ScoreBonusCount),
        one("score.max", "maximum score for the overall score (`auto`: 4 times `cards`)",
            gd::MaxScore, {{"auto", -1}}),
        one("type", "game type: a special behaviour", gd::GameType,
            {{"ordinary", 0},
             {"tens_or_fifteens", 1},
             {"golf", 2},
             {"fourteen_out", 3},
             {"pyramid", 4},
             {"pair_sum", 7},
             {"monte_carlo", 8},
             {"poker_squares", 9},
             {"next_rank_hints", 10},
             {"frog", 11},
             {"black_hole", 12},
             {"same_rank_pairs", 14},
             {"golf_wrap", 15},
             {"same_rank_pairs_grid", 16},
             {"elevens", 17},
             {"eighteens", 18},
             {"accordion", 19},
             {"decade", 20},
             {"push_pin", 21},
             {"royal_marriage", 22},
             {"sevens_or_sly_fox", 23},
             {"nines", 24},
             {"isabel", 25},
             {"elevens_face_down", 26},
             {"one_card_per_pile", 27},
             {"hit_or_miss", 28},
             {"four_of_a_kind", 29},
             {"kings_audience", 30},
             {"aces_up", 31}}),
        group("foundation.base", "what an empty foundation takes", gd::FoundationBase, 16,
              PG::Foundations, kFoundationBase),
        group("foundation.direction", "foundation building direction", gd::FoundationDirection, 16,
              PG::Foundations, kDirection),
        group("foundation.build", "foundation build kind", gd::FoundationBuildKind, 16,
              PG::Foundations, kBuild),
        group("foundation.starter",
              "card placed on the foundation at the deal (a rank: that rank in the foundation's "
              "suit)",
              gd::FoundationStarter, 16, PG::Foundations, kStarter),
        group("tableau.base", "what an empty tableau pile takes", gd::TableauBase, 28, PG::Tableau,
              kTableauBase),
        group("tableau.direction", "tableau building direction", gd::TableauDirection, 28,
              PG::Tableau, kDirection),
        group("tableau.build", "tableau build kind", gd::TableauBuildKind, 28, PG::Tableau, kBuild),
        group("wrap",
              "the sequence turns from king to ace (index i is tableau pile i and foundation i)",
              gd::TableauWrap, 28, PG::FoundationsOrTableau,
              {{"no", 0}, {"yes", 1}, {"turn_at_ace_or_king", 2}}),
        group("tableau.stock_deal", "what a click on the stock deals to the pile",
              gd::AddTableausGives, 28, PG::Tableau,
              {{"none", 0}, {"each_click", 1}, {"when_no_gap", 2}}),
        group("reserve.kind", "what the reserve takes", gd::ReserveKind, 8, PG::Reserves,
              {{"free_cell", 1}, {"closed", 4}, {"kings", 8}, {"face_cards", 9}}),
        group("reserve.stock_deal", "what the reserve deal actions give the reserve",
              gd::ReserveDealGives, 8, PG::Reserves, {{"none", 0}, {"each_click", 1}}),
        one("second_waste.starter", "card placed on the second waste at the deal",
            gd::SecondWasteStarter, {{"none", 0}}),
        one("waste.accepts_drops", "cards may be dropped on the waste", gd::DropOnWaste,
            scaled("yes", 2)),
        one("stock.no_drop", "the stock is no drop target", gd::StockNoDrop, scaled("yes", 4)),
        one("stock.layout", "placement code of the stock and waste", gd::StockLayout),
        one("stock.row", "row of the stock and waste (first digit)", gd::StockRow),
        one("foundation.layout", "placement code of the foundations", gd::FoundationLayout),
        one("foundation.row", "row of the foundations (first digit)", gd::FoundationRow),
        one("tableau.layout",
            "placement code of the tableau; 51 to 117 (not 102) lay out the whole table",
            gd::TableauLayout),
        one("tableau.row", "row of the tableau (first digit)", gd::TableauRow),
        one("tableau.layout_grid_rows", "grid rows of the tableau codes 10 and 18",
            gd::TableauGridRows),
        one("reserve.layout", "placement code of the reserves", gd::ReserveLayout),
        one("reserve.row", "row of the reserves (first digit)", gd::ReserveRow),
        one("second_waste.layout", "placement code of the second waste (0: no second waste pile)",
            gd::SecondWasteLayout),
        one("second_waste.row", "row of the second waste (first digit)", gd::SecondWasteRow),
        one("stock.count", "stock piles in use: 0, 1 (stock) or 2 (stock and waste)",
            gd::StockCount),
        one("foundation.count", "foundations in use, 0 to 16", gd::FoundationCount),
        one("tableau.count", "tableau piles in use, 0 to 28", gd::TableauCount),
        one("reserve.count", "reserves in use, 0 to 8", gd::ReserveCount),
        one("second_waste.count", "second waste pile in use, 0 or 1", gd::SecondWasteCount),
        one("cards", "cards in the game: 52 or 104", gd::CardCount),
        one("stock.dealt", "cards dealt to the stock", gd::StockDealt),
        one("waste.dealt", "cards dealt to the waste", gd::WasteDealt),
        group("tableau.dealt", "cards dealt to the pile (1001 to 1013: one card of rank 1 to 13)",
              gd::TableauDealt, 28, PG::Tableau),
        group("tableau.face_up", "face-up pattern of the pile: the top n cards", gd::TableauFaceUp,
              28, PG::Tableau, kFaceUp),
        one("second_waste.dealt", "cards dealt to the second waste", gd::SecondWasteDealt),
        group("reserve.dealt", "cards dealt to the reserve", gd::ReserveDealt, 8, PG::Reserves),
        group("reserve.face_up", "face-up pattern of the reserve: the top n cards",
              gd::ReserveFaceUp, 8, PG::Reserves, kFaceUp),
        one("custom.stock_click", "a customised copy may change the cards per click",
            gd::CustomStockClick, kCustomFlag),
        one("custom.passes", "a customised copy may change the passes", gd::CustomPasses,
            kCustomFlag),
        one("custom.empty_tableau", "a customised copy may change what fills an empty tableau pile",
            gd::CustomEmptyTableau, kCustomFlag),
        one("rating.time", "game time shown by the chooser", gd::RatingTime),
        one("rating.difficulty", "difficulty shown by the chooser", gd::RatingDifficulty),
        one("rating.skill", "skill shown by the chooser", gd::RatingSkill),
        one("rating.chance", "chance of winning shown by the chooser", gd::RatingChance),
        one("rating.odds_won", "odds: won ...", gd::OddsWon),
        one("rating.odds_of", "... in this many games (0: no odds shown)", gd::OddsOf),
    };
    for (auto& w : t)
        if (w.word == gd::FoundationStarter || w.word == gd::SecondWasteStarter)
            w.takesCardCodes = true;
    return t;
}

} // namespace

const std::vector<WordName>& wordNames() {
    static const std::vector<WordName> table = makeTable();
    return table;
}

const WordName* findWordName(std::string_view name) {
    for (const auto& w : wordNames())
        if (name == w.name) return &w;
    return nullptr;
}

std::optional<int> parseValue(const WordName& word, std::string_view text) {
    if (auto number = fnStrToInt(text)) return *number;
    for (const auto& v : word.values)
        if (text == v.name) return v.value;
    if (word.takesCardCodes && text.substr(0, 5) == "card:") {
        auto code = fnStrToInt(text.substr(5));
        if (code && *code >= 1 && *code <= 104) return *code + 100;
    }
    return std::nullopt;
}

std::string valueNames(const WordName& word) {
    std::string out;
    for (const auto& v : word.values)
        out += (out.empty() ? "" : ", ") + std::string(v.name);
    if (word.takesCardCodes) out += (out.empty() ? "" : ", ") + std::string("card:N");
    return out.empty() ? "a number" : "a number or " + out;
}

std::string wordTableMarkdown() {
    static const char* piles[] = {"", "foundation", "tableau pile", "reserve",
                                  "foundation or tableau pile"};
    std::string out = "| name | word | per | meaning | named values |\n|---|---|---|---|---|\n";
    for (const auto& w : wordNames()) {
        out += "| `" + std::string(w.name) + "` | " + std::to_string(w.word);
        if (w.size > 1) out.append("-").append(std::to_string(w.word + w.size - 1));
        out += std::string(" | ") + piles[int(w.piles)] + " | " + w.meaning + " | ";
        bool first = true;
        for (const auto& v : w.values) {
            out += (first ? "`" : ", `") + std::string(v.name) + "` " + std::to_string(v.value);
            first = false;
        }
        if (w.takesCardCodes) out += first ? "`card:N` (N + 100)" : ", `card:N` (N + 100)";
        out += " |\n";
    }
    return out;
}

std::optional<int> parseCategory(std::string_view text) {
    static const V names = {{"canfield", 2}, {"forty_thieves", 3}, {"freecell", 4},
                            {"klondike", 5}, {"pairing", 6},       {"simple", 7},
                            {"spider", 8},   {"one_deck", 9},      {"two_decks", 10},
                            {"fan", 11},     {"bakers_dozen", 12}, {"row", 13}};
    for (const auto& v : names)
        if (text == v.name) return v.value;
    auto number = fnStrToInt(text);
    if (number && *number >= 2 && *number <= 13) return number;
    return std::nullopt;
}

} // namespace kst::gamesdat
