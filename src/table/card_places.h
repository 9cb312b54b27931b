// Card places by pile name, as the drawing code asks for them: the layout library's routines
// behind the names "Mazzo", "Mazzo_Vis", "Mazzo_Waste", "Fila" + n, "Dest" + n, "Appogg" + n.
#pragma once

#include <string>

#include "table/geometry_shim.h"

namespace kst {

// Top and left of card number count - n of the pile (n = 0: the top card); with includeLast the
// place of a card laid on top of it.
int cardTop(const SharedState& st, const std::string& pile, int n, bool includeLast);
int cardLeft(const SharedState& st, const std::string& pile, int n, bool includeLast);
// The bottom edge of the pile.
int pileBottom(const SharedState& st, const std::string& pile);

} // namespace kst
