/*
 * Arithmetic on numbers that carry a double and, while it can be kept, the exact fraction behind
 * it. Number::of looks for that fraction with smallFraction, and the binary operators and power
 * hand an exact and an approximate version of their step to combine. The exact version works in
 * 128-bit integers and ends in reduced, which restores lowest terms and the 2^53 bound. Once a
 * step has no such fraction, the result holds only a double, and what is computed from it stays
 * approximate.
 */
#include "engine/exact.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace korvesta {

namespace {

constexpr std::int64_t largest = std::int64_t{1} << 53;
// Products of two numerators or denominators within the bound, exactly.
__extension__ using Wide = __int128;

double toDouble(Rational r) { return static_cast<double>(r.p) / static_cast<double>(r.q); }

// p/q in lowest terms, if it stays within the bounds of a Rational.
std::optional<Rational> reduced(Wide p, Wide q) {
    // An exact zero divisor in operator/ ends here; combine then divides the doubles, which gives
    // an infinity or NaN.
    if (q == 0) return std::nullopt;
    if (q < 0) p = -p, q = -q;
    // Euclid's algorithm leaves the greatest common divisor in a: 6/−4 becomes −6/4, then −3/2.
    // For p = 0 it is q, so zero becomes 0/1.
    Wide a = p < 0 ? -p : p, b = q;
    while (b != 0) a = std::exchange(b, a % b);
    if (a > 1) p /= a, q /= a;
    if (p > largest || p < -largest || q > largest) return std::nullopt;
    return Rational{static_cast<std::int64_t>(p), static_cast<std::int64_t>(q)};
}

// base^n for base ≥ 0, if it stays within the bounds.
std::optional<std::int64_t> integerPower(std::int64_t base, std::int64_t n) {
    // Powers of 0 and 1 never pass the bound, so the loop would run all n times; from 2 on it
    // stops by the 54th multiplication.
    if (base <= 1 || n == 0) return n == 0 ? 1 : base;
    Wide result = 1;
    for (std::int64_t i = 0; i < n; ++i) {
        result *= base;
        if (result > largest) return std::nullopt;
    }
    return static_cast<std::int64_t>(result);
}

// The whole n-th root of v ≥ 0, if v is an n-th power.
std::optional<std::int64_t> integerRoot(std::int64_t v, std::int64_t n) {
    if (v <= 1 || n == 1) return v;
    if (n > 53) return std::nullopt;  // 2^n already passes the bound
    // The floating-point root may be slightly off, so its neighbours are tried too, in integers:
    // for v = 125, n = 3 the candidates are 4, 5 and 6.
    const auto guess = std::llround(std::pow(static_cast<double>(v), 1.0 / static_cast<double>(n)));
    for (std::int64_t root = std::max<std::int64_t>(guess - 1, 0); root <= guess + 1; ++root)
        if (integerPower(root, n) == v) return root;
    return std::nullopt;
}

std::optional<Rational> exactPower(Rational base, Rational exponent) {
    if (base.p < 0) return std::nullopt;
    if (exponent.p == 0) return Rational{1, 1};
    if (base.p == 0) return exponent.p > 0 ? std::optional(Rational{0, 1}) : std::nullopt;
    // The root comes before the power, which keeps the integers small: (8/27)^(2/3) takes 2 and 3,
    // then 4/9; for exponent −2/3 the parts swap to 9/4.
    const std::optional<std::int64_t> p = integerRoot(base.p, exponent.q), q = integerRoot(base.q, exponent.q);
    if (!p || !q) return std::nullopt;
    const std::int64_t n = exponent.p < 0 ? -exponent.p : exponent.p;
    const std::optional<std::int64_t> pn = integerPower(*p, n), qn = integerPower(*q, n);
    if (!pn || !qn) return std::nullopt;
    return exponent.p > 0 ? reduced(*pn, *qn) : reduced(*qn, *pn);
}

template <class Exact, class Approximate>
Number combine(const Number& a, const Number& b, Exact exact, Approximate approximate) {
    // An exact result takes its double from the fraction, so 0.1 + 0.2 gives 3/10 and 0.3, not
    // 0.30000000000000004.
    if (a.exact && b.exact)
        if (const std::optional<Rational> r = exact(*a.exact, *b.exact)) return Number(*r);
    return Number::approximately(approximate(a.value, b.value));
}

}  // namespace

std::optional<Rational> smallFraction(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    if (v == std::floor(v) && std::fabs(v) <= static_cast<double>(largest))
        return Rational{static_cast<std::int64_t>(v), 1};
    for (std::int64_t q = 2; q <= 99; ++q) {
        const double p = std::nearbyint(v * static_cast<double>(q));
        if (std::fabs(p) > static_cast<double>(largest)) return std::nullopt;
        if (p / static_cast<double>(q) == v)  // in lowest terms, as no smaller q matched
            return Rational{static_cast<std::int64_t>(p), q};
    }
    return std::nullopt;
}

Number Number::of(double v) {
    Number n;
    n.value = v;
    n.exact = smallFraction(v);
    return n;
}

Number::Number(Rational r) : value(toDouble(r)), exact(r) {}

Number operator-(const Number& a) {
    Number n = a;
    n.value = -a.value;
    if (n.exact) n.exact->p = -n.exact->p;
    return n;
}

Number operator+(const Number& a, const Number& b) {
    return combine(
        a, b, [](Rational x, Rational y) { return reduced(Wide{x.p} * y.q + Wide{y.p} * x.q, Wide{x.q} * y.q); },
        [](double x, double y) { return x + y; });
}

Number operator-(const Number& a, const Number& b) { return a + -b; }

Number operator*(const Number& a, const Number& b) {
    return combine(
        a, b, [](Rational x, Rational y) { return reduced(Wide{x.p} * y.p, Wide{x.q} * y.q); },
        [](double x, double y) { return x * y; });
}

Number operator/(const Number& a, const Number& b) {
    return combine(
        a, b, [](Rational x, Rational y) { return reduced(Wide{x.p} * y.q, Wide{x.q} * y.p); },
        [](double x, double y) { return x / y; });
}

Number power(const Number& base, const Number& exponent) {
    return combine(base, exponent, exactPower, [](double x, double y) { return std::pow(x, y); });
}

}  // namespace korvesta
