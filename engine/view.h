#pragma once

#include "platform/platform.h"

namespace korvesta {

// The view centre, converted from the boxes b and c.
struct Centre {
    double b = 0;
    double c = 0;
};

// Reads and converts b and c, sets the surface's coordinates around them and
// returns the centre, so that the caller draws around the same numbers.
Centre applyView(Platform& platform);

}  // namespace korvesta
