// A left press on a card that selects or turns it rather than starting a drag: the pairing and
// selection games take the card into the selection (or out of it), and a face-down top card of
// a tableau pile is turned up. The table's press and the headless driver both go through this,
// so a card is chosen the same way wherever the press comes from.
#pragma once

#include <string>

namespace kst {

struct SharedState;

// What a press on a card did: it chose or turned the card; it was refused (reason says why);
// or it is no choosing press at all, and a drag may take the card.
enum class CardPress { Done, Refused, NotAChoice };

// Selects the card as the table's press does: in the selection games any tableau card, in the
// pairs games a pile's top card, in the pyramid a free card, the waste's top card or, once a
// selection is begun, the stock's top card; a selected card leaves the selection. A face-down
// tableau top card is turned up.
CardPress fnPressCard(SharedState& st, int card, std::string& reason);

} // namespace kst
