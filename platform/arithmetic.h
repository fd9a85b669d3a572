#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/controls.h"
#include "platform/error.h"

namespace korvesta {

// A fractional exponent that stands for a fraction p/q in lowest terms with an
// odd q from 3 to maxOddRootDenominator: it is the double nearest to p/q, as 1/3,
// -2/3 and 0.2 are. A negative base raised to it has the real value
// (-1)^p · |base|^(p/q), as textbooks define it: (-8)^(1/3) = -2.
struct OddRoot {
    std::int64_t p;
    int q;
    double rest;  // p/q less the exponent, what its rounding left out
};
inline constexpr int maxOddRootDenominator = 99;
// The fraction an exponent stands for, if it is such an odd root; none for a
// whole exponent or any other.
[[nodiscard]] std::optional<OddRoot> oddRootOf(double exponent);

// The odd roots of the few exponents of one Draw, each worked out once, on the
// first negative base raised to it.
class ExponentRoots {
public:
    [[nodiscard]] std::optional<OddRoot> of(double exponent) {
        for (std::size_t i = 0; i < m_count; ++i)
            if (m_exponents[i] == exponent) return m_roots[i];
        const std::optional<OddRoot> root = oddRootOf(exponent);
        if (m_count < m_exponents.size()) {
            m_exponents[m_count] = exponent;
            m_roots[m_count++] = root;
        }
        return root;
    }

private:
    std::array<double, 4> m_exponents{};
    std::array<std::optional<OddRoot>, 4> m_roots{};
    std::size_t m_count = 0;
};

// The power as a value: base raised to exponent, for finite operands, a
// negative base to a fractional exponent by its odd root; NaN where that has no
// real result and an infinity where it exceeds the double range, as std::pow
// gives them. roots, if given, remembers the odd roots of the exponents seen.
[[nodiscard]] inline double realPower(double base, double exponent, ExponentRoots* roots = nullptr) {
    const double p = std::pow(base, exponent);
    if (!std::isnan(p)) [[likely]]
        return p;
    // Only a negative base with a fractional exponent gives NaN.
    const std::optional<OddRoot> root = roots ? roots->of(exponent) : oddRootOf(exponent);
    if (!root) return p;
    // |base| to the exponent, and the first-order term of |base| to the rest, which
    // gives (-8)^(2/3) = 4 where std::pow(8, 2/3) is a little below it.
    double magnitude = std::pow(-base, exponent);
    if (std::isfinite(magnitude)) magnitude += magnitude * (root->rest * std::log(-base));
    return root->p % 2 == 0 ? magnitude : -magnitude;
}

// base raised to exponent, for finite operands, as realPower gives it. No value
// where the power has no real result (negative base, fractional exponent that is
// no odd root) or no finite one (zero base, negative exponent); throws the
// floating-point overflow where a real result exists but exceeds the double range.
[[nodiscard]] inline std::optional<double> power(double base, double exponent, double x,
                                                 ExponentRoots* roots = nullptr);

// Palette lookup: index 0 to 15 in IRGB order, as 0x00BBGGRR.
[[nodiscard]] Color paletteColor(std::int16_t index);

// Checked 16-bit arithmetic: throws Error of kind overflow instead of wrapping.
[[nodiscard]] std::int16_t add16(std::int16_t a, std::int16_t b);
[[nodiscard]] std::int16_t sub16(std::int16_t a, std::int16_t b);

// The counted-loop test of a loop that counts upwards: go on while the counter
// has not passed the end.
[[nodiscard]] constexpr bool loopGoesOn(double counter, double end) { return !(counter > end); }

// Floating-point checks. Every operand is finite, so a result that is not finite
// is a fault: NaN an invalid operation, an infinity an overflow (or a division by
// zero, for a quotient with a zero divisor). x is the sample where it arose, if any.
[[noreturn]] void raiseFloatFault(double result, std::optional<double> x, bool division = false);

struct Checked {
    std::optional<double> x;  // the sample being computed, for the error message

