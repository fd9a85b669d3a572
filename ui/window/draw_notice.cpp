#include "ui/window/draw_notice.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/draw_samples.h"
#include "engine/families.h"
#include "platform/conversion.h"
#include "ui/texts/language.h"
#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"

namespace korvesta {

namespace {

// Why samples had no point, said for some x of the domain and for all of them.
struct NoValueWords {
    NoValue why;
    const char* some;
    const char* every;
};
constexpr std::array<NoValueWords, 2> noValueWords{{
    {NoValue::noRealPower,
     QT_TRANSLATE_NOOP("DrawNotice", "لا قيمة حقيقية للدالة عند بعض قيم س (جذر زوجي لعدد سالب)، فتُركت دون رسم."),
     QT_TRANSLATE_NOOP("DrawNotice", "لا قيمة حقيقية للدالة عند أي قيمة من قيم س في المجال (جذر زوجي لعدد سالب).")},
    {NoValue::zeroToNegative,
     QT_TRANSLATE_NOOP("DrawNotice", "لا تُعرّف الدالة عند بعض قيم س (صفر مرفوع إلى أس سالب)، فتُركت دون رسم."),
     QT_TRANSLATE_NOOP("DrawNotice", "لا تُعرّف الدالة عند أي قيمة من قيم س في المجال (صفر مرفوع إلى أس سالب).")},
}};

// The form of mathematics a notice is written in: plain text, or words for a voice.
using Form = std::string MathText::*;

// A sentence of this file (context "DrawNotice") in the language in use and the
// notation's letters; said aloud, its equals sign is a word.
QString said(const char* source, Form form) {
    const QString text = notated(QCoreApplication::translate("DrawNotice", source));
    if (form != &MathText::spoken) return text;
    return QString(text).replace(QStringLiteral(" = "),
                                 QStringLiteral(" %1 ").arg(QCoreApplication::translate("DrawNotice", "تساوي")));
}

// A number as the notice writes it: ten significant digits in the digits of locale,
// one left-to-right run with the minus sign U+2212 on the left; or its words.
QString number(double v, const QLocale& locale, Form form) { return toQString(mathWriter(locale).decimal(v).*form); }

// The formula with the values the Draw converted, a box it never needed as
// typed; in one piece, which a line does not break.
QString formula(const FamilySpec& family, const DrawRecord& record,
                const std::function<QString(std::string_view)>& typed, const QLocale& locale, Form form) {
    std::array<double, textBoxCount> values = record.values;
    for (const FamilyBox& coefficient : family.coefficients) {
        double& value = values[static_cast<std::size_t>(coefficient.box)];
        if (!std::isnan(value)) continue;
        try {
            value = toDouble(coefficient.box, typed(textBoxName(coefficient.box)).toStdString());
        } catch (const Error&) {
            // The box stands as unknown.
        }
    }
    const QString text = toQString(mathWriter(locale).formula(family.id, values).*form);
    return form == &MathText::spoken ? text : QString(text).replace(QLatin1Char(' '), QChar::Nbsp);
}

// The sample that fell on the pole: the curve breaks there, and the Draw went on
// a whole unit further, past the end of the domain where that is less than a unit away.
QString poleSentence(double pole, const DrawRecord& record, const QLocale& locale, Form form) {
    const QString at = number(pole, locale, form), next = number(pole + 1, locale, form);
    if (pole + 1 <= record.end)
        return said(QT_TRANSLATE_NOOP("DrawNotice",
                                      "قُطع المنحنى عند س = %1 حيث لا تُعرّف الدالة، ولم يُرسم منه شيء حتى س = %2."),
                    form)
            .arg(at, next);
    if (pole == record.end)
        return said(QT_TRANSLATE_NOOP(
                        "DrawNotice",
                        "لا تُعرّف الدالة عند س = %1، آخر المجال، فرُسمت بدلًا منها النقطة عند س = %2 خارج المجال."),
                    form)
            .arg(at, next);
    return said(QT_TRANSLATE_NOOP(
                    "DrawNotice",
                    "قُطع المنحنى عند س = %1 حيث لا تُعرّف الدالة، فلم يُرسم باقي المجال حتى س = %3، ورُسمت نقطة "
                    "عند س = %2 خارج المجال."),
                form)
        .arg(at, next, number(record.end, locale, form));
}

// The notice in one form.
DrawNotice written(const DrawRecord& record, bool stopped, const std::function<QString(std::string_view box)>& typed,
                   const QLocale& locale, Form form) {
    const auto said = [form](const char* source) { return korvesta::said(source, form); };
    const auto number = [&](double v) { return korvesta::number(v, locale, form); };
    if (record.start > record.end)
        return {said(QT_TRANSLATE_NOOP(
                         "DrawNotice",
                         "لم يُرسم شيء: المجال فارغ، فبدايته %1 أكبر من نهايته %2 (البداية هي الخانة اليمنى)."))
                    .arg(number(record.start), number(record.end)),
                true,
                {}};

    const DrawSummary& summary = record.summary;
    const std::uint64_t plotted = record.points();
    QStringList sentences, noValue;
    const auto reasons = std::ranges::count_if(
        noValueWords, [&](const NoValueWords& words) { return summary.skippedFor(words.why) > 0; });
    for (const NoValueWords& words : noValueWords)
        if (summary.skippedFor(words.why) > 0)
            noValue << said(plotted == 0 && !stopped && reasons == 1 ? words.every : words.some);
    if (stopped)
        sentences << (plotted == 0
                          ? said(QT_TRANSLATE_NOOP("DrawNotice", "أُوقف الرسم قبل أن يُرسم شيء."))
                          : said(QT_TRANSLATE_NOOP("DrawNotice",
                                                   "أُوقف الرسم قبل نهايته، فرُسم المنحنى من س = %1 إلى س = %2 فقط."))
                                .arg(number(record.start), number(DrawSamples(record).x(record.samples - 1))));
    else if (plotted == 0)
        sentences
            << (noValue.isEmpty()
                    ? said(QT_TRANSLATE_NOOP("DrawNotice", "لم يُرسم شيء."))
                    : said(QT_TRANSLATE_NOOP("DrawNotice", "لم يُرسم شيء: %1")).arg(noValue.join(QLatin1Char(' '))));
    if (plotted > 0 && summary.outside == plotted)
        sentences << said(
            QT_TRANSLATE_NOOP("DrawNotice", "المنحنى خارج منطقة العرض؛ صغّر أو اضغط مرتين للعودة إلى العرض الأصلي."));
    if (plotted > 0 || stopped) sentences << noValue;
    if (summary.pole) sentences << poleSentence(*summary.pole, record, locale, form);
    if (!sentences.isEmpty()) return {sentences.join(QLatin1Char(' ')), true, {}};

    // All that was asked is drawn: which curve, and over which x.
    const FamilySpec& family = families[std::min<std::size_t>(record.family, familyCount - 1)];
    const QString drawn = nameInSentence(translated("Families", family.name) + QLatin1Char(' ') +
                                         formula(family, record, typed, locale, form));
    return {(summary.outside > 0 ? said(QT_TRANSLATE_NOOP(
                                       "DrawNotice", "رُسم منحنى %1 من س = %2 إلى س = %3، وجزء منه خارج منطقة العرض."))
                                 : said(QT_TRANSLATE_NOOP("DrawNotice", "رُسم منحنى %1 من س = %2 إلى س = %3.")))
                .arg(drawn, number(record.start), number(record.end)),
            false,
            {}};
}

}  // namespace

DrawNotice drawNotice(const DrawRecord& record, bool stopped, const std::function<QString(std::string_view box)>& typed,
                      const QLocale& locale) {
    DrawNotice told = written(record, stopped, typed, locale, &MathText::plain);
    told.spoken = written(record, stopped, typed, locale, &MathText::spoken).text;
    return told;
}

}  // namespace korvesta
