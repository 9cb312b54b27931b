#include "solver_action.h"

#include "app/shared_state.h"
#include "engine/autoplay.h"
#include "engine/card_press.h"
#include "engine/cards.h"
#include "engine/piles.h"
#include "engine/player_moves.h"

namespace kst::solver {

Action Action::move(int card, int targetKind, int index) {
    Action a;
    a.kind = Move;
    a.targetKind = uint8_t(targetKind);
    a.index = uint8_t(index);
    a.cards[0] = uint8_t(card);
    return a;
}

Action Action::stock() {
    Action a;
    a.kind = Stock;
    return a;
}

Action Action::autoplay() {
    Action a;
    a.kind = Autoplay;
    return a;
}

std::string fnActionTarget(const Action& a) {
    switch (a.targetKind) {
    case kind::Foundation:
        return "Dest" + std::to_string(a.index + 1);
    case kind::Tableau:
        return "Fila" + std::to_string(a.index + 1);
    case kind::Reserve:
        return "Appogg" + std::to_string(a.index + 1);
    case kind::Waste:
        return "Stock02";
    case kind::SecondWaste:
        return "Waste";
    default:
        return {};
    }
}

std::string fnActionCommands(const Action& a) {
    switch (a.kind) {
    case Action::Move:
        return "move " + fnCardText(a.cards[0]) + " " + fnActionTarget(a) + "\n";
    case Action::Stock:
        return "stock\n";
    case Action::Autoplay:
        return "autoplay\n";
    case Action::Press: {
        std::string text;
        for (int i = 0; i < a.pressed; ++i)
            text += "press " + fnCardText(a.cards[size_t(i)]) + "\n";
        return text;
    }
    }
    return {};
}

bool fnApplyAction(SharedState& st, const Action& a, std::string& reason) {
    switch (a.kind) {
    case Action::Move:
        return fnMoveCardTo(st, a.cards[0], fnActionTarget(a), reason);
    case Action::Stock:
        return fnClickStock(st, reason);
    case Action::Autoplay: {
        const bool was = st.AutoplayOn;
        st.AutoplayOn = true;
        const bool moved = fnAutoplayUntilStill(st);
        st.AutoplayOn = was;
        if (!moved) reason = "no card can go to a foundation";
        return moved;
    }
    case Action::Press:
        for (int i = 0; i < a.pressed; ++i)
            if (fnPressCard(st, a.cards[size_t(i)], reason) != CardPress::Done) return false;
        return true;
    }
    return false;
}

} // namespace kst::solver
