/*
 * Turns a family's formula with {name} boxes into text for display. fillFormula walks the formula
 * once, passes the stretches between boxes through notated and asks a callback for each box.
 * formulaWithValues first makes the formula plain text, then runs fillFormula with a callback that
 * brackets what is not a plain number.
 */
#include "ui/texts/written_formula.h"

#include <QRegularExpression>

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

QString formulaWithValues(std::string_view formula, const std::function<QString(std::string_view box)>& textOf) {
    // Digits of any script with at most one decimal point.
    static const QRegularExpression plainNumber(QStringLiteral("^\\d+([.\\x{066B}]\\d*)?$|^[.\\x{066B}]\\d+$"),
                                                QRegularExpression::UseUnicodePropertiesOption);
    // The tags go before the boxes are filled, so typed text is not searched for them:
    // س<sup>{a}</sup> becomes س^{a}, and 1/3 in the box then gives س^(1/3).
    const std::string plain = [&] {
        std::string text(formula);
        for (const auto& [markup, written] : {std::pair{"<sup>", "^"}, std::pair{"</sup>", ""}})
            for (std::size_t at; (at = text.find(markup)) != std::string::npos;)
                text.replace(at, std::string_view(markup).size(), written);
        return text;
    }();
    return fillFormula(plain, [&](std::string_view box) {
        const QString typed = textOf(box).trimmed();
        if (typed.isEmpty()) return QCoreApplication::translate("WrittenFormula", "؟");
        const QString value = asWritten(typed);
        // The typed text decides: 2.5 and .5 stay bare, -5 and 1/3 get brackets.
        return plainNumber.match(typed).hasMatch() ? value : QLatin1Char('(') + value + QLatin1Char(')');
    });
}

}  // namespace korvesta
