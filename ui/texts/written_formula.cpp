#include "ui/texts/written_formula.h"

#include <limits>
#include <string>

#include "platform/conversion.h"

#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"

namespace korvesta {

QString fillFormula(std::string_view formula, const std::function<QString(std::string_view box)>& boxText) {
    QString filled;
    std::size_t at = 0;
    for (std::size_t open; (open = formula.find('{', at)) != std::string_view::npos;) {
        // Each '{' needs a '}' after it, since the walk goes on from close + 1.
        const std::size_t close = formula.find('}', open);
        filled +=
            notated(toQString(formula.substr(at, open - at))) + boxText(formula.substr(open + 1, close - open - 1));
        at = close + 1;
    }
    filled += notated(toQString(formula.substr(at)));
    // A formula that reads left to right keeps to one run of that direction inside Arabic text.
    return currentNotation().direction == Qt::LeftToRight ? leftToRight(filled) : filled;
}

MathText formulaOfTexts(const FamilySpec& family, const std::function<QString(std::string_view box)>& textOf) {
    std::array<double, textBoxCount> values{};
    values.fill(std::numeric_limits<double>::quiet_NaN());
    for (const FamilyBox& coefficient : family.coefficients) {
        const std::string text = textOf(textBoxName(coefficient.box)).toStdString();
        try {
            values[static_cast<std::size_t>(coefficient.box)] = toDouble(coefficient.box, text);
        } catch (const Error&) {
            // The box's fault is told where it is typed; the formula shows the place empty.
        }
    }
    return mathWriter().formula(family.id, values);
}

}  // namespace korvesta
