#include "ui/overlays/number_text.h"

#include <QCoreApplication>

#include "ui/texts/notation.h"
#include "ui/texts/text.h"

namespace korvesta {

QString numberText(const Number& n, const QLocale& locale) { return plainText(mathWriter(locale).number(n)); }
QString decimalText(double v, const QLocale& locale) { return plainText(mathWriter(locale).decimal(v)); }
QString boundText(const Bound& b, const QLocale& locale) { return plainText(mathWriter(locale).bound(b)); }
QString pointText(const Point& p, const QLocale& locale) { return plainText(mathWriter(locale).point(p)); }

QString formulaText(const DrawRecord& record, const QLocale& locale) {
    return richText(mathWriter(locale).formula(families[record.family].id, record.values));
}

}  // namespace korvesta