    [[nodiscard]] double check(double v) const {
        if (!std::isfinite(v)) [[unlikely]]
            raiseFloatFault(v, x);
        return v;
    }
    [[nodiscard]] double add(double a, double b) const { return check(a + b); }
    [[nodiscard]] double sub(double a, double b) const { return check(a - b); }
    [[nodiscard]] double mul(double a, double b) const { return check(a * b); }
    [[nodiscard]] double div(double a, double b) const {
        const double q = a / b;
        if (!std::isfinite(q)) [[unlikely]]
            raiseFloatFault(q, x, b == 0);
        return q;
    }
};

namespace detail {

// Veltkamp's split of v into high + low, each of at most 26 significant bits, so
// that products of the parts are exact. For |v| well inside the normal range.
struct Split {
    double high, low;
};
[[nodiscard]] inline Split split(double v) {
    const double c = (0x1p27 + 1) * v;
    const double high = c - (c - v);
    return {high, v - high};
}

// The rounding error of a * b, where product is a * b rounded: Dekker's terms, the
// last two summed apart so that the chain is short. Good to a few units in the
// last place of the error itself, far more than the cube below needs.
[[nodiscard]] inline double productError(Split a, Split b, double product) {
    return ((a.high * b.high - product) + a.high * b.low) + (a.low * b.high + a.low * b.low);
}

// base cubed, correctly rounded: base² is square + squareError and square * base
// is product + its error; the two small corrections, good to about 2^-100 of the
// cube, are summed before the one final rounding, which is then right unless the
// cube lies within that distance of a halfway point between two doubles. Plain multiplications and additions, no
// library call; pow where the parts could overflow or lose bits below the normal range.
[[nodiscard]] inline double cube(double base) {
    const double square = base * base;
    const double product = square * base;
    if (!(std::fabs(product) >= 0x1p-900 && std::fabs(product) <= 0x1p900)) [[unlikely]]
        return std::pow(base, 3.0);
    const Split b = split(base);
    const double squareError = productError(b, b, square);
    return product + (squareError * base + productError(split(square), b, product));
}

// base cubed, correctly rounded, by fused multiply-adds: one instruction each in
// code compiled for processors that have them, a slow library call elsewhere,
// the same value either way. base² is square + squareError exactly, so the cube
// is square * base + squareError * base; the second product, rounded, is good to
// about 2^-106 of the cube, and the last fused step rounds the sum once. Short,
// for the chain of dependent steps is what a sample waits for; pow outside the
// range where the parts are exact.
[[nodiscard]] inline double fusedCube(double base) {
    const double square = base * base;
    const double squareError = std::fma(base, base, -square);
    const double cube = std::fma(square, base, squareError * base);
    if (!(std::fabs(cube) >= 0x1p-900 && std::fabs(cube) <= 0x1p900)) [[unlikely]]
        return std::pow(base, 3.0);
    return cube;
}

template <bool fused>
[[nodiscard]] inline std::optional<double> power(double base, double exponent, double x, ExponentRoots* roots) {
    const double p = exponent == 2   ? base * base
                     : exponent == 3 ? (fused ? fusedCube(base) : cube(base))
                                     : realPower(base, exponent, roots);
    if (std::isfinite(p)) [[likely]]
        return p;
    if (std::isnan(p) || base == 0) return std::nullopt;  // no real, or no finite, result
    raiseFloatFault(p, x);
}

}  // namespace detail

// The whole exponents 2 and 3 of the default curves by exact multiplication,
// correctly rounded; every other exponent by std::pow.
std::optional<double> power(double base, double exponent, double x, ExponentRoots* roots) {
    return detail::power<false>(base, exponent, x, roots);
}

// The same values, the cube by fused multiply-adds: for code compiled for
// processors that have them.
[[nodiscard]] inline std::optional<double> fusedPower(double base, double exponent, double x,
                                                      ExponentRoots* roots = nullptr) {
    return detail::power<true>(base, exponent, x, roots);
}

}  // namespace korvesta
