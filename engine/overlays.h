#pragma once

#include <string_view>

namespace korvesta {

// The captions of a toggle button: while its overlay is not drawn (flag 0),
// which is also the caption the window opens with, and while it is (flag 1).
struct ToggleCaptions {
    std::string_view draw;
    std::string_view erase;
};

inline constexpr ToggleCaptions gridCaptions{"رسم الشبكة", "مسح الشبكة"};
inline constexpr ToggleCaptions axesCaptions{"رسم المحاور", "مسح المحاور"};

}  // namespace korvesta
