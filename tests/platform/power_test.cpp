#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>
#include <random>
#include <utility>

#include "platform/arithmetic.h"

namespace korvesta {
namespace {

// Cubes whose correctly rounded value differs from x·x·x, worked out in exact
// rational arithmetic.
TEST(PowerTest, WholeExponentsAreCorrectlyRounded) {
    struct Cube {
        double x, cube;
    };
    for (const Cube& c : {
             Cube{0x1.82646a8f739fcp+1, 0x1.b81fcedb4881dp+4},
             Cube{-0x1.62410e5b19902p+2, -0x1.532eff3fedacdp+7},
             Cube{0x1.1e88a214f2ef4p+3, 0x1.66f605d2fa382p+9},
             Cube{0x1.cad6f1d54ed70p+2, 0x1.708129096e946p+8},
             Cube{-0x1.c75a7e897d81ap+2, -0x1.682b36ddb2754p+8},
             Cube{0x1.94a4490d1ed48p+2, 0x1.f97a52f990e44p+7},
         }) {
        EXPECT_EQ(power(c.x, 3, c.x), c.cube) << std::hexfloat << c.x;
        EXPECT_EQ(fusedPower(c.x, 3, c.x), c.cube) << std::hexfloat << c.x;
        EXPECT_EQ(power(c.x, 2, c.x), c.x * c.x) << std::hexfloat << c.x;
    }
}

// The portable cube and the one of fused multiply-adds are both correctly
// rounded, so they agree everywhere; where x·x·x is off, at least one of them
// would show it.
TEST(PowerTest, PortableAndFusedCubesAgree) {
    std::mt19937_64 random(20261222);
    std::uniform_int_distribution<std::uint64_t> significand(0, (std::uint64_t{1} << 52) - 1);
    std::uniform_int_distribution<int> exponent(-290, 290);
    int plainOff = 0;
    for (int i = 0; i < 200000; ++i) {
        const double x = std::ldexp(1 + std::ldexp(static_cast<double>(significand(random)), -52), exponent(random)) *
                         (i % 2 ? -1 : 1);
        ASSERT_EQ(detail::cube(x), detail::fusedCube(x)) << std::hexfloat << x;
        plainOff += detail::cube(x) != x * x * x;
    }
    EXPECT_GT(plainOff, 1000);
}

TEST(PowerTest, WholeExponentsAtTheEdgesOfTheRange) {
    EXPECT_EQ(power(-2, 3, 0), -8);
    EXPECT_EQ(power(0, 3, 0), 0);
    EXPECT_EQ(power(0x1p-400, 3, 0), 0);  // underflow passes
    EXPECT_EQ(power(0x1p-340, 3, 0), 0x1p-1020);
    EXPECT_EQ(power(-0x1p340, 3, 0), -0x1p1020);
    EXPECT_EQ(power(0x1.428a2f98d728ap+341, 3, 0), 0x1.ffffffffffffcp+1023);  // near the largest double
    for (const double x : {-2.0, 0.0, 0x1p-400, 0x1p-340, -0x1p340, 0x1.428a2f98d728ap+341})
        EXPECT_EQ(fusedPower(x, 3, 0), power(x, 3, 0)) << std::hexfloat << x;
    for (const auto& [base, exponent] : {std::pair{1e103, 3.0}, std::pair{-1e103, 3.0}, std::pair{1e155, 2.0}}) {
        try {
            (void)power(base, exponent, 1);
            ADD_FAILURE() << base << "^" << exponent;
        } catch (const Error& e) {
            EXPECT_EQ(e.floatFault(), FloatFault::overflow);
        }
        EXPECT_THROW((void)fusedPower(base, exponent, 1), Error);
    }
}

// Which exponents stand for a fraction with an odd denominator up to 99: those
// that are the double nearest to one, and no other.
TEST(PowerTest, OddRootsOfExponents) {
    using Fraction = std::optional<std::pair<std::int64_t, int>>;
    const auto fraction = [](std::optional<OddRoot> root) -> Fraction {
        if (!root) return std::nullopt;
        return std::pair{root->p, root->q};
    };
    struct Case {
        double exponent;
        Fraction root;
    };
    for (const Case& c : {
             Case{1.0 / 3, std::pair<std::int64_t, int>{1, 3}},
             Case{2.0 / 3, std::pair<std::int64_t, int>{2, 3}},
             Case{-1.0 / 3, std::pair<std::int64_t, int>{-1, 3}},
             Case{5.0 / 3, std::pair<std::int64_t, int>{5, 3}},
             Case{0.2, std::pair<std::int64_t, int>{1, 5}},
             Case{-0.6, std::pair<std::int64_t, int>{-3, 5}},
             Case{2.0 / 6, std::pair<std::int64_t, int>{1, 3}},  // in lowest terms
             Case{1.0 / 99, std::pair<std::int64_t, int>{1, 99}},
             Case{98.0 / 99, std::pair<std::int64_t, int>{98, 99}},
             Case{1000.0 / 7, std::pair<std::int64_t, int>{1000, 7}},
             Case{0.5, std::nullopt},  // even denominators
             Case{0.25, std::nullopt},
             Case{-1.5, std::nullopt},
             Case{1.0 / 101, std::nullopt},  // beyond 99
             Case{0.3333, std::nullopt},     // close to 1/3, but not the nearest double
             Case{std::nextafter(1.0 / 3, 1.0), std::nullopt},
             Case{std::numbers::pi, std::nullopt},
             Case{2, std::nullopt},  // whole exponents need no root
             Case{-3, std::nullopt},
             Case{1e300, std::nullopt},
         }) {
        EXPECT_EQ(fraction(oddRootOf(c.exponent)), c.root) << std::hexfloat << c.exponent;
        ExponentRoots roots;
        EXPECT_EQ(fraction(roots.of(c.exponent)), c.root);
        EXPECT_EQ(fraction(roots.of(c.exponent)), c.root);  // remembered
    }
}

// A negative base to an odd root is the real root, of the sign of (-1)^p; to any
// other fractional exponent it has no value. The power of a box's expression is the same.
TEST(PowerTest, NegativeBasesToOddRoots) {
    struct Case {
        double base, exponent;
        std::optional<double> power;
    };
    for (const Case& c : {
             Case{-8, 1.0 / 3, -2},
             Case{-32, 0.2, -2},
             Case{-8, 2.0 / 3, 4},
             Case{-8, -1.0 / 3, -0.5},
             Case{-8, 5.0 / 3, -32},
             Case{-1, 0.6, -1},
             Case{-1, 0.4, 1},
             Case{-0x1p-1074, 1.0 / 3, -std::cbrt(0x1p-1074)},
             Case{-4, 0.5, std::nullopt},
             Case{-8, 0.3333, std::nullopt},
             Case{-8, 0.25, std::nullopt},
             Case{8, 1.0 / 3, 2},  // positive bases as ever
             Case{0, -1.0 / 3, std::nullopt},
             Case{-0.0, -1.0 / 3, std::nullopt},
         }) {
        ExponentRoots roots;
        EXPECT_EQ(power(c.base, c.exponent, 0), c.power) << c.base << "^" << c.exponent;
        EXPECT_EQ(power(c.base, c.exponent, 0, &roots), c.power) << c.base << "^" << c.exponent;
        EXPECT_EQ(fusedPower(c.base, c.exponent, 0, &roots), c.power) << c.base << "^" << c.exponent;
        const double value = realPower(c.base, c.exponent);
        if (c.power) {
            EXPECT_EQ(value, *c.power) << c.base << "^" << c.exponent;
        } else {
            EXPECT_FALSE(std::isfinite(value)) << c.base << "^" << c.exponent;
        }
    }
    // A real root beyond the double range is an overflow, like any other power.
    EXPECT_THROW((void)power(-1e300, 5.0 / 3, 1), Error);
}

}  // namespace
}  // namespace korvesta
