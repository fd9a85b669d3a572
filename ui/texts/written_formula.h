#pragma once

#include <QString>
#include <functional>
#include <string_view>

namespace korvesta {

// A family's written formula (rich text with {name} for each box) with every
// {name} replaced by boxText(name), in the formula's order, written in the
// notation in use (one left-to-right run where it reads left to right).
[[nodiscard]] QString fillFormula(std::string_view formula,
                                  const std::function<QString(std::string_view box)>& boxText);

// The formula as one line of plain text with the boxes' texts as typed: an
// exponent follows "^", and a text that is not a plain unsigned number stands
// in brackets, so that the line reads as the formula computes: "س^(1/3)",
// "س − (-5)". An empty box shows as "؟". Each text is kept in one run in its
// own direction.
[[nodiscard]] QString formulaWithValues(std::string_view formula,
                                        const std::function<QString(std::string_view box)>& textOf);

}  // namespace korvesta
