/*
 * Words errors and notices for the user as Arabic sentences, each looked up through Qt's
 * translation so that another language can replace it. errorMessage names the action that failed
 * and appends the reason, while errorReason gives the reason alone; both get it from what, which
 * picks a sentence by the error's kind. The helpers prepare what goes into a sentence: shown
 * writes numbers, quoted a box's text and atX the place of a computation's fault. Nothing is kept
 * between calls, so a text has to be asked for again after the language changes.
 */
#include "ui/window/messages.h"

#include <QCoreApplication>
#include <QTextBoundaryFinder>
#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/operations.h"
#include "platform/expression.h"
#include "ui/texts/language.h"
#include "ui/texts/text.h"
#include "ui/texts/text_style.h"
#include "ui/window/form_description.h"

namespace korvesta {

namespace {

constexpr int quotedLength = 40;  // characters of a user's text that a message quotes

// Takes the part of a number after its "e". The plus sign and leading zeros are dropped, so "+07"
// becomes ⁷ and "+10" becomes ¹⁰, its zero kept because a digit came before it.
QString superscript(std::string_view exponent) {
    // A table is needed because Unicode keeps superscript 1, 2 and 3 apart from the other digits,
    // so no fixed offset from '0' reaches all ten.
    static constexpr std::array<char16_t, 10> digits{0x2070, 0x00B9, 0x00B2, 0x00B3, 0x2074,
                                                     0x2075, 0x2076, 0x2077, 0x2078, 0x2079};
    QString text;
    bool leading = true;  // "e-05" is 10⁻⁵
    for (const char c : exponent) {
        if (c == '-') text += QChar(0x207B);
        // The minus written above also ends here, as does a plus; only digits go on to the table.
        if (c < '0' || c > '9' || (leading && c == '0')) continue;
        leading = false;
        text += QChar(digits[static_cast<std::size_t>(c - '0')]);
    }
    return text;
}

// A number as shown: at most 7 significant digits, Western digits, the minus
// sign U+2212, and a power of ten (2×10¹²) below 10⁻⁴ and from 10⁷ on; exact
// says whether the digits shown are its whole value.
struct ShownNumber {
    QString text;
    bool exact;
};

// A template, so that an x stays a double and a count a long double: the test for exactness reads
// the digits back in the type they came from.
template <class Float>
ShownNumber shown(Float v) {
    // Infinity is settled first, since to_chars would write it as "inf".
    if (std::isinf(v)) return {leftToRight(v < 0 ? QStringLiteral("−∞") : QStringLiteral("∞")), true};
    // Negative zero equals 0 as well, and to_chars would write it as "-0".
    if (v == 0) v = 0;  // no sign on zero
    // The longest texts, such as -1.234567e-4932, take about half of this, so the error code of
    // to_chars is not looked at.
    std::array<char, 32> buffer{};
    // The general format drops trailing zeros and changes to an exponent by itself: 0.5 stays
    // "0.5", 12500000 becomes "1.25e+07". No terminating null is written, so end marks where the
    // text stops.
    const char* const end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), v, std::chars_format::general, 7).ptr;
    Float back = 0;
    // The digits are exact if reading them back gives the same value. One third shows as
    // 0.3333333, which reads back as another double, so it is not exact; 0.1 reads back as itself
    // and counts as exact.
    const bool exact = std::from_chars(buffer.data(), end, back).ec == std::errc{} && back == v;
    const std::string_view digits(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = digits.find('e');
    QString text;
    // Without an exponent e is npos, and substr then takes the whole text.
    for (const char c : digits.substr(0, e)) text += c == '-' ? QChar(0x2212) : QChar::fromLatin1(c);
    if (e != std::string_view::npos) text += QStringLiteral("×10") + superscript(digits.substr(e + 1));
    return {leftToRight(text), exact};
}

// x as "س = 0.5", or "س ≈ −0.55626" where the digits shown are not its exact value.
QString valueOfX(double x) {
    const ShownNumber n = shown(x);
    return (n.exact ? QCoreApplication::translate("Messages", "س = %1")
                    : QCoreApplication::translate("Messages", "س ≈ %1"))
        .arg(n.text);
}

// A count as "1×10¹⁰", or "نحو 1.000001×10¹²" where the digits shown are not all of it.
QString count(long double n) {
    const ShownNumber s = shown(n);
    return s.exact ? s.text : QCoreApplication::translate("Messages", "نحو %1").arg(s.text);
}

// A user's text in quotes: its own direction controls removed, so that it
// stays inside the isolate that holds it, and cut to quotedLength characters.
QString quoted(const std::string& utf8) {
    QString text = QString::fromStdString(utf8);
    // Done before the cut, so that invisible marks do not use up the characters allowed.
    text.removeIf([](QChar c) { return isDirectionMark(c.unicode()); });
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    qsizetype cut = 0;
    // Steps by grapheme, so a letter and its combining marks are never parted. A text that ends
    // before the limit makes toNextBoundary return -1, which stops the loop and means no cut.
    for (int n = 0; n < quotedLength && cut >= 0; ++n) cut = characters.toNextBoundary();
    // A text of exactly 40 characters leaves cut at its size and gets no ellipsis; one of 41 keeps
    // 40 and gains one.
    if (cut > 0 && cut < text.size()) text = text.left(cut) + QChar(0x2026);
    return QCoreApplication::translate("Messages", "«%1»").arg(asWritten(text));
}

// Which character of a box's text a conversion fault lies at, counted from 1.
QString characterAt(const Error& error) { return leftToRight(QString::number(*error.position())); }

// A fault of a computation, at the x where it arose if it is known: whole
// sentences, at and without x, so that a translation words each as it needs.
QString atX(const Error& error, const char* without, const char* at) {
    // Both sentences arrive as variables, which Qt's extraction tool cannot see, so callers must
    // mark the literals with QT_TRANSLATE_NOOP in the same "Messages" context.
    return error.x() ? QCoreApplication::translate("Messages", at).arg(valueOfX(*error.x()))
                     : QCoreApplication::translate("Messages", without);
}

// Optional parts of the error are read unchecked where its kind calls for them: a conversion error
// must carry its box and its fault, and a position for each fault whose sentence names a
// character; a floating-point error must carry its fault.
QString what(const Error& error) {
    switch (error.kind()) {
    case ErrorKind::conversion: {
        const QString box = nameInSentence(tableText(specOf(controlName(*error.box())).description));
        // Fills %2 in the sentences below, right after the box's name. They pass all values to one
        // arg call, which replaces in a single pass, so a "%3" typed by the user stays as typed;
        // chained calls would replace it.
        const QString text = error.text().empty()
                                 ? QCoreApplication::translate("Messages", "فارغة")
                                 : QCoreApplication::translate("Messages", "تحوي %1").arg(quoted(error.text()));
        switch (*error.conversionFault()) {
        case ConversionFault::decimalComma:
            return QCoreApplication::translate(
                       "Messages",
                       "خانة %1 %2، وفيها عند الحرف %3 فاصلة لا تصح في عدد. الفاصلة العشرية المقبولة هي النقطة (.) أو "
                       "الفاصلة العربية (٫)، لا الفاصلة (, أو ،).")
                .arg(box, text, characterAt(error));
        case ConversionFault::outOfRange:
            return QCoreApplication::translate("Messages",
                                               "خانة %1 %2، وفيها عند الحرف %3 عدد أكبر من أن يحسبه البرنامج.")
                .arg(box, text, characterAt(error));
        // Leaves the switch for the plain sentence after it, which names no character.
        case ConversionFault::notANumber: break;
        case ConversionFault::unexpectedCharacter:
            return QCoreApplication::translate("Messages",
                                               "خانة %1 %2، وفيها عند الحرف %3 ما لا يصح في عدد ولا في عملية حسابية.")
                .arg(box, text, characterAt(error));
        case ConversionFault::incomplete:
            return QCoreApplication::translate("Messages", "خانة %1 %2، والعملية فيها ناقصة: ينقصها عدد في آخرها.")
                .arg(box, text);
        case ConversionFault::unclosedParenthesis:
            return QCoreApplication::translate("Messages", "خانة %1 %2، والقوس المفتوح عند الحرف %3 لا يُغلق.")
                .arg(box, text, characterAt(error));
        // quoted removes direction marks, so the quotation cannot show the mark; the place worked
        // out here is what leads the user to it.
        case ConversionFault::directionMark: {
            // A mark that ends the text lies one past its last character.
            const std::size_t length = visibleLength(error.text());
            // With a visible length of 2, position 3 reads "after character 2", since there is no
            // third character to point to, and position 2 reads "before character 2".
            const QString where =
                *error.position() > length
                    ? QCoreApplication::translate("Messages", "بعد الحرف %1").arg(leftToRight(QString::number(length)))
                    : QCoreApplication::translate("Messages", "قبل الحرف %1").arg(characterAt(error));
            return QCoreApplication::translate(
                       "Messages",
                       "خانة %1 %2، وفيها حرف اتجاه غير مرئي %3، فقد يُرى العدد غير ما يُحسب. احذف هذا الحرف.")
                .arg(box, text, where);
        }
        case ConversionFault::divisionByZero:
            return QCoreApplication::translate("Messages", "خانة %1 %2، وفيها قسمة على صفر عند الحرف %3.")
                .arg(box, text, characterAt(error));
        case ConversionFault::negativeRoot:
            return QCoreApplication::translate("Messages", "خانة %1 %2، وفيها جذر لعدد سالب عند الحرف %3.")
                .arg(box, text, characterAt(error));
        case ConversionFault::noRealPower:
            return QCoreApplication::translate(
                       "Messages", "خانة %1 %2، وفيها عند الحرف %3 أساس سالب مرفوع إلى أس كسري، ولا ناتج حقيقيًا له.")
                .arg(box, text, characterAt(error));
        case ConversionFault::overflow:
            return QCoreApplication::translate("Messages",
                                               "خانة %1 %2، وناتج العملية عند الحرف %3 أكبر من أن يحسبه البرنامج.")
                .arg(box, text, characterAt(error));
        case ConversionFault::tooDeep:
            return QCoreApplication::translate(
                       "Messages", "خانة %1 %2، وفيها أقواس أو جذور أو أسس متداخلة أكثر مما ينبغي عند الحرف %3.")
                .arg(box, text, characterAt(error));
        }
        return QCoreApplication::translate("Messages", "خانة %1 %2، وهذا ليس عددًا.").arg(box, text);
    }
    case ErrorKind::floatingPoint:
        switch (*error.floatFault()) {
        case FloatFault::invalidOperation:
            return atX(error, QT_TRANSLATE_NOOP("Messages", "عملية حسابية غير صالحة."),
                       QT_TRANSLATE_NOOP("Messages", "عملية حسابية غير صالحة عند %1."));
        case FloatFault::divisionByZero:
            return atX(error, QT_TRANSLATE_NOOP("Messages", "قسمة على صفر."),
                       QT_TRANSLATE_NOOP("Messages", "قسمة على صفر عند %1."));
        // Overflow takes the sentence after the switch, which also serves a fault with no case of
        // its own.
        case FloatFault::overflow: break;
        }
        return atX(error, QT_TRANSLATE_NOOP("Messages", "ناتج حسابي أكبر من أن يحسبه البرنامج."),
                   QT_TRANSLATE_NOOP("Messages", "ناتج حسابي أكبر من أن يحسبه البرنامج عند %1."));
    case ErrorKind::noProgress:
        // Grid lines advance by a unit step and have their own sentence without an x; every other
        // counter is reported as x no longer changing.
        if (error.counter() == Counter::gridLine)
            return QCoreApplication::translate("Messages",
                                               "مركز العرض بعيد جدًا عن الصفر فلا يمكن رسم خطوط الشبكة بخطوة الوحدة.");
        return QCoreApplication::translate("Messages", "صار مقدار س كبيرًا إلى حدّ أن خطوة الرسم لم تعد تغيّرها (%1).")
            .arg(valueOfX(error.x().value_or(0)));
    case ErrorKind::tooManySamples:
        // count puts "about" before a rounded number, so 1000001000001 points read as about
        // 1.000001×10¹².
        return QCoreApplication::translate(
                   "Messages",
                   "يبلغ عدد نقاط المجال بخطوة الرسم %1، وهذا أكثر مما يُرسم في نحو عشر دقائق (الحد %2 نقطة). لم "
                   "يُرسم شيء؛ ضيّق المجال.")
            .arg(count(error.samples().value_or(0)), count(drawSampleLimit));
    case ErrorKind::platform:
        // Only this fault gets a sentence of its own; the other platform faults share the general
        // one below.
        if (error.platformFault() == PlatformFault::viewWithoutArea)
            return QCoreApplication::translate("Messages", "مركز العرض كبير جدًا فلا يبقى لمنطقة الرسم عرض أو ارتفاع.");
        return QCoreApplication::translate("Messages", "رفضت النافذة طلبًا من البرنامج.");
    case ErrorKind::overflow: return QCoreApplication::translate("Messages", "عدد صحيح خرج عن مداه.");
    case ErrorKind::cancelled: return QCoreApplication::translate("Messages", "أُلغي الرسم.");
    }
    // Each case above returns, so only a kind without a case gets here and yields an empty reason.
    return {};
}

}  // namespace

