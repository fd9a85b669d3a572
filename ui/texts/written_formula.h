#pragma once

#include <QString>
#include <functional>
#include <string_view>

#include "engine/families.h"
#include "engine/math_text.h"

namespace korvesta {

// A family's written formula (rich text with {name} for each box) with every
// {name} replaced by boxText(name), in the formula's order, written in the
// notation in use (one left-to-right run where it reads left to right).
[[nodiscard]] QString fillFormula(std::string_view formula,
                                  const std::function<QString(std::string_view box)>& boxText);

// The formula of family with the values of its boxes' texts, folded as a
// teacher writes it: a text that is not a number stands as "؟".
[[nodiscard]] MathText formulaOfTexts(const FamilySpec& family,
                                      const std::function<QString(std::string_view box)>& textOf);

}  // namespace korvesta
