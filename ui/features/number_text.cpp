/*
 * Turns the numbers, bounds, points, intervals, sums, lines and formulas of the key features into
 * text in the digits of a given locale. The richer texts are built from the simpler ones, down to
 * numberText, which takes the digits from magnitude and puts the sign on apart from them.
 * numberText and boundText call each other for infinite values, and this ends because boundText
 * writes an infinity without asking numberText. Phrases and letters go through the translator
 * under the context NumberText.
 */
#include "ui/features/number_text.h"

#include <QCoreApplication>
#include <QStringList>
#include <cmath>
#include <cstdlib>

#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"

namespace korvesta {

namespace {

const QChar minus(0x2212);

// Takes the locale by value, so the caller's own keeps its group separators: 12345 is written
// without a mark between the thousands.
QLocale plain(QLocale locale) {
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

int digitCount(std::int64_t v) { return static_cast<int>(QString::number(std::llabs(v)).size()); }

// Whether the decimal of 1/q ends: q has no prime factors but 2 and 5.
bool decimalEnds(std::int64_t q) {
    // 40 goes to 5 by the twos and to 1 by the five, so 1/40 ends; 12 stops at 3, so 1/12 does
    // not. q must not be 0, on which the loop would never end.
    for (const std::int64_t f : {2, 5})
        while (q % f == 0) q /= f;
    return q == 1;
}

// The digits of |n| without a sign, and whether they are its exact value.
QString magnitude(const Number& n, const QLocale& l) {
    if (const std::optional<Rational> r = n.exact) {
        const std::int64_t p = std::llabs(r->p);
        if (r->q == 1 && digitCount(p) <= 15) return l.toString(static_cast<qlonglong>(p));
        if (r->q <= 1000000 && decimalEnds(r->q))
            return l.toString(std::fabs(n.value), 'f', QLocale::FloatingPointShortest);
        // 7/3 stays a fraction with 2 digits in all; past 12 digits the fraction is given up for
        // the rounded decimal below.
        if (digitCount(p) + digitCount(r->q) <= 12)
            return l.toString(static_cast<qlonglong>(p)) + QLatin1Char('/') + l.toString(static_cast<qlonglong>(r->q));
    }
    return QStringLiteral("≈") + l.toString(std::fabs(n.value), 'g', 10);
}

QString withSign(double v, const QString& digits) { return leftToRight(v < 0 ? minus + digits : digits); }

}  // namespace

QString numberText(const Number& n, const QLocale& locale) {
    if (std::isinf(n.value)) return boundText(Bound::infinite(n.value < 0 ? -1 : 1), locale);
    QString digits = magnitude(n, plain(locale));
    // The sign goes between the ≈ and the digits, so minus the root of 3 is ≈−1.732050808 and not
    // −≈1.732050808.
    if (n.value < 0 && digits.startsWith(QStringLiteral("≈")))
        return leftToRight(QStringLiteral("≈") + minus + digits.mid(1));
    return withSign(n.value, digits);
}

QString decimalText(double v, const QLocale& locale) {
    if (std::isinf(v)) return boundText(Bound::infinite(v < 0 ? -1 : 1), locale);
    return withSign(v, plain(locale).toString(std::fabs(v), 'g', 10));
}

QString boundText(const Bound& b, const QLocale& locale) {
    switch (b.kind) {
    case Bound::Kind::minusInfinity: return leftToRight(minus + QStringLiteral("∞"));
    case Bound::Kind::plusInfinity: return leftToRight(QStringLiteral("+∞"));
    case Bound::Kind::finite: break;
    }
    return numberText(b.value, locale);
}

QString pointText(const Point& p, const QLocale& locale) {
    return QCoreApplication::translate("NumberText", "(%1، %2)").arg(numberText(p.x, locale), numberText(p.y, locale));
}

QString intervalText(const Interval& i, const QLocale& locale) {
    return QCoreApplication::translate("NumberText", "%1%2، %3%4")
        .arg(i.fromClosed ? QLatin1Char('[') : QLatin1Char(']'))
        .arg(boundText(i.from, locale), boundText(i.to, locale))
        .arg(i.toClosed ? QLatin1Char(']') : QLatin1Char('['));
}

QString setText(std::span<const Interval> set, const QLocale& locale) {
    using enum Bound::Kind;
    if (set.empty()) return QStringLiteral("∅");
    const Interval& first = set.front();
    const Interval& last = set.back();
    if (set.size() == 1 && first.from.kind == minusInfinity && first.to.kind == plusInfinity)
        return QCoreApplication::translate("NumberText", "ح");
    if (set.size() == 1 && first.from.finite() && first.to.finite() && first.from.value.value == first.to.value.value)
        return QStringLiteral("{%1}").arg(numberText(first.from.value, locale));
    // Two rays that meet at one point and both leave it out: ]−∞، 1/3[ and ]1/3، +∞[ give ح −
    // {1/3}. If either took the point in, the intervals are joined as they stand.
    if (set.size() == 2 && first.from.kind == minusInfinity && last.to.kind == plusInfinity && first.to.finite() &&
        last.from.finite() && first.to.value.value == last.from.value.value && !first.toClosed && !last.fromClosed)
        return QCoreApplication::translate("NumberText", "ح − {%1}").arg(numberText(first.to.value, locale));
    QStringList parts;
    for (const Interval& i : set) parts << intervalText(i, locale);
    return parts.join(QStringLiteral(" ∪ "));
}

QString sumText(std::span<const PowerTerm> terms, const QLocale& locale) {
    QString text;
    for (const PowerTerm& term : terms) {
        // A number standing first keeps its sign as every number does; a sign before
        // a power of x, or between terms, is read from right to left with the sum.
        if (text.isEmpty() && term.e.isZero()) {
            text = numberText(term.c, locale);
            continue;
        }
        const bool negative = term.c.value < 0;
        const Number c = negative ? -term.c : term.c;
        const bool power = !term.e.isZero();
        if (text.isEmpty()) text += negative ? QString(minus) : QString();
        else text += negative ? QStringLiteral(" − ") : QStringLiteral(" + ");
        // A coefficient of exactly 1 is left out before a power only: a constant 1 is written, and
        // so is a number that is merely near 1.
        if (!power || !c.exact || *c.exact != Rational{1, 1}) text += numberText(c, locale);
        if (power) text += notated(QCoreApplication::translate("NumberText", "س"));
        if (power && !(term.e.exact && *term.e.exact == Rational{1, 1}))
            text += QStringLiteral("<sup>%1</sup>").arg(numberText(term.e, locale));
    }
    return text.isEmpty() ? numberText(Number(0), locale) : text;
}

QString lineText(const Line& line, const QLocale& locale) {
    if (line.vertical)
        return notated(QCoreApplication::translate("NumberText", "س = %1")).arg(numberText(line.at, locale));
    // Zero parts are dropped here because sumText would write them out; with both zero the sum is
    // empty and reads 0, as in ص = 0.
    std::vector<PowerTerm> terms;
    if (!line.slope.isZero()) terms.push_back({line.slope, Number(1)});
    if (!line.intercept.isZero()) terms.push_back({line.intercept, Number(0)});
    return notated(QCoreApplication::translate("NumberText", "ص = %1")).arg(sumText(terms, locale));
}

QString formulaText(const DrawRecord& record, const QLocale& locale) {
    const FamilySpec& family = families[record.family];
    // The notation is applied while the boxes still stand as names in braces, so the numbers put
    // in below do not pass through it.
    QString text = notated(toQString(family.writtenFormula));
    for (const FamilyBox& box : family.coefficients) {
        const double v = record.values[static_cast<std::size_t>(box.box)];
        text.replace(
            QStringLiteral("{%1}").arg(toQString(textBoxName(box.box))),
            std::isnan(v) ? QCoreApplication::translate("NumberText", "؟") : numberText(Number::of(v), locale));
    }
    return currentNotation().direction == Qt::LeftToRight ? leftToRight(text) : text;
}

}  // namespace korvesta
