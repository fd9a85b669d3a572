#pragma once

#include <string_view>

#include "engine/text_mark.h"

namespace korvesta {

// The captions of a toggle button: while its overlay is not drawn (flag 0),
// which is also the caption the window opens with, and while it is (flag 1).
struct ToggleCaptions {
    std::string_view draw;
    std::string_view erase;
};

// Marked under "Overlays" for where the captions are shown.
inline constexpr ToggleCaptions gridCaptions{KORVESTA_TEXT("Overlays", "رسم الشبكة"),
                                             KORVESTA_TEXT("Overlays", "مسح الشبكة")};
inline constexpr ToggleCaptions axesCaptions{KORVESTA_TEXT("Overlays", "رسم المحاور"),
                                             KORVESTA_TEXT("Overlays", "مسح المحاور")};

}  // namespace korvesta
