#include "platform/arithmetic.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace korvesta {

Color paletteColor(std::int16_t index) {
    static constexpr std::array<Color, 16> palette = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    if (index < 0 || index > 15)
        throw Error::platform(PlatformFault::paletteIndex, "palette index " + std::to_string(index) + " out of 0..15");
    return palette[static_cast<std::size_t>(index)];
}

std::int16_t add16(std::int16_t a, std::int16_t b) {
    const int sum = a + b;
    if (sum > std::numeric_limits<std::int16_t>::max() || sum < std::numeric_limits<std::int16_t>::min())
        throw Error(ErrorKind::overflow);
    return static_cast<std::int16_t>(sum);
}

std::int16_t sub16(std::int16_t a, std::int16_t b) {
    const int difference = a - b;
    if (difference > std::numeric_limits<std::int16_t>::max() || difference < std::numeric_limits<std::int16_t>::min())
        throw Error(ErrorKind::overflow);
    return static_cast<std::int16_t>(difference);
}

std::optional<OddRoot> oddRootOf(double exponent) {
    if (!std::isfinite(exponent) || exponent == std::trunc(exponent)) return std::nullopt;
    // The first odd q that gives exponent back is the fraction's own, in lowest terms.
    for (int q = 3; q <= maxOddRootDenominator; q += 2) {
        const double nearest = std::nearbyint(exponent * q);
        // Beyond 2^53 a numerator is no longer exact; far below, exponent · q is
        // within a half of p, but near that bound only within one or so.
        if (std::fabs(nearest) > 0x1p53 - 2) break;
        for (const double p : {nearest, nearest - 1, nearest + 1})
            if (p / q == exponent) return OddRoot{static_cast<std::int64_t>(p), q, -std::fma(exponent, q, -p) / q};
    }
    return std::nullopt;
}

void raiseFloatFault(double result, std::optional<double> x, bool division) {
    const FloatFault fault = std::isnan(result) ? FloatFault::invalidOperation
                             : division         ? FloatFault::divisionByZero
                                                : FloatFault::overflow;
    throw Error::floatingPoint(fault, x);
}

}  // namespace korvesta
