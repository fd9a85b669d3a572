#include "platform/qt/color.h"

#include <array>

namespace korvesta {

namespace {

// The system colours the window uses, as this platform shows them.
struct SystemColor {
    std::uint32_t index;
    QRgb rgb;
};
constexpr std::array systemColors{
    SystemColor{4, qRgb(0x1F, 0x3A, 0x70)},   // menu colour: the credit line, dark blue on the light-blue panel
    SystemColor{9, qRgb(0xFF, 0xFF, 0xFF)},   // active caption text: the window's first back colour
    SystemColor{19, qRgb(0xE4, 0xE1, 0xDA)},  // inactive caption text: button faces and panel boxes
};

}  // namespace

QColor toQColor(Color color) {
    if (color & systemColorFlag) {
        for (const SystemColor& s : systemColors)
            if (s.index == (color & ~systemColorFlag)) return QColor(s.rgb);
        return QColor(Qt::gray);
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

}  // namespace korvesta
