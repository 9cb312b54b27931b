// deal GAME_ID DEAL_NUMBER: loads the game from the program folder's "GAMES.DAT", deals it from
// the number and prints the position as the 55 saved pile lines, in the saved-game order (stock,
// waste, second waste, foundations 1-16, tableau piles 1-28, reserves 1-8), one per line.
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "app/game_catalogue.h"
#include "app/game_def_file.h"
#include "app/preference_keys.h"
#include "app/shared_state.h"
#include "app/text_utils.h"
#include "commands.h"
#include "engine/cards.h"
#include "engine/deal_layout.h"
#include "engine/deal_number.h"
#include "engine/piles.h"
#include "platform/paths.h"

namespace kst::cli {

namespace {

// Messages of the core go to standard error; nothing here asks a question that matters.
class StderrUi final : public UiServices {
  public:
    void showInfo(const std::string& text) override {
        std::fprintf(stderr, "kestrova-cli: %s\n", text.c_str());
    }
    Answer ask(const std::string& text, const std::string&, Buttons) override {
        std::fprintf(stderr, "kestrova-cli: %s\n", text.c_str());
        return Answer::No;
    }
    void beep(int) override {}
    void showStop(const std::string& text, const std::string&) override { showInfo(text); }
    void terminate(int exitCode) override { std::exit(exitCode == 0 ? 1 : exitCode); }
};

int fail(const std::string& message) {
    std::fprintf(stderr, "kestrova-cli: %s\n", message.c_str());
    return 1;
}

} // namespace

int runDeal(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: kestrova-cli deal GAME_ID DEAL_NUMBER\n");
        return 2;
    }
    const std::string& idText = args[0];
    const std::string& number = args[1];
    if (idText.empty() || idText.size() > 4 || !fnIsAllDigits(idText))
        return fail("not a game id: " + idText);
    if (!fnIsDealNumberText(number) || number != fnTrimLeft(fnTrimRight(number)))
        return fail("not a deal number (1 to 13 digits): " + number);

    SharedState st;
    StderrUi ui;
    st.ui = &ui;
    if (!fnGlobalsCreate(st, fnProgramFolder())) return fail("the program folder is unusable");
    fnBuildCardTable(st.CardTable);
    fnAddEmptyPiles(st);
    if (std::string damage = fnLoadGameCatalogue(st); !damage.empty()) return fail(damage);
    int id = std::stoi(idText);
    if (fnGameNameFromNumber(st, id).empty()) return fail("no game with the id " + idText);
    fnSetPrefField(st.prefs, pref::Game, pref::GameW, fnIntToZeroPadStr(id, 4));
    if (!fnLoadGameDef(st)) return fail("the game " + idText + " could not be loaded");

    fnSetPrefField(st.prefs, pref::DealNumber, pref::DealNumberW,
                   fnRightStr("0000000000000" + number, 13));
    fnDealNewGame(st);
    std::vector<std::string> lines;
    fnPilesToStrings(st, lines);
    for (const std::string& line : lines)
        std::cout << line << '\n';
    std::cout.flush();
    return std::cout ? 0 : 1;
}

} // namespace kst::cli
