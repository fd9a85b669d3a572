#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace korvesta {

// Relative luminance of an sRGB colour, 0 for black to 1 for white.
[[nodiscard]] inline double relativeLuminance(QColor color) {
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red()) + 0.7152 * linear(color.green()) + 0.0722 * linear(color.blue());
}

// The contrast ratio of two colours, from 1 (none) to 21 (black on white).
[[nodiscard]] inline double contrastRatio(QColor a, QColor b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Black or white, whichever reads better on the background: at least 4.58:1 on any colour.
[[nodiscard]] inline QColor inkOn(QColor background) {
    const QColor black(Qt::black), white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

}  // namespace korvesta