// action is a text of the description tables in its source wording; it is translated here, so it
// must not be passed in already translated.
QString errorMessage(const Error& error, std::string_view action) {
    return QCoreApplication::translate("Messages", "تعذّر %1: %2").arg(nameInSentence(tableText(action)), what(error));
}

QString errorReason(const Error& error) { return what(error); }

// Looks in the "Families" context first, then in "FormDescription". A result equal to the source
// counts as not found, so a text that neither context translates comes back as it was written.
QString tableText(std::string_view text) {
    const QString written = toQString(text);
    const QString family = translated("Families", text);
    return family != written ? family : translated("FormDescription", text);
}

// The sentence tells the user that what was drawn is still there, so it suits only failures that
// leave the picture in place.
QString unexpectedFailureMessage(std::string_view action) {
    return QCoreApplication::translate("Messages", "تعذّر %1 لخطأ غير متوقع. بقي ما رُسم كما هو.")
        .arg(nameInSentence(tableText(action)));
}

QString noticeText(Notice notice) {
    switch (notice) {
    case Notice::gridLinesMerged:
        return QCoreApplication::translate(
            "Messages", "لا تظهر الشبكة كاملة: مركز العرض بعيد جدًا عن الصفر، فلا تفرّق دقة الرسم بين خطوطها.");
    case Notice::xAxisLost:
        return QCoreApplication::translate(
            "Messages", "لا يظهر محور السينات: مركز العرض بعيد جدًا عن الصفر، فلا تفرّق دقة الرسم بين طرفيه.");
    case Notice::yAxisLost:
        return QCoreApplication::translate(
            "Messages", "لا يظهر محور الصادات: مركز العرض بعيد جدًا عن الصفر، فلا تفرّق دقة الرسم بين طرفيه.");
    }
    // Reached only by a value without a case; the empty text then means there is nothing to show.
    return {};
}

}  // namespace korvesta
