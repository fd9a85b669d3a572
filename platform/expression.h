#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/error.h"

namespace korvesta {

// What a box's text evaluates to: a finite double, or why there is none and where.
struct Parsed {
    std::optional<double> value;
    ConversionFault fault = ConversionFault::notANumber;
    // The 1-based character of the fault, counted in code points of the text without
    // its direction marks (visibleLength); for a direction mark that ends the text,
    // one past its last character. Empty for notANumber and incomplete, and for a value.
    std::optional<std::size_t> position{};
};

// Evaluates a box's text, UTF-8, as a number or a simple expression.
//
// The characters (each malformed UTF-8 byte is one character that fits nowhere):
//   digit    0-9, Arabic-Indic U+0660-U+0669, Extended Arabic-Indic U+06F0-U+06F9,
//            mixed freely
//   point    "." or the Arabic decimal separator U+066B
//   sign     "+", "-" or the minus sign U+2212
//   times    "*" or "×";  divide "/" or "÷";  and "^", "(", ")"
//   pi       "π" or the letter "ط";  root "√" (square root)
//   space    white space, skipped between tokens, never inside a number
//   The comma, the Arabic comma U+060C and the Arabic thousands separator U+066C
//   belong nowhere: where one stops the expression, the fault is decimalComma.
//   Marks of writing direction show nothing. Those that change no order, LRM U+200E,
//   RLM U+200F and ALM U+061C, may stand before the first and after the last visible
//   character, never between. The embeddings, overrides and isolates and their ends
//   (U+202A-U+202E, U+2066-U+2069) change the order in which what follows them is
//   shown, a leading U+202E showing "3.2" as 2.3, and may stand nowhere. Either would
//   show the user another number than the one used: the fault is directionMark, at
//   the character after the first such mark, and comes before any fault of the
//   expression. A text of nothing but white space and marks is notANumber.
//
// The grammar, loosest binding first; {x} is any number of x, [x] at most one:
//   expression := [sign] product {sign product}
//   product    := chain {(times | divide) [sign] chain}        left to right
//   chain      := factor {factor}      implied multiplication, left to right; every
//                                      factor after the first starts with pi, root or "("
//   factor     := root [sign] factor | power
//   power      := primary ["^" [sign] factor]                  right to left
//   primary    := number | pi | "(" expression ")"
//   number     := digits [point [digits]] [exponent] | point digits [exponent]
//   exponent   := ("e" | "E") [sign] digits
//
// So: "-2^2" is -4, the power binding tighter than the sign; "2^-1" is 0.5 and
// "2^3^2" is 512; implied multiplication binds tighter than times and divide, so
// "1/2π" is 1/(2π) and "6/2(1+2)" is 1; "√" takes the one factor after it, with its
// power, so "√2π" is (√2)·π and "√3^2" is 3; "2^3π" is (2^3)·π. Each operand has at
// most one sign: "--5" and "2--3" are refused, "2×-3" is not. "e" is only the
// exponent of a number ("1e-3"), never a number of its own; there are no names.
//
// A plain number converts exactly as the nearest double to its decimal value; one
// below the smallest double gives zero of its sign, one beyond the largest is
// outOfRange. Every step is computed in double and checked: a zero divisor, the
// root of a negative number, a power without a real result and a result beyond the
// largest double are faults, underflow passes. A text that does not parse is
// refused as such even when a step before its fault also failed; otherwise the
// first step to fail in the order of evaluation names the fault.
[[nodiscard]] Parsed evaluate(std::string_view text);

// The marks and controls of writing direction, which show nothing themselves: LRM,
// RLM, ALM, the embeddings and overrides U+202A to U+202E, and the isolates U+2066
// to U+2069.
[[nodiscard]] bool isDirectionMark(char32_t c);

// How many characters of a text Parsed::position counts: code points, each malformed
// UTF-8 byte one, direction marks not counted.
[[nodiscard]] std::size_t visibleLength(std::string_view text);

// How deep parentheses, roots and exponents may nest, each "(", root and "^" opening
// one level: "((1))" and "√(2)" are two deep, "2^3^4" is two deep. Deeper is tooDeep,
// at the character that opens the level too many; so no text can exhaust the stack.
inline constexpr int maxNesting = 64;

}  // namespace korvesta
