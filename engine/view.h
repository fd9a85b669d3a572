#pragma once

#include "platform/surface.h"

namespace korvesta {

// The view centre, converted from the boxes b and c.
struct Centre {
    double b = 0;
    double c = 0;
};

// Reads and converts b and c, sets the surface's coordinates around them and
// returns the centre, so that the caller draws around the same numbers.
Centre setView(Platform& platform);

// A box's number at the moment of use: its current text, converted.
[[nodiscard]] double fieldValue(const Platform& platform, TextBox box);

// A coordinate for the surface, rounded to single precision; beyond that range
// it becomes an infinity of its sign.
[[nodiscard]] float toSingle(double v);

}  // namespace korvesta
