#pragma once

#include <cstddef>
#include <exception>
#include <optional>
#include <string>

#include "platform/controls.h"

namespace korvesta {

// What kind of run-time error ended an operation.
enum class ErrorKind {
    overflow,        // a 16-bit flag or palette index left the signed 16-bit range
    floatingPoint,   // an invalid operation, a division by zero or an overflow; see FloatFault
    conversion,      // a box's text is not a number; see ConversionFault
    platform,        // the surface or a control reported a failure
    noProgress,      // a counter stopped advancing: its step is lost in its magnitude
    tooManySamples,  // a Draw's domain holds more samples than it plots in reasonable time; see samples()
    cancelled,       // the user stopped a long Draw; shown to nobody
};

enum class FloatFault {
    invalidOperation,
    divisionByZero,
    overflow,
};

// Why a box's text converts to no number. Every fault but notANumber and incomplete
// comes with the character at which it lies (Error::position()).
enum class ConversionFault {
    notANumber,           // nothing to convert: empty, or only white space and direction marks
    unexpectedCharacter,  // a character that no number or expression holds there: a letter, "inf", a second sign
    incomplete,           // the text ends where a number is still wanted: "2+", "-", "2^"
    unclosedParenthesis,  // a "(" without its ")"; at the "("
    decimalComma,         // a comma or Arabic comma where a decimal point belongs; at the comma
    outOfRange,           // a number beyond the largest double; at its first digit
    directionMark,        // an embedding, override or isolate anywhere, or a direction mark between visible
                          // characters; at the character after it, one past the last where it ends the text
    divisionByZero,       // a divisor of zero, or zero to a negative power; at the "/" or "^"
    negativeRoot,         // the square root of a negative number; at the root sign
    noRealPower,          // a negative base to a fractional exponent, which has no real power; at the "^"
    overflow,             // a step of the expression beyond the largest double; at its operator
    tooDeep,              // parentheses, roots and powers nested deeper than the evaluator allows
};

// What the platform could not do, for ErrorKind::platform.
enum class PlatformFault {
    viewWithoutArea,  // a view whose width or height rounds to nothing, or is not finite
    paletteIndex,     // a palette index outside 0 to 15
};

// Which loop stopped advancing, for ErrorKind::noProgress.
enum class Counter {
    sample,    // the x of a Draw: the domain is too wide for the step
    gridLine,  // the grid's line counter: the view centre is too far out for unit lines
};

// The one error type of the program. The engine never catches it; the window
// turns it into a message that names what went wrong and where.
class Error : public std::exception {
public:
    explicit Error(ErrorKind kind) : m_kind(kind) {}

    static Error conversion(TextBox box, std::string text, ConversionFault fault, std::optional<std::size_t> position);
    static Error floatingPoint(FloatFault fault, std::optional<double> x);
    static Error noProgress(Counter counter, double at);
    static Error tooManySamples(long double samples);
    static Error platform(PlatformFault fault, std::string detail);

    [[nodiscard]] ErrorKind kind() const { return m_kind; }
    // Each detail is there only for the kinds that have it.
    // conversion: the box and its text as read, why it is no number, and where: the
    // 1-based number of the character in the text as the user sees it (code points,
    // direction marks not counted), for the faults that lie at a character
    [[nodiscard]] std::optional<TextBox> box() const { return m_box; }
    [[nodiscard]] const std::string& text() const { return m_text; }
    [[nodiscard]] std::optional<ConversionFault> conversionFault() const { return m_conversionFault; }
    [[nodiscard]] std::optional<std::size_t> position() const { return m_position; }
    // floatingPoint: which fault, and the x of the sample where it arose if any
    [[nodiscard]] std::optional<FloatFault> floatFault() const { return m_floatFault; }
    [[nodiscard]] std::optional<double> x() const { return m_x; }
    // noProgress: which counter, at which value (in x())
    [[nodiscard]] std::optional<Counter> counter() const { return m_counter; }
    // tooManySamples: the samples the Draw's domain holds, (end - start) / step + 1
    // rounded down, in a type whose range holds the count for any two doubles
    [[nodiscard]] std::optional<long double> samples() const { return m_samples; }
    // platform: what failed; text() holds the platform's own detail
    [[nodiscard]] std::optional<PlatformFault> platformFault() const { return m_platformFault; }

    // A short English summary for logs and test failures; users see the window's Arabic text.
    [[nodiscard]] const char* what() const noexcept override;

private:
    ErrorKind m_kind;
    std::optional<TextBox> m_box;
    std::string m_text;
    std::optional<ConversionFault> m_conversionFault;
    std::optional<std::size_t> m_position;
    std::optional<FloatFault> m_floatFault;
    std::optional<Counter> m_counter;
    std::optional<PlatformFault> m_platformFault;
    std::optional<double> m_x;
    std::optional<long double> m_samples;
    mutable std::string m_what;
};

}  // namespace korvesta
