#pragma once

#include <string_view>

#include "platform/controls.h"

namespace korvesta {

// The Arabic name of a colour that a colour button can show: one of the 16
// palette colours (the first white face is the palette's white). Empty for any
// other colour. The name is marked for translation under "ColorNames".
[[nodiscard]] std::string_view colorName(Color color);

}  // namespace korvesta
