/*
 * Checks where the arithmetic helpers draw the line between a value, an empty optional and a
 * thrown Error, with underflow passing quietly as 0 and overflow throwing.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/arithmetic.h"

namespace korvesta {
namespace {

TEST(PowerTest, RealResultsAndNoValue) {
    EXPECT_EQ(power(-3, 2, 0), 9);
    EXPECT_EQ(power(-2, 3, 0), -8);
    EXPECT_EQ(power(4, 0.5, 0), 2);
    EXPECT_EQ(power(0, 0, 0), 1);
    // No real result exists here, nor for 0 to the power -1 below, and both come back as an empty
    // optional, not as an Error.
    EXPECT_EQ(power(-4, 0.5, 0), std::nullopt);
    EXPECT_EQ(power(0, -1, 0), std::nullopt);
    EXPECT_EQ(power(1e-300, 1e6, 0), 0);  // underflow passes
    try {
        (void)power(10, 400, 1.5);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.floatFault(), FloatFault::overflow);
        // The third argument of power comes back as the error's x.
        EXPECT_EQ(e.x(), 1.5);
    }
}

TEST(CheckedTest, FaultKinds) {
    const Checked fp{2.0};
    const auto fault = [](auto f) {
        try {
            f();
        } catch (const Error& e) {
            return *e.floatFault();
        }
        // Reached only when f throws nothing; FAIL() would not compile here, since it returns void
        // from a lambda that returns a FloatFault.
        ADD_FAILURE();
        return FloatFault::invalidOperation;
    };
    EXPECT_EQ(fault([&] { (void)fp.div(1, 0); }), FloatFault::divisionByZero);
    EXPECT_EQ(fault([&] { (void)fp.div(0, 0); }), FloatFault::invalidOperation);
    EXPECT_EQ(fault([&] { (void)fp.mul(1e300, 1e300); }), FloatFault::overflow);
    EXPECT_EQ(fp.mul(1e-300, 1e-300), 0);
}

TEST(RuntimeTest, PaletteAndSixteenBitArithmetic) {
    EXPECT_EQ(paletteColor(0), 0x000000u);
    EXPECT_EQ(paletteColor(9), 0xFF0000u);   // light blue, as 0x00BBGGRR
    EXPECT_EQ(paletteColor(14), 0x00FFFFu);  // light yellow
    EXPECT_EQ(paletteColor(15), 0xFFFFFFu);
    EXPECT_THROW((void)paletteColor(16), Error);
    EXPECT_EQ(add16(15, 1), 16);
    EXPECT_EQ(sub16(0, 1), -1);
    EXPECT_THROW((void)add16(32767, 1), Error);
    EXPECT_THROW((void)sub16(-32768, 1), Error);
    // The limit itself still counts: 5 against 5 goes on, 5.5 does not.
    EXPECT_TRUE(loopGoesOn(5, 5));
    EXPECT_FALSE(loopGoesOn(5.5, 5));
}

}  // namespace
}  // namespace korvesta
