#include "ui/texts/color_names.h"

#include <array>
#include <cstdint>

#include "platform/arithmetic.h"

namespace korvesta {

namespace {
// By palette index.
constexpr std::array<std::string_view, 16> paletteNames{
    "أسود",       "أزرق",      "أخضر",      "سماوي",      "أحمر",      "أرجواني",      "أصفر داكن", "رمادي فاتح",
    "رمادي داكن", "أزرق فاتح", "أخضر فاتح", "سماوي فاتح", "أحمر فاتح", "أرجواني فاتح", "أصفر فاتح", "أبيض",
};
}  // namespace

std::string_view colorName(Color color) {
    for (std::int16_t i = 0; i < 16; ++i)
        if (paletteColor(i) == color) return paletteNames[static_cast<std::size_t>(i)];
    return {};
}

}  // namespace korvesta
