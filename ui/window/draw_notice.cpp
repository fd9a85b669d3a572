#include "ui/window/draw_notice.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/families.h"
#include "platform/arithmetic.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"
#include "ui/texts/written_formula.h"

namespace korvesta {

namespace {

// Why samples had no point, by NoValue; %1 is the largest odd denominator.
constexpr std::array<std::string_view, 2> noValueWords{
    "أساس سالب مرفوع إلى أس كسري مقامه ليس عددًا فرديًا حتى %1",
    "صفر مرفوع إلى أس سالب",
};

QString whyNoValue(std::size_t why, const QLocale& locale) {
    const QString words = toQString(noValueWords[why]);
    return words.contains(QLatin1String("%1")) ? words.arg(leftToRight(locale.toString(maxOddRootDenominator))) : words;
}

// A count of points with the noun as Arabic counts it: نقطة واحدة، نقطتان، 3 نقاط، 11 نقطة.
QString points(std::uint64_t n, const QLocale& locale) {
    if (n == 1) return QStringLiteral("نقطة واحدة");
    if (n == 2) return QStringLiteral("نقطتان");
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    const QString number = leftToRight(plain.toString(static_cast<qulonglong>(n)));
    const std::uint64_t lastTwo = n % 100;
    return number + (lastTwo >= 3 && lastTwo <= 10 ? QStringLiteral(" نقاط") : QStringLiteral(" نقطة"));
}

// The formula with the values the Draw converted, a box it never needed as typed.
QString formula(const FamilySpec& family, const DrawRecord& record,
                const std::function<QString(std::string_view)>& typed, const QLocale& locale) {
    return formulaWithValues(family.writtenFormula, [&](std::string_view name) {
        const auto box = std::ranges::find_if(textBoxes, [&](const TextBoxRow& row) { return row.name == name; });
        const double value = record.values[static_cast<std::size_t>(box->box)];
        return std::isnan(value) ? typed(name) : localValueText(value, locale);
    });
}

// The sentence on a sample that fell on the pole: where it was, where the Draw
// went on and the part of the domain it left out.
QString poleSentence(double pole, const DrawRecord& record, const QLocale& locale) {
    const double next = pole + 1;
    const QString moved = QStringLiteral("وقعت س = %1 على القطب فتابع الرسم من س = %2")
                              .arg(localValue(pole, locale), localValue(next, locale));
    if (next <= record.end)
        return moved + QStringLiteral("، فلم يُرسم الجزء من %1 إلى ما قبل %2 من المجال.")
                           .arg(localValue(pole, locale), localValue(next, locale));
    if (pole == record.end)
        return moved + QStringLiteral("، فلم تُرسم النقطة %1 من المجال، ورُسمت النقطة %2 خارج المجال.")
                           .arg(localValue(pole, locale), localValue(next, locale));
    return moved + QStringLiteral("، فلم يُرسم الجزء من %1 إلى %2 من المجال، ورُسمت النقطة %3 خارج المجال.")
                       .arg(localValue(pole, locale), localValue(record.end, locale), localValue(next, locale));
}

}  // namespace

QString drawNotice(const DrawRecord& record, bool stopped, const std::function<QString(std::string_view box)>& typed,
                   const QLocale& locale) {
    const FamilySpec& family = families[std::min<std::size_t>(record.family, familyCount - 1)];
    const QString name = toQString(family.name);
    if (record.start > record.end)
        return QStringLiteral("%1: بداية المجال %2 أكبر من نهايته %3: لم يُرسم شيء. البداية هي الخانة اليمنى.")
            .arg(name, localValue(record.start, locale), localValue(record.end, locale));

    const DrawSummary& summary = record.summary;
    const QString drawn = name + QLatin1Char(' ') + formula(family, record, typed, locale);
    const std::uint64_t plotted = record.points();
    QStringList sentences;
    if (plotted == 0) {
        QStringList why;
        for (std::size_t i = 0; i < summary.skipped.size(); ++i)
            if (summary.skipped[i] > 0) why << whyNoValue(i, locale);
        sentences << (stopped ? QStringLiteral("أُوقف رسم %1 قبل أن تُرسم أي نقطة.").arg(drawn)
                              : QStringLiteral("لم يُرسم شيء من %1: لا قيمة لها عند أي نقطة من المجال (%2).")
                                    .arg(drawn, why.join(QStringLiteral("؛ "))));
    } else {
        QString outside;
        if (summary.outside == plotted)
            outside = QStringLiteral("، لكن المنحنى خارج العرض: ص من %1 إلى %2")
                          .arg(localValue(summary.outsideLowY, locale), localValue(summary.outsideHighY, locale));
        else if (summary.outside > 0)
            outside = QStringLiteral("، منها %1 خارج العرض").arg(points(summary.outside, locale));
        sentences << (stopped ? QStringLiteral("أُوقف رسم %1: رُسمت %2 قبل الإيقاف%3.")
                              : QStringLiteral("%1: رُسمت %2%3."))
                         .arg(drawn, points(plotted, locale), outside);
        for (std::size_t i = 0; i < summary.skipped.size(); ++i)
            if (summary.skipped[i] > 0)
                sentences << QStringLiteral("وتُركت %1 لا قيمة لها: %2.")
                                 .arg(points(summary.skipped[i], locale), whyNoValue(i, locale));
    }
    if (summary.pole) sentences << poleSentence(*summary.pole, record, locale);
    return sentences.join(QLatin1Char(' '));
}

}  // namespace korvesta
