/*
 * Finds a colour's name by comparing it with the 16 palette colours in turn and taking the name at
 * the matching index, so paletteNames must keep the order of paletteColor.
 */
#include "ui/texts/color_names.h"

#include <QtGlobal>
#include <array>
#include <cstdint>

#include "platform/arithmetic.h"

namespace korvesta {

namespace {
// By palette index; the window shows them translated under "ColorNames".
constexpr std::array<std::string_view, 16> paletteNames{
    QT_TRANSLATE_NOOP("ColorNames", "أسود"),       QT_TRANSLATE_NOOP("ColorNames", "أزرق"),
    QT_TRANSLATE_NOOP("ColorNames", "أخضر"),       QT_TRANSLATE_NOOP("ColorNames", "سماوي"),
    QT_TRANSLATE_NOOP("ColorNames", "أحمر"),       QT_TRANSLATE_NOOP("ColorNames", "أرجواني"),
    QT_TRANSLATE_NOOP("ColorNames", "أصفر داكن"),  QT_TRANSLATE_NOOP("ColorNames", "رمادي فاتح"),
    QT_TRANSLATE_NOOP("ColorNames", "رمادي داكن"), QT_TRANSLATE_NOOP("ColorNames", "أزرق فاتح"),
    QT_TRANSLATE_NOOP("ColorNames", "أخضر فاتح"),  QT_TRANSLATE_NOOP("ColorNames", "سماوي فاتح"),
    QT_TRANSLATE_NOOP("ColorNames", "أحمر فاتح"),  QT_TRANSLATE_NOOP("ColorNames", "أرجواني فاتح"),
    QT_TRANSLATE_NOOP("ColorNames", "أصفر فاتح"),  QT_TRANSLATE_NOOP("ColorNames", "أبيض"),
};
}  // namespace

// The match is exact: a shade slightly off a palette colour gets no name. The result is the
// untranslated source text and points into a string literal, so it stays valid for the whole run.
std::string_view colorName(Color color) {
    for (std::int16_t i = 0; i < 16; ++i)
        if (paletteColor(i) == color) return paletteNames[static_cast<std::size_t>(i)];
    return {};
}

}  // namespace korvesta
