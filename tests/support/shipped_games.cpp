#include "support/shipped_games.h"

#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/game_def_words.h"
#include "engine/cards.h"
#include "engine/deal_layout.h"
#include "engine/deal_number.h"
#include "engine/piles.h"
#include "support/test_games.h"

namespace kst::test {

ShippedGames::ShippedGames()
    : program(fnReadWholeFile(KESTROVA_PROGRAM_DIR "/GAMES.DAT").value_or("")), st(program.st) {
    st.view = &view;
}

std::vector<int> ShippedGames::ids() {
    std::vector<int> out;
    if (fnLoadGameCatalogue(st).empty())
        for (const auto& line : st.GameCatalogue)
            out.push_back(fnCatalogueLineId(line));
    return out;
}

bool ShippedGames::load(int id) {
    st.GameDef.fill(0);
    program.selectGame(id);
    if (!fnLoadGameDef(st)) return false;
    fnBuildCardTable(st.CardTable);
    for (auto* list : {&st.StockPiles, &st.FoundationPiles, &st.TableauPiles, &st.ReservePiles})
        list->clear();
    fnAddEmptyPiles(st);
    st.UndoStacks = {};
    st.RedoStacks = {};
    st.UndoLog.clear();
    st.RedoLog.clear();
    st.MovingCards = 1;
    st.GameWonFlag = false;
    st.CountedEvents = 0;
    st.PlayState.fill(0);
    startPlay(st);
    return true;
}

bool ShippedGames::deal(int id, const char* digits) {
    if (!load(id)) return false;
    std::vector<int> deck;
    if (!fnDealCardOrder(digits, word(gd::CardCount), deck)) return false;
    fnDealLayout(st, deck);
    return true;
}

std::string ShippedGames::name(int id) {
    return fnGameNameFromNumber(st, id);
}

} // namespace kst::test
