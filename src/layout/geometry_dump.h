// Text and picture of where the layout put the piles, for people checking a layout by eye (the
// headless driver prints them; tests print them when a layout check fails).
#pragma once

#include <string>
#include <vector>

#include "app/pile_geometry.h"
#include "layout/pile_id.h"

namespace kst {

struct SharedState;

struct PlacedPile {
    PileId pile;
    PileRect base; // the card-sized base rectangle in table pixels, bounds inclusive
};

// Every placed pile in the order stock group, foundations, tableau, reserves.
std::vector<PlacedPile> fnPlacedPiles(const SharedState& st);

struct DrawnCard {
    int code = 0;
    PileRect rect; // where the table draws it, bounds inclusive
    bool faceDown = false;
};

// The cards of a placed pile as the table draws them, bottom first: the stock group shows its
// cards squared on the pile's base.
std::vector<DrawnCard> fnDrawnCards(const SharedState& st, const PlacedPile& pile);

// One line per placed pile: "Fila3 left top right bottom"; a first line gives the table's
// measures. With cards, each pile's line is followed by one line per card as it is drawn,
// bottom first: "  012 left top right bottom", with " down" for a face-down card.
std::string fnDescribePileGeometry(const SharedState& st, bool withCards = false);

// An SVG picture of the table area with every placed pile's base rectangle and name.
std::string fnPileGeometrySvg(const SharedState& st);

} // namespace kst
