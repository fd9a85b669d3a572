#pragma once

#include "platform/controls.h"
#include "platform/host.h"
#include "platform/surface.h"

namespace korvesta {

// Everything an operation works on besides its state.
struct Platform {
    Surface& surface;
    Controls& controls;
    Host& host;
};

}  // namespace korvesta
