#pragma once

#include <string_view>

#include "platform/controls.h"
#include "platform/error.h"
#include "platform/expression.h"

namespace korvesta {

// What a box's text converts to: a plain number or a simple expression, in any of
// the accepted digits, points and signs, as platform/expression.h writes down.
[[nodiscard]] inline Parsed parseNumber(std::string_view text) { return evaluate(text); }

// The conversion as the engine uses it: throws Error of kind conversion naming the
// box, the fault and where in the text it lies.
[[nodiscard]] double toDouble(TextBox box, std::string_view text);

// A box's number at the moment of use: its current text, converted.
[[nodiscard]] inline double fieldValue(const Controls& controls, TextBox box) {
    return toDouble(box, controls.text(box));
}

}  // namespace korvesta
