#pragma once

#include <QLocale>
#include <QString>
#include <span>

#include "engine/key_features.h"
#include "engine/math_text.h"
#include "platform/host.h"
#include "ui/texts/notation.h"

namespace korvesta {

// Mathematics as the notation in use writes it (see mathWriter), in the digits
// of the locale: each number one left-to-right run with the minus sign U+2212 in
// front, each point and interval one run in the notation's direction.

// An exact number whole (٥), as its decimal where that ends (٠٫٢٥) or as a
// fraction (٧/٣); any other "≈" and 10 significant digits (≈١٫٧٣٢٠٥٠٨٠٨).
[[nodiscard]] QString numberText(const Number& n, const QLocale& locale = QLocale());
// A double to 10 significant digits, without "≈": a value of the table.
[[nodiscard]] QString decimalText(double v, const QLocale& locale = QLocale());
// −∞ and +∞ as such.
[[nodiscard]] QString boundText(const Bound& b, const QLocale& locale = QLocale());
// "(x، y)", x first in the notation's direction.
[[nodiscard]] QString pointText(const Point& p, const QLocale& locale = QLocale());
// The formula of the Draw's family with its values, folded as a teacher writes
// it, rich text; "؟" for a box it never converted.
[[nodiscard]] QString formulaText(const DrawRecord& record, const QLocale& locale = QLocale());

}  // namespace korvesta
