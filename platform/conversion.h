#pragma once

#include <string_view>

#include "platform/controls.h"
#include "platform/error.h"
#include "platform/expression.h"

namespace korvesta {

// The conversion as the engine uses it: throws Error of kind conversion naming the
// box, the fault and where in the text it lies.
[[nodiscard]] double toDouble(TextBox box, std::string_view text);

// A box's number at the moment of use: its current text, converted.
[[nodiscard]] inline double fieldValue(const Controls& controls, TextBox box) {
    return toDouble(box, controls.text(box));
}

}  // namespace korvesta
