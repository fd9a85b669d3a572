#pragma once

#include <cstdint>
#include <optional>

namespace korvesta {

// A fraction p/q in lowest terms, q > 0, numerator and denominator at most 2^53
// so that p/q divided in double is the nearest double to the fraction.
struct Rational {
    std::int64_t p = 0, q = 1;
    bool operator==(const Rational&) const = default;
};

// The fraction p/q with the smallest denominator q ≤ 99 whose nearest double is v,
// if there is one: 1/3 for 0.3333333333333333, 5 for 5.
[[nodiscard]] std::optional<Rational> smallFraction(double v);

// A number computed from the values of a Draw: its double, and its exact value
// where the values it came from are fractions (small-denominator ones, as typed
// in the boxes) and every step on the way stayed exact.
struct Number {
    double value = 0;
    std::optional<Rational> exact;

    Number() = default;
    // v, exact when it is the nearest double to a small-denominator fraction.
    static Number of(double v);
    // v, exact only as the fraction given, if any; for values found numerically.
    static Number approximately(double v) {
        Number n;
        n.value = v;
        return n;
    }
    explicit Number(Rational r);
    explicit Number(std::int64_t integer) : Number(Rational{integer, 1}) {}

    [[nodiscard]] bool isZero() const { return value == 0; }
    // Whether the number is a whole number, exactly.
    [[nodiscard]] bool isInteger() const { return exact && exact->q == 1; }
};

[[nodiscard]] Number operator-(const Number& a);
[[nodiscard]] Number operator+(const Number& a, const Number& b);
[[nodiscard]] Number operator-(const Number& a, const Number& b);
[[nodiscard]] Number operator*(const Number& a, const Number& b);
[[nodiscard]] Number operator/(const Number& a, const Number& b);  // b not zero
// base^exponent for base ≥ 0 (base > 0 for exponent < 0): exact where base and
// exponent are fractions and the root the exponent takes of the base is one.
[[nodiscard]] Number power(const Number& base, const Number& exponent);

}  // namespace korvesta
