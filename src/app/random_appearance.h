// Random appearance: at the start of a game a background, a face set or a deck back may be drawn
// at random, as the options ask. Only the settings record changes; the next start-up loads the
// saved settings again.
#pragma once

#include <string>
#include <vector>

namespace kst {

struct SharedState;

struct AppearanceChange {
    bool background = false; // the background settings were drawn anew
    bool faceSet = false;    // `Card` changed: the card size must be applied again
    bool deckBack = false;   // `Back_Card` changed: the deck back must be loaded again
};

// The six fixed colours a random background may be, after the pictures: blue, green, navy,
// olive, teal and white as colour values.
inline constexpr int kRandomBackgroundColours[6] = {16711680, 32768,   8388608,
                                                    32896,    8421376, 16777215};

// Draws from st.Random. imageFiles are the file names of the "Images" folder; only backgrounds
// "b" + 3 digits + ".bmp" (numbers 3 and up: 0 to 2 are not pictures) and deck backs
// "db" + 3 digits + ".bmp" count, matched without regard to case, so a missing number is never
// drawn. lowColour: the display shows 256 colours or fewer.
AppearanceChange fnPickRandomAppearance(SharedState& st, const std::vector<std::string>& imageFiles,
                                        bool lowColour);

// The file names of a folder; none when it cannot be read.
std::vector<std::string> fnListFolder(const std::string& folder);

} // namespace kst
