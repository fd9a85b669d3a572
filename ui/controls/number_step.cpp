/*
 * Steps a number held as text and writes the sum back in the style of that text. The text is
 * evaluated to a double, and the decimals to keep come from the shortest forms of that double and
 * of the step. The sum is rounded to those decimals as ASCII, then each character is mapped to the
 * digits, point and minus sign found in the original text.
 */
#include "ui/controls/number_step.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "platform/expression.h"

namespace korvesta {

namespace {

// Most decimals a stepped value keeps: beyond, a double holds no more.
constexpr int mostDecimals = 15;
// From here on a value is written in its shortest form, which may have an exponent.
constexpr double largestPlain = 1e15;

// The decimals of a value's shortest fixed form.
int decimalsOf(double value) {
    // The longest fixed form of a double, for the tiniest values, runs to well over 300
    // characters, so 400 hold it.
    char buffer[400];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    if (error != std::errc()) return mostDecimals;
    const std::string_view text(buffer, end);
    const std::size_t point = text.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// Rounds to the given decimals, then trims: 2.50 becomes 2.5 and 2.00 becomes 2.
std::string plainDecimal(double value, int decimals) {
    char buffer[400];
    const auto [end, error] = std::fabs(value) >= largestPlain ? std::to_chars(buffer, buffer + sizeof buffer, value)
                                                               : std::to_chars(buffer, buffer + sizeof buffer, value,
                                                                               std::chars_format::fixed, decimals);
    std::string_view text(buffer, error == std::errc() ? end : buffer);
    // Text with an exponent must not be trimmed: 1.5e+20 would turn into 1.5e+2.
    if (text.find('.') != std::string_view::npos && text.find('e') == std::string_view::npos) {
        while (text.back() == '0') text.remove_suffix(1);
        if (text.back() == '.') text.remove_suffix(1);
    }
    // A negative sum that rounds to zero is left as -0 by the trimming.
    if (text == "-0") text.remove_prefix(1);
    return std::string(text);
}

}  // namespace

std::optional<QString> steppedText(const QString& text, double step) {
    const QByteArray utf8 = text.toUtf8();
    const Parsed parsed = evaluate(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    if (!parsed.value) return std::nullopt;
    // Rounding here drops binary noise: 0.2 + 0.1 is 0.30000000000000004, but one decimal gives
    // 0.3.
    const int decimals = std::min(mostDecimals, std::max(decimalsOf(*parsed.value), decimalsOf(step)));
    const std::string plain = plainDecimal(*parsed.value + step, decimals);

    // The digits of the text's first digit: 0 for Western, else that of its zero.
    const auto firstDigit = std::find_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
    char16_t zero = u'0';
    if (firstDigit != text.end() && firstDigit->unicode() >= 0x0660 && firstDigit->unicode() <= 0x0669) zero = 0x0660;
    if (firstDigit != text.end() && firstDigit->unicode() >= 0x06F0 && firstDigit->unicode() <= 0x06F9) zero = 0x06F0;
    const QChar arabicPoint(0x066B), minusSign(0x2212);
    // An Arabic-Indic whole number has no point to copy, so it takes U+066B once a step adds
    // decimals.
    const QChar point = text.contains(arabicPoint) || (zero != u'0' && !text.contains(QLatin1Char('.')))
                            ? arabicPoint
                            : QChar(QLatin1Char('.'));
    const QChar minus = text.contains(minusSign) ? minusSign : QChar(QLatin1Char('-'));
    QString out;
    for (const char c : plain) {
        // With zero at U+0660, '3' becomes U+0663.
        if (c >= '0' && c <= '9') out += QChar(static_cast<char16_t>(zero + (c - '0')));
        else if (c == '.') out += point;
        else if (c == '-') out += minus;
        else out += QLatin1Char(c);
    }
    return out;
}

// Ctrl is tested first, so Ctrl with Shift gives 0.01.
double stepFor(Qt::KeyboardModifiers modifiers) {
    if (modifiers & Qt::ControlModifier) return 0.01;
    if (modifiers & Qt::ShiftModifier) return 0.1;
    return 1;
}

}  // namespace korvesta
