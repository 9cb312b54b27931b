// The commands of kestrova-cli. Each takes the arguments after its own name and returns the exit
// code; messages go to standard error, results to standard output.
#pragma once

#include <string>
#include <vector>

namespace kst::cli {

// deal GAME_ID DEAL_NUMBER: the dealt position as its 55 saved pile lines.
int runDeal(const std::vector<std::string>& args);

} // namespace kst::cli
