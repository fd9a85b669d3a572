#pragma once

#include <span>
#include <vector>

#include "engine/exact.h"

namespace korvesta {

// A term c·t^e of a sum of powers of t > 0, with any real exponent.
struct PowerTerm {
    Number c, e;
};

// A sum of powers is a span of terms with nonzero coefficients and distinct
// exponents, in ascending order of exponent.

// The sum at t > 0: in double, and as a Number, exact where t and the terms are
// fractions and every power is one.
[[nodiscard]] double valueOf(std::span<const PowerTerm> terms, double t);
[[nodiscard]] Number valueOf(std::span<const PowerTerm> terms, const Number& t);
// The sign of the sum at t > 0, -1, 0 or 1, also where the terms pass the double
// range. zeroWithin: how close to zero, relative to the largest term, counts as zero.
[[nodiscard]] int signOf(std::span<const PowerTerm> terms, double t, double zeroWithin = 0);

// The derivative in t, a sum of powers again (the constant term drops).
[[nodiscard]] std::vector<PowerTerm> derivative(std::span<const PowerTerm> terms);

// A root of a sum of powers on t > 0, and whether the sum changes its sign there.
struct Root {
    Number t;
    bool crosses = true;
};

// Every root on t > 0, ascending. A sum of n terms has at most n − 1 of them: its
// derivative, with a term fewer, has a root between any two. So the roots of the
// derivative bracket those of the sum, and two terms are solved in closed form.
// A root found by bisection is refined to adjacent doubles and is exact where a
// small-denominator fraction next to it is a root exactly.
[[nodiscard]] std::vector<Root> positiveRoots(std::span<const PowerTerm> terms);

}  // namespace korvesta
