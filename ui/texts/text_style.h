#pragma once

#include <QFont>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <cmath>

namespace korvesta {

// The program's face for its own texts and the panel's: "Arial" where the
// system has it, else a metric-compatible Latin face and a matching Arabic one,
// else the Arabic of the face the package may depend on instead. Size in points.
[[nodiscard]] inline QFont programFont(double points, QFont::Weight weight = QFont::Normal) {
    QFont font;
    font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Noto Sans Arabic"),
                      QStringLiteral("DejaVu Sans")});
    font.setWeight(weight);
    font.setPointSizeF(points);
    return font;
}

// The direction isolates that set a run apart inside a text: left to right, by
// the run's own first strong letter, and their end. Isolates rather than
// embeddings: an embedded run joins the runs of the same direction beside it, so
// a list of numbers "1، 2، 3" in Arabic text would read 3، 2، 1; Qt 6.4 lays
// isolates out as Unicode says, in labels and in rich text alike.
inline constexpr char16_t leftToRightIsolate = 0x2066, rightToLeftIsolate = 0x2067, firstStrongIsolate = 0x2068,
                          popIsolate = 0x2069;

// A number, a path, a date or a key kept in one left-to-right run inside Arabic text.
[[nodiscard]] inline QString leftToRight(const QString& text) {
    return QChar(leftToRightIsolate) + text + QChar(popIsolate);
}
// A number in the digits of locale with that many decimals, in one left-to-right
// run with its sign on the left: "-2.50", never "2.50-". The direction marks that
// some locales put in their minus sign (Egypt's starts with an Arabic letter mark)
// would put the sign right of the digits even inside the run, so they are left
// out. A number that rounds to zero is written without a sign.
[[nodiscard]] inline QString localNumber(double value, int decimals, QLocale locale = QLocale()) {
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    if (std::abs(value) < 0.5 * std::pow(10.0, -decimals)) value = 0;
    QString text = locale.toString(value, 'f', decimals);
    text.remove(QChar(0x061C)).remove(QChar(0x200E)).remove(QChar(0x200F));
    return leftToRight(text);
}
// A text whose numbers are written in Arabic-Indic digits, with the locale's
// digits and decimal sign in their place, so that the window's numbers are of
// one kind everywhere.
[[nodiscard]] inline QString withLocalDigits(QString text, const QLocale& locale = QLocale()) {
    const QString zero = locale.zeroDigit(), point = locale.decimalPoint();
    if (zero.size() != 1 || zero[0] == QChar(0x0660)) return text;
    for (QChar& c : text) {
        if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669) c = QChar(zero[0].unicode() + (c.unicode() - 0x0660));
        else if (c.unicode() == 0x066B && point.size() == 1) c = point[0];
    }
    return text;
}
// A text whose Western digits and decimal point are shown in the locale's
// digits where those are Arabic-Indic: a box's number at rest, as the rest of
// the window writes its numbers.
[[nodiscard]] inline QString inLocalDigits(QString text, const QLocale& locale = QLocale()) {
    if (locale.zeroDigit() != QString(QChar(0x0660))) return text;
    for (QChar& c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) c = QChar(0x0660 + (c.unicode() - '0'));
        else if (c == QLatin1Char('.')) c = QChar(0x066B);
    }
    return text;
}
// A user's text kept in one run in the direction its own first strong letter
// gives it, as it showed where it was typed.
[[nodiscard]] inline QString asWritten(const QString& text) {
    return QChar(firstStrongIsolate) + text + QChar(popIsolate);
}

}  // namespace korvesta
