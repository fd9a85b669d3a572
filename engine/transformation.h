#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/families.h"
#include "engine/wording.h"

namespace korvesta {

// The value of each box, indexed by TextBox, as a Draw's record keeps them.
using BoxValues = std::array<double, textBoxCount>;

// What one step of a transformation does to each point (x, y) of a curve.
enum class StepKind : std::uint8_t {
    horizontalScale,        // x → amount·x: a stretch for an amount above 1, a compression below
    yAxisReflection,        // x → −x
    horizontalTranslation,  // x → x + amount: to the right for a positive amount
    verticalScale,          // y → amount·y: a stretch for an amount above 1, a compression below
    xAxisReflection,        // y → −y
    verticalTranslation,    // y → y + amount: up for a positive amount
};

struct TransformationStep {
    StepKind kind;
    double amount = 0;         // the factor, above 0, or the distance in units; 0 for a reflection
    bool changesCurve = true;  // false for a reflection in the y-axis of a curve symmetric about it
    bool operator==(const TransformationStep&) const = default;
};

// The steps that, done one after another on every point of the parent curve
// (x², x³ or xʳ; 1/x; |x|), give the family's curve with the coefficients in
// values. For y = s·f(a·x − b) + c: across first, the stretch or compression by
// 1/|a|, the reflection in the y-axis for a negative a, the translation by b/a;
// then up and down, the stretch or compression by |s|, the reflection in the
// x-axis for a negative s, the translation by c. A factor of 1 or a distance of 0
// is no step. None for the polynomial, and where the curve is a horizontal line
// or a part of one.
[[nodiscard]] std::optional<std::vector<TransformationStep>> transformationSteps(FamilyId family,
                                                                                 const BoxValues& values);

// How a family's curve, with the coefficients in values, comes from its parent
// curve, in the words of the Arabic textbooks: the steps of transformationSteps
// in their order, joined by "then", saying when a reflection leaves the curve as
// it is; or the horizontal line, or the part of one, the curve is. The polynomial
// tells its terms, like powers added together, and its degree. Numbers in
// Arabic-Indic digits, as exact small fractions where they are one. UTF-8, one
// line, in the words wording gives: Arabic as marked unless told otherwise.
[[nodiscard]] std::string describeTransformation(FamilyId family, const BoxValues& values,
                                                 const Wording& wording = arabicWording());

// A number as the line writes it: Arabic-Indic digits, a fraction p/q where the
// number is one with q up to 12, else at most six significant digits; the minus
// sign U+2212.
[[nodiscard]] std::string arabicNumber(double value);

}  // namespace korvesta
