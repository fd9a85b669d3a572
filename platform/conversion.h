#pragma once

#include <optional>
#include <string_view>

#include "platform/controls.h"
#include "platform/error.h"

namespace korvesta {

// Result of the text-to-double conversion: a finite double, or why there is none.
struct Parsed {
    std::optional<double> value;
    ConversionFault fault = ConversionFault::notANumber;
};

// Converts a UTF-8 text to a double. Surrounding white space and direction marks
// are ignored; the sign may be +, - or U+2212; digits may be ASCII, Arabic-Indic or
// Extended Arabic-Indic; the decimal point is '.' or U+066B; an exponent e or E
// may follow. A value below the smallest double gives the nearest double.
[[nodiscard]] Parsed parseNumber(std::string_view text);

// The conversion as the engine uses it: throws Error of kind conversion naming the box.
[[nodiscard]] double toDouble(TextBox box, std::string_view text);

// A box's number at the moment of use: its current text, converted.
[[nodiscard]] inline double fieldValue(const Controls& controls, TextBox box) {
    return toDouble(box, controls.text(box));
}

}  // namespace korvesta
