#include "ui/window/draw_notice.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

#include "engine/families.h"
#include "platform/arithmetic.h"
#include "platform/conversion.h"
#include "ui/texts/language.h"
#include "ui/texts/notation.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"

namespace korvesta {

namespace {

// Why samples had no point, by NoValue; %1 is the largest odd denominator.
constexpr std::array<std::string_view, 2> noValueWords{
    QT_TRANSLATE_NOOP("DrawNotice", "أساس سالب مرفوع إلى أس كسري مقامه ليس عددًا فرديًا حتى %1"),
    QT_TRANSLATE_NOOP("DrawNotice", "صفر مرفوع إلى أس سالب"),
};

QString whyNoValue(std::size_t why, const QLocale& locale) {
    const QString words = translated("DrawNotice", noValueWords[why]);
    return words.contains(QLatin1String("%1")) ? words.arg(leftToRight(locale.toString(maxOddRootDenominator))) : words;
}

// A count of points with the noun as Arabic counts it: نقطة واحدة، نقطتان، 3 نقاط، 11 نقطة;
// in another language as its catalogue's plural forms count it.
QString points(std::uint64_t n, const QLocale& locale) {
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString number = leftToRight(plain.toString(static_cast<qulonglong>(n)));
    if (!speaksArabic()) {
        const int forms = static_cast<int>(std::min<std::uint64_t>(n, INT_MAX));  // chooses the plural form
        return QCoreApplication::translate("DrawNotice", "%1 نقطة", "a count of points", forms).arg(number);
    }
    if (n == 1) return QStringLiteral("نقطة واحدة");
    if (n == 2) return QStringLiteral("نقطتان");
    const std::uint64_t lastTwo = n % 100;
    return number + (lastTwo >= 3 && lastTwo <= 10 ? QStringLiteral(" نقاط") : QStringLiteral(" نقطة"));
}

// The formula with the values the Draw converted, a box it never needed as
// typed; in one piece, which a line does not break.
QString formula(const FamilySpec& family, const DrawRecord& record,
                const std::function<QString(std::string_view)>& typed, const QLocale& locale) {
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
    return plainText(mathWriter(locale).formula(family.id, values)).replace(QLatin1Char(' '), QChar::Nbsp);
}

// The sentence on a sample that fell on the pole: where it was, where the Draw
// went on and the part of the domain it left out.
QString poleSentence(double pole, const DrawRecord& record, const QLocale& locale) {
    // %1 the pole, %2 where the Draw went on, %3 the domain's end.
    const QString at = localValue(pole, locale);
    const QString next = localValue(pole + 1, locale);
    if (pole + 1 <= record.end)
        return QCoreApplication::translate("DrawNotice",
                                           "وقعت س = %1 على القطب فتابع الرسم من س = %2، فلم يُرسم "
                                           "الجزء من %1 إلى ما قبل %2 من المجال.")
            .arg(at, next);
    if (pole == record.end)
        return QCoreApplication::translate("DrawNotice",
                                           "وقعت س = %1 على القطب فتابع الرسم من س = %2، فلم تُرسم "
                                           "النقطة %1 من المجال، ورُسمت النقطة %2 خارج المجال.")
            .arg(at, next);
    return QCoreApplication::translate("DrawNotice",
                                       "وقعت س = %1 على القطب فتابع الرسم من س = %2، فلم يُرسم الجزء "
                                       "من %1 إلى %3 من المجال، ورُسمت النقطة %2 خارج المجال.")
        .arg(at, next, localValue(record.end, locale));
}

}  // namespace

QString drawNotice(const DrawRecord& record, bool stopped, const std::function<QString(std::string_view box)>& typed,
                   const QLocale& locale) {
    const FamilySpec& family = families[std::min<std::size_t>(record.family, familyCount - 1)];
    const QString name = translated("Families", family.name);
    if (record.start > record.end)
        return QCoreApplication::translate(
                   "DrawNotice", "%1: بداية المجال %2 أكبر من نهايته %3: لم يُرسم شيء. البداية هي الخانة اليمنى.")
            .arg(nameInSentence(name), localValue(record.start, locale), localValue(record.end, locale));

    const DrawSummary& summary = record.summary;
    const QString drawn = nameInSentence(name + QLatin1Char(' ') + formula(family, record, typed, locale));
    const std::uint64_t plotted = record.points();
    QStringList sentences;
    if (plotted == 0) {
        QStringList why;
        for (std::size_t i = 0; i < summary.skipped.size(); ++i)
            if (summary.skipped[i] > 0) why << whyNoValue(i, locale);
        sentences << (stopped ? QCoreApplication::translate("DrawNotice", "أُوقف رسم %1 قبل أن تُرسم أي نقطة.").arg(drawn)
                              : QCoreApplication::translate(
                                    "DrawNotice", "لم يُرسم شيء من %1: لا قيمة لها عند أي نقطة من المجال (%2).")
                                    .arg(drawn, why.join(QCoreApplication::translate("DrawNotice", "؛ "))));
    } else {
        // %1 the family and its formula, %2 the points drawn; %3 and %4 the lowest and highest y
        // where all of them lie outside the view, %3 those outside where only some do.
        const QString count = points(plotted, locale);
        if (summary.outside == plotted)
            sentences << (stopped ? QCoreApplication::translate(
                                        "DrawNotice",
                                        "أُوقف رسم %1: رُسمت %2 قبل الإيقاف، لكن المنحنى خارج العرض: ص من %3 إلى %4.")
                                  : QCoreApplication::translate("DrawNotice",
                                                                "%1: رُسمت %2، لكن المنحنى خارج العرض: ص من %3 إلى %4."))
                             .arg(drawn, count, localValue(summary.outsideLowY, locale),
                                  localValue(summary.outsideHighY, locale));
        else if (summary.outside > 0)
            sentences << (stopped ? QCoreApplication::translate("DrawNotice",
                                                                "أُوقف رسم %1: رُسمت %2 قبل الإيقاف، منها %3 خارج العرض.")
                                  : QCoreApplication::translate("DrawNotice", "%1: رُسمت %2، منها %3 خارج العرض."))
                             .arg(drawn, count, points(summary.outside, locale));
        else
            sentences << (stopped ? QCoreApplication::translate("DrawNotice", "أُوقف رسم %1: رُسمت %2 قبل الإيقاف.")
                                  : QCoreApplication::translate("DrawNotice", "%1: رُسمت %2."))
                             .arg(drawn, count);
        for (std::size_t i = 0; i < summary.skipped.size(); ++i)
            if (summary.skipped[i] > 0)
                sentences << QCoreApplication::translate("DrawNotice", "وتُركت %1 لا قيمة لها: %2.")
                                 .arg(points(summary.skipped[i], locale), whyNoValue(i, locale));
    }
    if (summary.pole) sentences << poleSentence(*summary.pole, record, locale);
    return sentences.join(QLatin1Char(' '));
}

}  // namespace korvesta
