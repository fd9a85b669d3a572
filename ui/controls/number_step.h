#pragma once

#include <QString>
#include <optional>

namespace korvesta {

// The text of a box stepped by step: the value of its text (a number or an
// expression) plus step, written as a plain decimal with no more decimals than
// the value and the step need, so that ten steps of 0.1 from 1 give 2. It keeps
// the text's digits (Western, Arabic-Indic or Extended Arabic-Indic, those of its
// first digit), its decimal point and its minus sign; Arabic-Indic digits take
// the Arabic decimal separator. None for a text that is not a number.
[[nodiscard]] std::optional<QString> steppedText(const QString& text, double step);

// The step of an arrow key or a notch of the wheel: 1, with Shift 0.1, with Ctrl 0.01.
[[nodiscard]] double stepFor(Qt::KeyboardModifiers modifiers);

}  // namespace korvesta
