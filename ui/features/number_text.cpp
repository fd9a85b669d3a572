#include "ui/features/number_text.h"

#include <QCoreApplication>

#include "ui/texts/notation.h"
#include "ui/texts/text.h"

namespace korvesta {

MathWriter mathWriter(const QLocale& locale) {
    const Notation& notation = currentNotation();
    const QString language = notationLanguage();
    const MathLanguage spoken = language == QLatin1String("en")   ? MathLanguage::english
                                : language == QLatin1String("fr") ? MathLanguage::french
                                                                  : MathLanguage::arabic;
    const MathProfile profile{.function = notation.function,
                              .variable = notation.variable,
                              .value = notation.value,
                              .reals = notation.variable == "س" ? std::string_view("ح") : std::string_view("ℝ"),
                              .arabicDigits = locale.toString(0) == QChar(0x0660),
                              .rightToLeft = notation.direction == Qt::RightToLeft};
    return MathWriter(profile, spoken);
}

QString plainText(const MathText& text) { return toQString(text.plain); }
QString richText(const MathText& text) { return toQString(text.rich); }
QString spokenText(const MathText& text) { return toQString(text.spoken); }

QString numberText(const Number& n, const QLocale& locale) { return plainText(mathWriter(locale).number(n)); }
QString decimalText(double v, const QLocale& locale) { return plainText(mathWriter(locale).decimal(v)); }
QString boundText(const Bound& b, const QLocale& locale) { return plainText(mathWriter(locale).bound(b)); }
QString pointText(const Point& p, const QLocale& locale) { return plainText(mathWriter(locale).point(p)); }
QString intervalText(const Interval& i, const QLocale& locale) { return plainText(mathWriter(locale).interval(i)); }
QString setText(std::span<const Interval> set, const QLocale& locale) { return plainText(mathWriter(locale).set(set)); }
QString sumText(std::span<const PowerTerm> terms, const QLocale& locale) {
    return richText(mathWriter(locale).sum(terms));
}
QString lineText(const Line& line, const QLocale& locale) { return richText(mathWriter(locale).line(line)); }

QString formulaText(const DrawRecord& record, const QLocale& locale) {
    return richText(mathWriter(locale).formula(families[record.family].id, record.values));
}

}  // namespace korvesta
