/*
 * Words an Error as an Arabic sentence for the user. errorMessage joins the name of the failed
 * action to the reason from what(), which chooses first by the kind of error and then by its finer
 * fault. Numbers and typed text pass through isolated(), so they keep their own direction within
 * the sentence. An error must carry the details its kind calls for, because what() reads them
 * without testing that they are there.
 */
#include "ui/messages.h"

#include <array>
#include <charconv>

#include "ui/form_description.h"
#include "ui/text.h"

namespace korvesta {

namespace {

// Numbers and user texts are set apart as left-to-right runs inside the Arabic sentence.
QString isolated(const QString& text) { return QChar(0x2066) + text + QChar(0x2069); }

// to_chars writes the shortest digits that read back as the same double, whatever the locale, so
// 0.1 shows as 0.1. The longest such text has 24 characters and fits the buffer. It writes no
// terminating null, hence the explicit length.
QString number(double x) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
    return isolated(QString::fromLatin1(buffer.data(), result.ptr - buffer.data()));
}

// Gives the place as a phrase with its own leading space, or nothing when the error has no x, so
// the sentence closes properly either way.
QString at(const Error& error) { return error.x() ? QStringLiteral(" عند س = ") + number(*error.x()) : QString(); }

QString what(const Error& error) {
    switch (error.kind()) {
    case ErrorKind::conversion: {
        // The box is named by its description from the form, not by its control name.
        const QString box = toQString(specOf(controlName(*error.box())).description);
        // Typed text is cut to 40 UTF-16 units before it is isolated, so the closing mark is not
        // cut away. The calls below pass box and text to one arg(), which replaces all places in a
        // single pass; a typed "%3" therefore stays as typed.
        const QString text =
            error.text().empty()
                ? QStringLiteral("فارغة")
                : QStringLiteral("تحوي «%1»").arg(isolated(QString::fromStdString(error.text()).left(40)));
        switch (*error.conversionFault()) {
        case ConversionFault::decimalComma:
            return QStringLiteral(
                       "خانة %1 %2، وهذا ليس عددًا. الفاصلة العشرية المقبولة هي النقطة (.) أو الفاصلة العربية (٫)، لا "
                       "الفاصلة (, أو ،).")
                .arg(box, text);
        case ConversionFault::outOfRange:
            return QStringLiteral("خانة %1 %2، وهو عدد أكبر من أن يحسبه البرنامج.").arg(box, text);
        // Leaves the inner switch for the general sentence after it.
        case ConversionFault::notANumber: break;
        // This fault and the others whose sentence names a character need position() to be set.
        case ConversionFault::unexpectedCharacter:
            return QStringLiteral("خانة %1 %2، وفيها عند الحرف %3 ما لا يصح في عدد ولا في عملية حسابية.")
                .arg(box, text, number(static_cast<double>(*error.position())));
        case ConversionFault::incomplete:
            return QStringLiteral("خانة %1 %2، والعملية فيها ناقصة: ينقصها عدد في آخرها.").arg(box, text);
        case ConversionFault::unclosedParenthesis:
            return QStringLiteral("خانة %1 %2، والقوس المفتوح عند الحرف %3 لا يُغلق.")
                .arg(box, text, number(static_cast<double>(*error.position())));
        case ConversionFault::directionMark:
            return QStringLiteral(
                       "خانة %1 %2، وفيها حرف اتجاه غير مرئي داخل العدد قبل الحرف %3، فقد يُرى العدد غير ما يُحسب. "
                       "احذف هذا الحرف.")
                .arg(box, text, number(static_cast<double>(*error.position())));
        case ConversionFault::divisionByZero:
            return QStringLiteral("خانة %1 %2، وفيها قسمة على صفر عند الحرف %3.")
                .arg(box, text, number(static_cast<double>(*error.position())));
        case ConversionFault::negativeRoot:
            return QStringLiteral("خانة %1 %2، وفيها جذر لعدد سالب عند الحرف %3.")
                .arg(box, text, number(static_cast<double>(*error.position())));
        case ConversionFault::noRealPower:
            return QStringLiteral("خانة %1 %2، وفيها عند الحرف %3 أساس سالب مرفوع إلى أس كسري، ولا ناتج حقيقيًا له.")
                .arg(box, text, number(static_cast<double>(*error.position())));
        case ConversionFault::overflow:
            return QStringLiteral("خانة %1 %2، وناتج العملية عند الحرف %3 أكبر من أن يحسبه البرنامج.")
                .arg(box, text, number(static_cast<double>(*error.position())));
        case ConversionFault::tooDeep:
            return QStringLiteral("خانة %1 %2، وفيها أقواس أو جذور أو أسس متداخلة أكثر مما ينبغي عند الحرف %3.")
                .arg(box, text, number(static_cast<double>(*error.position())));
        }
        return QStringLiteral("خانة %1 %2، وهذا ليس عددًا.").arg(box, text);
    }
    case ErrorKind::floatingPoint:
        switch (*error.floatFault()) {
        case FloatFault::invalidOperation:
            return QStringLiteral("عملية حسابية غير صالحة") + at(error) + QStringLiteral(".");
        case FloatFault::divisionByZero: return QStringLiteral("قسمة على صفر") + at(error) + QStringLiteral(".");
        // Leaves the switch for the sentence on a result too large, just below.
        case FloatFault::overflow: break;
        }
        return QStringLiteral("ناتج حسابي أكبر من أن يحسبه البرنامج") + at(error) + QStringLiteral(".");
    case ErrorKind::noProgress:
        // The grid's counter gets a sentence about the centre of the view; other counters are
        // described as x no longer advancing, with its value where known.
        if (error.counter() == Counter::gridLine)
            return QStringLiteral("مركز العرض بعيد جدًا عن الصفر فلا يمكن رسم خطوط الشبكة بخطوة الوحدة.");
        return QStringLiteral("المجال واسع جدًا بالنسبة إلى خطوة الرسم: لم تعد س تتقدم") + at(error) +
               QStringLiteral(".");
    case ErrorKind::platform:
        if (error.platformFault() == PlatformFault::viewWithoutArea)
            return QStringLiteral("مركز العرض كبير جدًا فلا يبقى لمنطقة الرسم عرض أو ارتفاع.");
        return QStringLiteral("رفضت النافذة طلبًا من البرنامج.");
    // Concerns integers, unlike the floating-point overflow above.
    case ErrorKind::overflow: return QStringLiteral("عدد صحيح خرج عن مداه.");
    // MainWindow::run asks for no message on a cancelled run; the case keeps the switch complete.
    case ErrorKind::cancelled: return QStringLiteral("أُلغي الرسم.");
    }
    return {};
}

}  // namespace

QString errorMessage(const Error& error, std::string_view action) {
    // Both texts go into one arg() call, so a percent sign and digit inside the reason are not
    // taken for a place to fill.
    return QStringLiteral("تعذّر %1: %2").arg(toQString(action), what(error));
}

// For exceptions other than Error, which carry no kind to explain; the sentence names just the
// action.
QString unexpectedFailureMessage(std::string_view action) {
    return QStringLiteral("تعذّر %1 لخطأ غير متوقع. بقي ما رُسم كما هو.").arg(toQString(action));
}

}  // namespace korvesta
