#pragma once

#include <QColor>

#include "platform/controls.h"

namespace korvesta {

// A plain colour 0x00BBGGRR, or a system colour reference resolved for this platform.
[[nodiscard]] QColor toQColor(Color color);

}  // namespace korvesta
