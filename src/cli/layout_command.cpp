// layout GAME_ID DEAL_NUMBER [WIDTHxHEIGHT [SIZE [svg]]]: deals the game and lays its table out
// for a maximised window on a screen of that size (800x600 when not given) with cards of that
// size ("B", "M" or "L"; "B" when not given; a game that asks for the reduced set on a screen
// narrower than 650 pixels takes "M"). Prints the table's measures, then every placed pile's base
// rectangle followed by the rectangle of each of its cards as drawn, or with "svg" a picture of
// the piles.
#include <cstdio>
#include <iostream>

#include "app/shared_state.h"
#include "commands.h"
#include "layout/geometry_dump.h"
#include "layout/screen_layout.h"

namespace kst::cli {

namespace {

constexpr const char* kUsage =
    "usage: kestrova-cli layout GAME_ID DEAL_NUMBER [WIDTHxHEIGHT [B|M|L [svg]]]\n";

bool parseScreen(const std::string& text, int& w, int& h) {
    return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w >= 100 && w <= 10000 && h >= 100 &&
           h <= 10000;
}

} // namespace

int runLayout(const std::vector<std::string>& args) {
    if (args.size() < 2 || args.size() > 5) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    int screenW = 800, screenH = 600;
    if (args.size() > 2 && !parseScreen(args[2], screenW, screenH)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    std::string size = args.size() > 3 ? args[3] : "B";
    bool svg = args.size() > 4 && args[4] == "svg";
    if ((size != "B" && size != "M" && size != "L") || (args.size() > 4 && !svg)) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    SharedState st;
    int exitCode = 0;
    if (!dealFromArguments(st, {args[0], args[1]}, "layout", exitCode)) return exitCode;
    fnLayoutMaximised(st, screenW, screenH, size);
    std::cout << (svg ? fnPileGeometrySvg(st) : fnDescribePileGeometry(st, true));
    std::cout.flush();
    return std::cout ? 0 : 1;
}

} // namespace kst::cli
