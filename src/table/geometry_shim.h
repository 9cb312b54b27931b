// TEMPORARY: the card-position routines until the layout library provides them. They live in
// their own namespace so that the library's routines, once they land, collide at compile time.
#pragma once

#include <string>

namespace kst {
struct SharedState;
}

namespace kst::stand_in {
using kst::SharedState;

// The stock group's layout places, one per slot.
int& stockBaseX(SharedState& st, int i);
int& stockBaseY(SharedState& st, int i);
int& stockBaseYScrolled(SharedState& st, int i);

int fnTableauTop(const SharedState& st, int i);
int fnStockX(const SharedState& st, int i);
int fnStockY(const SharedState& st, int i);
int fnFoundX(const SharedState& st, int i);
int fnFoundY(const SharedState& st, int i);
int fnReserveX(const SharedState& st, int i);
int fnReserveY(const SharedState& st, int i);
void fnSetStockX(SharedState& st, int i, int v);
void fnSetStockY(SharedState& st, int i, int v);
int fnCardTopInPile(const SharedState& st, const std::string& pile, int index, int n,
                    bool includeLast);
int fnCardLeftInPile(const SharedState& st, const std::string& pile, int index, int n,
                     bool includeLast);
int fnPileBottom(const SharedState& st, const std::string& pile);

bool fnGridCardPosition(const SharedState& st, int code, int& x, int& y);
bool fnFindCardRect(const SharedState& st, int code, int& left, int& top, int& right, int& bottom);
} // namespace kst::stand_in

namespace kst {
using namespace stand_in;
} // namespace kst
