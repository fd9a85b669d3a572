#pragma once

#include <array>
#include <string>

#include "engine/families.h"
#include "engine/wording.h"

namespace korvesta {

// The value of each box, indexed by TextBox, as a Draw's record keeps them.
using BoxValues = std::array<double, textBoxCount>;

// How a family's curve, with the coefficients in values, comes from its parent
// curve (x², x³ or xʳ; 1/x; |x|), in the words of the Arabic textbooks and in
// their order: horizontal translation, vertical translation, vertical stretch or
// compression, reflection in the x-axis, horizontal stretch or compression,
// reflection in the y-axis. It says when a change leaves the curve as it is and
// when the curve is a horizontal line. The polynomial tells its terms, like
// powers added together, and its degree. Numbers in Arabic-Indic digits, as exact
// small fractions where they are one. UTF-8, one line, in the words wording
// gives: Arabic as marked unless told otherwise.
[[nodiscard]] std::string describeTransformation(FamilyId family, const BoxValues& values,
                                                 const Wording& wording = arabicWording());

// A number as the line writes it: Arabic-Indic digits, a fraction p/q where the
// number is one with q up to 12, else at most six significant digits; the minus
// sign U+2212.
[[nodiscard]] std::string arabicNumber(double value);

}  // namespace korvesta
