// The state of one call of the move executor, shared by its branches in the engine's files.
#pragma once

#include <string_view>

namespace kst {

struct SharedState;

struct MoveCall {
    int card = 0;
    std::string_view target;
    bool counted = false;     // a branch completed a move: the result
    bool leftTableau = false; // a card left a tableau pile
    bool followUp = false;    // an automatic follow-up: uncovered cards wait for the caller
};

// Branches of the stock and deal actions.
void fnStockClickBranch(SharedState& st, MoveCall& call);
void fnDealActionBranch(SharedState& st, MoveCall& call);
void fnRefillSelectionGapsBranch(SharedState& st, MoveCall& call); // "Selezionate_Fila"
void fnMonteCarloBranch(SharedState& st, MoveCall& call);          // "Stock_To_Pile_Monte_Carlo"
// The removal of a pairing game's selection ("Selezionate_Dest").
void fnRemoveSelectionBranch(SharedState& st, MoveCall& call);

} // namespace kst
