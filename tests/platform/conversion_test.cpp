#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <optional>
#include <string>

#include "platform/conversion.h"

namespace korvesta {
namespace {

using std::numbers::pi;

// The value must match to the last bit, so rows with irrational results spell out the same
// floating-point steps the evaluator is expected to take, as in 2 * (1 + std::sqrt(5.0)) for
// "2(1+√5)".
struct Accepted {
    std::string text;
    double value;
};

void expectAccepted(const Accepted& c) {
    const Parsed p = evaluate(c.text);
    // A fatal assertion returns from this helper only: the dereferences below are never reached
    // with an empty value, and the caller's loop still goes on to its next row.
    ASSERT_TRUE(p.value) << c.text << " refused at " << p.position.value_or(0);
    EXPECT_EQ(*p.value, c.value) << c.text;
    // Since -0.0 == 0.0, the comparison above cannot tell the two zeros apart; the sign bit can,
    // which matters for "-0" and "-1e-400".
    EXPECT_EQ(std::signbit(*p.value), std::signbit(c.value)) << c.text;
}

TEST(ConversionTest, PlainNumbers) {
    // clang-format off
    for (const Accepted& c : {
             // Numbers too small for a double become a zero that keeps its sign, while 4.9e-324,
             // the smallest subnormal, must survive. The last row is the exact decimal expansion
             // of the double nearest 0.1, so reading all its digits has to give that same double.
             Accepted{"-5", -5}, Accepted{"5", 5}, Accepted{"0", 0}, Accepted{"3", 3},
             Accepted{"  2.5\t", 2.5}, Accepted{"+7", 7}, Accepted{"\u2212" "4", -4},
             Accepted{".5", 0.5}, Accepted{"5.", 5}, Accepted{"1e3", 1000}, Accepted{"1E-2", 0.01},
             Accepted{"2.5e+1", 25}, Accepted{"\u0662\u066B\u0665", 2.5},            // ٢٫٥
             Accepted{"\u06F1\u06F2", 12}, Accepted{"\u0661e\u0662", 100},            // ۱۲, ١e٢
             Accepted{"1\u0662", 12},                                                 // mixed digits
             Accepted{"1e\u2212" "3", 1e-3}, Accepted{"-0", -0.0},
             Accepted{"1e-400", 0}, Accepted{"-1e-400", -0.0}, Accepted{"4.9e-324", 4.9e-324},
             Accepted{"1.7976931348623157e308", std::numeric_limits<double>::max()},
             Accepted{"0.1000000000000000055511151231257827021181583404541015625", 0.1},
         }) {
        // clang-format on
        expectAccepted(c);
    }
}

TEST(ConversionTest, Expressions) {
    // clang-format off
    for (const Accepted& c : {
             // Worked cases: "2^-3^2" groups as 2^(-(3^2)) = 2^-9, and "6/2(1+2)" as 6/(2*3) = 1.
             // "√2π" is (√2)*π, but "√3^2" is √(3^2) = 3. "(-8)^(2/3)" takes the cube root -2 and
             // squares it to 4. The exponent 0.2 has no exact binary form, yet "(-32)^0.2" must
             // still give exactly -2. The row with 64 parentheses is the deepest nesting accepted;
             // 65 are refused in RefusedTexts.
             Accepted{"1/3", 1.0 / 3}, Accepted{"-3/4", -0.75}, Accepted{"2π", 2 * pi},
             Accepted{"√2", std::sqrt(2.0)}, Accepted{"(1+√5)/2", (1 + std::sqrt(5.0)) / 2},
             Accepted{"2^-1", 0.5}, Accepted{"٣/٤", 0.75}, Accepted{"ط", pi}, Accepted{"π", pi},
             Accepted{"3√2", 3 * std::sqrt(2.0)}, Accepted{"2(1+√5)", 2 * (1 + std::sqrt(5.0))},
             // precedence and associativity
             Accepted{"-2^2", -4}, Accepted{"2^3^2", 512}, Accepted{"2^-3^2", std::pow(2.0, -9.0)},
             Accepted{"1 + 2 * 3", 7}, Accepted{"10-2-3", 5}, Accepted{"8/4/2", 1}, Accepted{"2×-3", -6},
             Accepted{"-(2-5)", 3}, Accepted{"(-8)^3", -512}, Accepted{"0^0", 1},
             // a negative base to an odd root is the real root
             Accepted{"(-8)^(1/3)", -2}, Accepted{"(-8)^(2/3)", 4}, Accepted{"(-32)^0.2", -2},
             // implied multiplication binds tighter than × and ÷; √ takes one factor with its power
             Accepted{"1/2π", 1 / (2 * pi)}, Accepted{"6/2(1+2)", 1}, Accepted{"√2π", std::sqrt(2.0) * pi},
             Accepted{"√3^2", 3}, Accepted{"2^3π", 8 * pi}, Accepted{"2π^2", 2 * std::pow(pi, 2.0)},
             Accepted{"(2)(3)", 6}, Accepted{"ππ", pi * pi}, Accepted{"√√16", 2}, Accepted{"√+4", 2},
             // the other characters for the operators, digits and signs
             Accepted{"2×3÷4", 1.5}, Accepted{"٢٫٥×٢", 5}, Accepted{"۱۲÷۴", 3}, Accepted{"1\u2212٢", -1},
             Accepted{"2e3π", 2000 * pi}, Accepted{" ( 1 + 2 ) ", 3},
             // underflow passes
             Accepted{"2^-1074", 4.9e-324}, Accepted{"2^-2000", 0}, Accepted{"-1e-200*1e-200", -0.0},
             Accepted{std::string(64, '(') + "7" + std::string(64, ')'), 7},
         }) {
        // clang-format on
        expectAccepted(c);
    }
}

// The marks that change no order, LRM, RLM and ALM, may stand at either end of a text.
TEST(ConversionTest, MarksThatKeepTheOrderAroundTheText) {
    // Declared as std::string, not auto: the list holds character pointers, and mark + "3.2" would
    // not compile on two of those.
    for (const std::string mark : {"\u200E", "\u200F", "\u061C"}) {
        for (const Accepted& c : {
                 Accepted{mark + "3.2", 3.2},
                 Accepted{"3.2" + mark, 3.2},
                 Accepted{mark + "-3/4" + mark, -0.75},
                 Accepted{" " + mark + " 2π\t" + mark + mark, 2 * pi},
                 Accepted{"\u200F\u061C" + mark + "5\u200E", 5},
             }) {
            expectAccepted(c);
        }
    }
}

// Positions start at 1 and count characters, not bytes: in "√-4x" the x is at 4 although √ takes
// three bytes in UTF-8. The position is empty when there is no character to point at, as in a
// blank text or one that ends too early, such as "2+".
struct Refused {
    std::string text;
    ConversionFault fault;
    std::optional<std::size_t> position;
};

void expectRefused(const Refused& c) {
    const Parsed p = evaluate(c.text);
    EXPECT_FALSE(p.value) << c.text;
    EXPECT_EQ(p.fault, c.fault) << c.text;
    // Compares optional with optional, so an empty position matches only an empty one and cannot
    // pass for 0 or for the end of the text.
    EXPECT_EQ(p.position, c.position) << c.text;
}

// The embeddings, overrides and isolates and their ends change the order in which
// what follows them is shown ("\u202E" "3.2" shows 2.3): refused wherever they
// stand, at the character after them, or one past the last where none follows.
TEST(ConversionTest, ControlsOfOrderAreRefusedAnywhere) {
    using enum ConversionFault;
    for (const std::string control :
         {"\u202A", "\u202B", "\u202C", "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069"}) {
        // The control itself takes no position. In "3.2" plus control the fault is at 4, one past
        // the last digit; with spaces around the control it is at 5, the space that follows it. A
        // text holding only controls, marks and spaces counts as blank, so it gives notANumber
        // instead of directionMark.
        for (const Refused& c : {
                 Refused{control + "3.2", directionMark, 1},
                 Refused{"3.2" + control, directionMark, 4},
                 Refused{"3" + control + ".2", directionMark, 2},
                 Refused{"3.2 " + control + " ", directionMark, 5},
                 Refused{"\u200F" + control + "-3/4\u200E", directionMark, 1},
                 Refused{"12" + control + "\u200F", directionMark, 3},
                 Refused{"1\u200E2" + control, directionMark, 2},  // the first that refuses
                 Refused{control + "x", directionMark, 1},         // before what the text holds
                 Refused{control, notANumber, std::nullopt},
                 Refused{" " + control + "\u200F ", notANumber, std::nullopt},
             }) {
            expectRefused(c);
        }
    }
}

TEST(ConversionTest, RefusedTexts) {
    using enum ConversionFault;
    // Default-constructed and therefore empty: the expected position of rows that point at no
    // character.
    const std::optional<std::size_t> none;
    // clang-format off
    for (const Refused& c : {
             // A failed operation is placed at its operator, so "1/(2-2)" gives 2, not the
             // parenthesis. An implied product has no operator, so its right factor is named: in
             // "1e300π^200" the power is finite, about 1e99, and the product overflows at π,
             // position 6. A number out of range is placed at its first digit, after any sign. In
             // "1e" the e has no digits after it and is itself the unexpected character. The
             // literal before "3" is split because a \x escape would swallow the 3 as another hex
             // digit.
             Refused{"", notANumber, none}, Refused{"   ", notANumber, none}, Refused{"\u200F", notANumber, none},
             Refused{"abc", unexpectedCharacter, 1}, Refused{"inf", unexpectedCharacter, 1},
             Refused{"nan", unexpectedCharacter, 1}, Refused{"0x10", unexpectedCharacter, 2},
             Refused{"--5", unexpectedCharacter, 2}, Refused{"+-5", unexpectedCharacter, 2},
             Refused{"2--3", unexpectedCharacter, 3}, Refused{".", unexpectedCharacter, 1},
             Refused{"e", unexpectedCharacter, 1}, Refused{"1e", unexpectedCharacter, 2},
             Refused{"1e-", unexpectedCharacter, 2}, Refused{"e5", unexpectedCharacter, 1},
             Refused{"1.2.3", unexpectedCharacter, 4}, Refused{"5a", unexpectedCharacter, 2},
             Refused{"1 2", unexpectedCharacter, 3}, Refused{"π2", unexpectedCharacter, 2},
             Refused{")", unexpectedCharacter, 1}, Refused{"()", unexpectedCharacter, 2},
             Refused{"2**3", unexpectedCharacter, 3}, Refused{"√-4x", unexpectedCharacter, 4},
             Refused{"\xff", unexpectedCharacter, 1}, Refused{"\xd9", unexpectedCharacter, 1},
             Refused{"\xc0\xb5", unexpectedCharacter, 1},        // overlong '5'
             Refused{"\xe0\x99\xa5", unexpectedCharacter, 1},    // overlong U+0665
             Refused{"1\xc1\xa5" "3", unexpectedCharacter, 2},   // overlong 'e'
             Refused{"-", incomplete, none}, Refused{"2+", incomplete, none}, Refused{"(", incomplete, none},
             Refused{"2^", incomplete, none}, Refused{"√", incomplete, none}, Refused{"1/", incomplete, none},
             Refused{"(1+2", unclosedParenthesis, 1}, Refused{"2((3)", unclosedParenthesis, 2},
             Refused{"2,5", decimalComma, 2}, Refused{"2\u060C" "5", decimalComma, 2},
             Refused{"(1,5)", decimalComma, 3}, Refused{"1e5,3", decimalComma, 4},
             Refused{"1e400", outOfRange, 1}, Refused{"-1e400", outOfRange, 2},
             Refused{"1.7976931348623159e308", outOfRange, 1}, Refused{"2+1e999", outOfRange, 3},
             Refused{"1/0", divisionByZero, 2}, Refused{"0/0", divisionByZero, 2},
             Refused{"1/(2-2)", divisionByZero, 2}, Refused{"0^-1", divisionByZero, 2},
             Refused{"√-4", negativeRoot, 1}, Refused{"2+√(1-2)", negativeRoot, 3},
             Refused{"(-8)^(1/2)", noRealPower, 5}, Refused{"(-8)^0.3", noRealPower, 5},
             Refused{"1e308*10", overflow, 6}, Refused{"1e308+1e308", overflow, 6},
             Refused{"-1e308-1e308", overflow, 7}, Refused{"10^400", overflow, 3},
             Refused{"1e200(1e200)", overflow, 6}, Refused{"1e300π^200", overflow, 6},
             // positions count code points as the user sees them: spaces count, direction marks do not
             Refused{"٣/٠", divisionByZero, 2}, Refused{"  1/0", divisionByZero, 4},
             Refused{"\u200F\u200F1/0", divisionByZero, 2},
             // a text that does not parse is refused as such; otherwise the first failed step counts
             Refused{"1/0+", incomplete, none}, Refused{"1/0)", unexpectedCharacter, 4},
             Refused{"1/0+√-1", divisionByZero, 2}, Refused{"2^(1/0)", divisionByZero, 5},
             // a direction mark between visible characters, at the character after it
             Refused{"1\u202E" "05", directionMark, 2}, Refused{"-\u200F" "3", directionMark, 2},
             Refused{"1 \u200E+ 2", directionMark, 3}, Refused{"\u200F1\u2066/\u20693", directionMark, 2},
             Refused{"x\u200F" "1", directionMark, 2},
             // nesting is bounded, whatever nests
             Refused{std::string(65, '(') + "7" + std::string(65, ')'), tooDeep, 65},
             Refused{std::string(10'000, '('), tooDeep, 65},
         }) {
        // clang-format on
        expectRefused(c);
    }
}

TEST(ConversionTest, DeepRootsAndPowersAreRefusedWithoutExhaustingTheStack) {
    std::string roots;
    // Each √ nests inside the one before it, with no parentheses involved, so this shows that the
    // depth limit covers prefix operators too.
    for (int i = 0; i < 10'000; ++i) roots += "√";
    const Parsed p = evaluate(roots + "4");
    EXPECT_EQ(p.fault, ConversionFault::tooDeep);
    EXPECT_EQ(p.position, 65u);

    std::string powers = "2";
    // Powers group to the right, so each "^-1" lies one level deeper in the exponent of the one
    // before.
    for (int i = 0; i < 10'000; ++i) powers += "^-1";
    const Parsed q = evaluate(powers);
    EXPECT_EQ(q.fault, ConversionFault::tooDeep);
    // The first "^" is at position 2 and the next ones follow every 3 characters, so the 65th is
    // at 2 + 3 * 64 = 194.
    EXPECT_EQ(q.position, 2u + 3 * 64);  // the 65th "^"

    std::string mixed;
    // Parentheses, roots and powers nest in turn here. The text also ends in a bare "^" with
    // nothing closed, but the depth fault must win over incomplete and unclosedParenthesis.
    for (int i = 0; i < 5'000; ++i) mixed += "(√2^";
    EXPECT_EQ(evaluate(mixed).fault, ConversionFault::tooDeep);
}

TEST(ConversionTest, ErrorNamesTheBoxTheTextAndThePlace) {
    try {
        (void)toDouble(TextBox::bb, "٢,٥");
        // Reached only if nothing was thrown; without it a conversion that wrongly succeeds would
        // skip the catch block and the test would pass.
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.kind(), ErrorKind::conversion);
        EXPECT_EQ(e.box(), TextBox::bb);
        // The error keeps the text as typed, with its Arabic-Indic digits, not a normalized form.
        EXPECT_EQ(e.text(), "٢,٥");
        EXPECT_EQ(e.conversionFault(), ConversionFault::decimalComma);
        // The comma is the second character, although the digit before it takes two bytes.
        EXPECT_EQ(e.position(), 2u);
    }
    try {
        (void)toDouble(TextBox::r, "");
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.conversionFault(), ConversionFault::notANumber);
        // A blank text has no character to blame, so the position stays empty in the exception
        // just as it does in the result of evaluate().
        EXPECT_EQ(e.position(), std::nullopt);
    }
}

}  // namespace
}  // namespace korvesta
