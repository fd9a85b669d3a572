#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/arithmetic.h"
#include "platform/conversion.h"

namespace korvesta {
namespace {

struct Accepted {
    const char* text;
    double value;
};

TEST(ConversionTest, AcceptedTexts) {
    // clang-format off
    for (const Accepted& c : {
             // Texts are UTF-8, and digits of different scripts may mix within one number, so 1
             // followed by U+0662 reads as 12. Too small a value is accepted as a zero that keeps
             // its sign.
             Accepted{"-5", -5}, Accepted{"5", 5}, Accepted{"0", 0}, Accepted{"3", 3},
             Accepted{"  2.5\t", 2.5}, Accepted{"+7", 7}, Accepted{"\u2212" "4", -4},
             Accepted{".5", 0.5}, Accepted{"5.", 5}, Accepted{"1e3", 1000}, Accepted{"1E-2", 0.01},
             Accepted{"2.5e+1", 25}, Accepted{"\u0662\u066B\u0665", 2.5},            // ٢٫٥
             Accepted{"\u06F1\u06F2", 12}, Accepted{"\u0661e\u0662", 100},            // ۱۲, ١e٢
             Accepted{"1\u0662", 12},                                                 // mixed digits
             Accepted{"\u200F-3\u200E", -3}, Accepted{"\u061C" "8", 8},               // direction marks
             Accepted{"1e-400", 0}, Accepted{"-1e-400", -0.0}, Accepted{"4.9e-324", 4.9e-324},
             Accepted{"1.7976931348623157e308", std::numeric_limits<double>::max()},
         }) {
        // clang-format on
        const Parsed p = parseNumber(c.text);
        // Stops the test here on failure, since the next lines dereference the optional.
        ASSERT_TRUE(p.value) << c.text;
        EXPECT_EQ(*p.value, c.value) << c.text;
        // Equality alone can't tell -0.0 from 0.0, so the sign of "-1e-400" needs its own check.
        EXPECT_EQ(std::signbit(*p.value), std::signbit(c.value)) << c.text;
    }
}

struct Rejected {
    const char* text;
    ConversionFault fault;
};

TEST(ConversionTest, RejectedTexts) {
    using enum ConversionFault;
    // clang-format off
    for (const Rejected& c : {
             // The literal before "3" is split because a \x escape takes every hex digit that
             // follows and would swallow the 3. The last text lies just over half a step above the
             // largest double, so it rounds out of range, while the accepted ...157e308 is that
             // double itself.
             Rejected{"", notANumber}, Rejected{"   ", notANumber}, Rejected{"abc", notANumber},
             Rejected{"inf", notANumber}, Rejected{"nan", notANumber}, Rejected{"0x10", notANumber},
             Rejected{"--5", notANumber}, Rejected{"+-5", notANumber}, Rejected{".", notANumber},
             Rejected{"1e", notANumber}, Rejected{"e5", notANumber}, Rejected{"1.2.3", notANumber},
             Rejected{"5a", notANumber}, Rejected{"1 2", notANumber}, Rejected{"-", notANumber},
             Rejected{"\xff", notANumber}, Rejected{"\xd9", notANumber},
             Rejected{"\xc0\xb5", notANumber},      // overlong '5'
             Rejected{"\xe0\x99\xa5", notANumber},  // overlong U+0665
             Rejected{"1\xc1\xa5" "3", notANumber},  // overlong 'e'
             Rejected{"2,5", decimalComma}, Rejected{"2\u060C" "5", decimalComma},
             Rejected{"1e400", outOfRange}, Rejected{"-1e400", outOfRange},
             Rejected{"1.7976931348623159e308", outOfRange},
         }) {
        // clang-format on
        const Parsed p = parseNumber(c.text);
        EXPECT_FALSE(p.value) << c.text;
        EXPECT_EQ(p.fault, c.fault) << c.text;
    }
}

TEST(ConversionTest, ErrorNamesTheBoxAndItsText) {
    try {
        (void)toDouble(TextBox::bb, "٢,٥");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::conversion);
        EXPECT_EQ(e.box(), TextBox::bb);
        EXPECT_EQ(e.text(), "٢,٥");
        EXPECT_EQ(e.conversionFault(), ConversionFault::decimalComma);
    }
}

TEST(PowerTest, RealResultsAndNoValue) {
    EXPECT_EQ(power(-3, 2, 0), 9);
    EXPECT_EQ(power(-2, 3, 0), -8);
    EXPECT_EQ(power(4, 0.5, 0), 2);
    EXPECT_EQ(power(0, 0, 0), 1);
    EXPECT_EQ(power(-4, 0.5, 0), std::nullopt);
    // A zero base with a negative exponent has no value; it is not reported as a division by zero.
    EXPECT_EQ(power(0, -1, 0), std::nullopt);
    EXPECT_EQ(power(1e-300, 1e6, 0), 0);  // underflow passes
    try {
        (void)power(10, 400, 1.5);
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.floatFault(), FloatFault::overflow);
        // The third argument of power plays no part in the result; it returns in the error as the
        // x where the fault arose.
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
        // Reached only when f didn't throw. FAIL() would return void from a lambda that returns a
        // fault, so the failure is recorded and a placeholder returned.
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
    // 32767 and -32768 are the ends of the 16-bit range, so one step further must throw, not wrap
    // round.
    EXPECT_THROW((void)add16(32767, 1), Error);
    EXPECT_THROW((void)sub16(-32768, 1), Error);
    // The limit itself still counts: 5 goes on, 5.5 is past it.
    EXPECT_TRUE(loopGoesOn(5, 5, 1));
    EXPECT_FALSE(loopGoesOn(5.5, 5, 1));
}

}  // namespace
}  // namespace korvesta
