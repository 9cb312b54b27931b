// kestrova-cli: the headless driver of the engine.
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: kestrova-cli deal GAME_ID DEAL_NUMBER\n"
                             "       kestrova-cli play GAME_ID DEAL_NUMBER < commands\n"
                             "       kestrova-cli layout GAME_ID DEAL_NUMBER [WIDTHxHEIGHT [B|M|L "
                             "[svg]]]\n");
        return 2;
    }
    std::string command = argv[1];
    std::vector<std::string> args(argv + 2, argv + argc);
    if (command == "deal") return kst::cli::runDeal(args);
    if (command == "play") return kst::cli::runPlay(args);
    if (command == "layout") return kst::cli::runLayout(args);
    std::fprintf(stderr, "kestrova-cli: unknown command %s\n", argv[1]);
    return 2;
}
